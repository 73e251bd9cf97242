' The parser refuses this with: Expected ':', found: NAME
OPEN #1 NAME "f"   ' expect error: Expected ':', found: NAME

' The parser refuses this with: Expected NAME, found: string
OPEN #1: "f"   ' expect error: Expected NAME, found: string

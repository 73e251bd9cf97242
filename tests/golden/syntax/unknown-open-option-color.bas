' The parser refuses this with: Unknown OPEN option: COLOR
OPEN #1: NAME "f", COLOR 1   ' expect error: Unknown OPEN option: COLOR

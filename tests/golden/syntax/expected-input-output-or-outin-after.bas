' The parser refuses this with: Expected INPUT, OUTPUT or OUTIN after ACCESS
OPEN #1: NAME "f", ACCESS ALL   ' expect error: Expected INPUT, OUTPUT or OUTIN after ACCESS

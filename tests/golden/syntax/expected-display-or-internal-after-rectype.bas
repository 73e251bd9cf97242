' The parser refuses this with: Expected DISPLAY or INTERNAL after RECTYPE
OPEN #1: NAME "f", RECTYPE X   ' expect error: Expected DISPLAY or INTERNAL after RECTYPE

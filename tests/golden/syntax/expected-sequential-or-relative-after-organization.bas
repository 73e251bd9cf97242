' The parser refuses this with: Expected SEQUENTIAL or RELATIVE after ORGANIZATION
OPEN #1: NAME "f", ORGANIZATION X   ' expect error: Expected SEQUENTIAL or RELATIVE after ORGANIZATION

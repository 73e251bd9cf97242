' The parser refuses this with: Expected INPUT, OUTPUT, APPEND or RANDOM after FOR
OPEN "f" FOR READ AS 1   ' expect error: Expected INPUT, OUTPUT, APPEND or RANDOM after FOR

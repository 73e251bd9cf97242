' The parser refuses this with: Expected ':' or ',' after the channel number
PRINT #1 x   ' expect error: Expected ':' or ',' after the channel number

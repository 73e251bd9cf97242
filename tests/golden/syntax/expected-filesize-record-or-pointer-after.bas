' The parser refuses this with: Expected FILESIZE, RECORD or POINTER after ASK #
ASK #1: SIZE x   ' expect error: Expected FILESIZE, RECORD or POINTER after ASK #

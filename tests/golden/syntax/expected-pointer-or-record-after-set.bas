' The parser refuses this with: Expected POINTER or RECORD after SET #
SET #1: FILESIZE   ' expect error: Expected POINTER or RECORD after SET #

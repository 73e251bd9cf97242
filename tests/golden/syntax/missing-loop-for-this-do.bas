' The parser refuses this with: Missing LOOP for this DO
DO   ' expect error: Missing LOOP for this DO
PRINT 1

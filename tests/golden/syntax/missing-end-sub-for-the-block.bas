' The parser refuses this with: Missing END SUB for the block started on this line
SUB s   ' expect error: Missing END SUB for the block started on this line
PRINT 1

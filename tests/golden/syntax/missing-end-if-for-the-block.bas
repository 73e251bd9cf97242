' The parser refuses this with: Missing END IF for the block started on this line
IF x THEN   ' expect error: Missing END IF for the block started on this line
PRINT 1

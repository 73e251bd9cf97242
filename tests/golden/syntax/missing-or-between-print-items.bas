' The parser refuses this with: Missing ';' or ',' between PRINT items
PRINT 1 2   ' expect error: Missing ';' or ',' between PRINT items

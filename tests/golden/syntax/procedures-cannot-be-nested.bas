' The parser refuses this with: Procedures cannot be nested
SUB a
SUB b   ' expect error: Procedures cannot be nested
END SUB
END SUB

' The parser refuses this with: Procedure A is already defined
SUB a
END SUB
SUB a   ' expect error: Procedure A is already defined
END SUB

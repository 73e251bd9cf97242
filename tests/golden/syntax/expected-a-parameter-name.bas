' The parser refuses this with: Expected a parameter name
SUB s(1)   ' expect error: Expected a parameter name
END SUB

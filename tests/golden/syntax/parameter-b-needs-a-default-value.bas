' The parser refuses this with: Parameter B needs a default value too (parameters with defau
SUB s(a = 1, b)   ' expect error: Parameter B needs a default value too (parameters with defaults go at the end)
END SUB

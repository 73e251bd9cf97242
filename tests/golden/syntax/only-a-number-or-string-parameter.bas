' The parser refuses this with: Only a number or string parameter can have a default value:
SUB s(a() = 1)   ' expect error: Only a number or string parameter can have a default value: A
END SUB

' The parser refuses this with: RETURN can only be used in a SUB or FUNCTION (GOSUB is not s
RETURN 1   ' expect error: RETURN can only be used in a SUB or FUNCTION (GOSUB is not supported)

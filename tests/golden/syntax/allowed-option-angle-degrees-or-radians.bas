' The parser refuses this with: Allowed: OPTION ANGLE DEGREES or RADIANS
OPTION ANGLE GRADS   ' expect error: Allowed: OPTION ANGLE DEGREES or RADIANS

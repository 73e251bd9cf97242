' The parser refuses this with: Unknown option: EXPLICIT
OPTION EXPLICIT   ' expect error: Unknown option: EXPLICIT

' The parser refuses this with: Allowed: OPTION BASE 0 or 1
OPTION BASE 2   ' expect error: Allowed: OPTION BASE 0 or 1

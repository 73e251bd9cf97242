' The parser refuses this with: DELAY is written with parentheses: DELAY(...)
DELAY 5   ' expect error: DELAY is written with parentheses: DELAY(...)

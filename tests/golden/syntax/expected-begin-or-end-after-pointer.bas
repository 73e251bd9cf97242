' The parser refuses this with: Expected BEGIN or END after POINTER
SET #1: POINTER MIDDLE   ' expect error: Expected BEGIN or END after POINTER

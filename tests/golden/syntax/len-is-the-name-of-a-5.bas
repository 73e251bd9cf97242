' The parser refuses this with: LEN is the name of a built-in function
LOCAL LEN   ' expect error: LEN is the name of a built-in function - choose another name

' The parser refuses this with: EXTERNAL procedures go after the END of the main program
EXTERNAL SUB s   ' expect error: EXTERNAL procedures go after the END of the main program

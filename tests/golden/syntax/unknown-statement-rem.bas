' The parser refuses this with: Unknown statement: REM
x = 1 : REM no   ' expect error: Unknown statement: REM

' The parser refuses this with: Module files are not supported yet
x = 1
USE "lib.bas"   ' expect error: Module files are not supported yet

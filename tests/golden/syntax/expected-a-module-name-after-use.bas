' The parser refuses this with: Expected a module name after USE: GUI, GAME, GPIO or "file.b
USE 5   ' expect error: Expected a module name after USE: GUI, GAME, GPIO or "file.bas"

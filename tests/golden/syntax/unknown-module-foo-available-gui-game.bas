' The parser refuses this with: Unknown module FOO (available: GUI, GAME, GPIO or "file.bas"
USE FOO   ' expect error: Unknown module FOO (available: GUI, GAME, GPIO or "file.bas")

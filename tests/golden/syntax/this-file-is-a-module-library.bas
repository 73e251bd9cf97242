' The parser refuses this with: This file is a MODULE (library)
MODULE m   ' expect error: This file is a MODULE (library) - load it from a program with USE "file.bas"

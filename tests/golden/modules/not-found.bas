' A module file that is nowhere on the library path.
USE "lib/nowhere.bas"   ' expect error: Module file not found: lib/nowhere.bas

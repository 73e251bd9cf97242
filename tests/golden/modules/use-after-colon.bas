' Only a USE that starts a line loads a module; after ":" it is skipped.
x = 1 : USE "lib/nowhere.bas"
PRINT x   ' expect:  1

' helper: module used by the programs in tests/golden/modules
MODULE Util
PUBLIC Twice, calls, Find, RunHello
calls = 0
PRINT "util body"
FUNCTION Twice(n)
  LOCAL t
  t = n * 2
  calls = calls + 1
  Twice = t
END FUNCTION
' FIND is a soft built-in: the module may take the name for its own procedure.
FUNCTION Find(a$)
  Find = LEN(a$) + 40
END FUNCTION
SUB Hello
  PRINT "util hello"
END SUB
' A procedure named in a string prefers the module's own.
SUB RunHello
  CALL "Hello"
END SUB
END MODULE

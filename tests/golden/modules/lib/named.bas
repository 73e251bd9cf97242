' helper: module used by tests/golden/modules/named-in-turn.bas
MODULE Named
PUBLIC Via, ViaSub
FUNCTION Pick(n)
  Pick = n * 100
END FUNCTION
SUB Show(n)
  PRINT "named"; n;
END SUB
' A name in a text prefers the module's own procedure.
FUNCTION Via(n)
  Via = CALLFUNC("pick", n)
END FUNCTION
SUB ViaSub(n)
  CALL "Show", n
END SUB
END MODULE

' INPUT and LINE INPUT from standard input: fields, re-entry messages, quotes, prompts.
' A wrong number of fields and a field that is no number ask again; nothing is
' assigned until the whole line fits.
INPUT a, b                          ' stdin: 1
                                    ' stdin: x,2
                                    ' stdin: 1, 2
PRINT a + b                         ' expect: ? Wrong number of items (separate them with commas) - please re-enter
                                    ' expect: ? Not a number - please re-enter
                                    ' expect: ?  3
' A comma inside quotes belongs to the text; without quotes one target gets two fields.
INPUT a$                            ' stdin: "x, y"
PRINT a$                            ' expect: ? x, y
INPUT a$                            ' stdin: x, y
                                    ' stdin: ok
PRINT a$                            ' expect: ? Invalid input - please re-enter
                                    ' expect: ? ok
INPUT q$                            ' stdin:   "say ""hi"""  
PRINT q$                            ' expect: ? say "hi"
INPUT q$                            ' stdin: "open
                                    ' stdin: "done" 
PRINT q$                            ' expect: ? Invalid input - please re-enter
                                    ' expect: ? done
' LINE INPUT keeps commas, quotes and leading spaces.
LINE INPUT l$                       ' stdin:   a, "b" c
PRINT "["; l$; "]"                  ' expect: ? [  a, "b" c]
' PROMPT replaces "? "; LINE INPUT writes it before every target.
INPUT PROMPT "Name: ": n$           ' stdin: Ann
PRINT "Hi "; n$                     ' expect: Name: Hi Ann
INPUT PROMPT "Two: ": p, r$         ' stdin: 3.5e1 , some text
PRINT p; r$                         ' expect: Two:  35 some text
LINE INPUT PROMPT "L: ": l1$, l2$   ' stdin: one
                                    ' stdin: two
PRINT l1$; "/"; l2$                 ' expect: L: L: one/two
' Numbers in every form parse_number takes; a string target takes an empty field.
INPUT x, y, e$                      ' stdin: &HFF,  -7.5 ,
PRINT x; y; "["; e$; "]"            ' expect: ?  255 -7.5 []
' A record cannot be printed.
TYPE Pt
  x
END TYPE
DIM pt AS Pt
TRY
  PRINT pt
CATCH
  PRINT ERR$                        ' expect: PRINT cannot show a whole structure - print its fields
END TRY
' Errors: a prompt that is no text, a numeric LINE INPUT target, the end of input.
pr = 5
TRY
  INPUT PROMPT pr: x
CATCH
  PRINT ERR$                        ' expect: PROMPT must be a string
END TRY
TRY
  LINE INPUT x
CATCH
  PRINT ERR$                        ' expect: LINE INPUT requires a string variable
END TRY
TRY
  INPUT z
CATCH
  PRINT ERR$                        ' expect: ? End of input data at INPUT
END TRY
TRY
  LINE INPUT w$
CATCH
  PRINT ERR$                        ' expect: ? End of input data at LINE INPUT
END TRY

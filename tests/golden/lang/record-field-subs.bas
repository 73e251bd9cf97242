' SUBs that change only fields of their record parameters, given elements,
' fields and variables, beside SUBs that do more.
TYPE V2
  x, y
END TYPE
TYPE Body
  pos AS V2
  m
  tags$(2)
  hist(3)
END TYPE
DIM b(4) AS Body
FOR i = 1 TO 4: b(i).m = i: b(i).pos.x = i * 10: NEXT i
SUB push(q AS Body, dx)
  q.pos.x = q.pos.x + dx
  q.pos.y = q.pos.y - dx
  q.m = q.m * 2
  q.hist(1) = q.hist(1) + 1
  q.tags$(1) = q.tags$(1) + "p"
END SUB
FOR r = 1 TO 3
  FOR i = 1 TO 4: push(b(i), i): NEXT i
NEXT r
FOR i = 1 TO 4: PRINT b(i).pos.x; b(i).pos.y; b(i).m; b(i).hist(1); " "; b(i).tags$(1): NEXT i
' expect:  13 -3  8  3  ppp
' expect:  26 -6  16  3  ppp
' expect:  39 -9  24  3  ppp
' expect:  52 -12  32  3  ppp
' Two parameters that are the same element.
SUB addto(a AS V2, c AS V2)
  a.x = a.x + c.x
  c.y = a.x
END SUB
b(1).pos.x = 5
addto(b(1).pos, b(1).pos)
PRINT b(1).pos.x; b(1).pos.y                  ' expect:  10  10
DIM w AS V2
w.x = 1
FOR r = 1 TO 4: addto(w, w): NEXT r
PRINT w.x; w.y                                ' expect:  16  16
' A SUB that replaces the record, and one that grows the array under it.
DIM all() AS V2
FOR i = 1 TO 3: DIM t AS V2: t.x = i: APPEND(all, t): NEXT i
SUB renew(q AS V2)
  DIM fresh AS V2
  fresh.x = 99
  q = fresh
  q.y = 7
END SUB
renew(all(1))
PRINT all(1).x; all(1).y                      ' expect:  99  7
SUB growing(q AS V2)
  q.x = q.x + 1
  DIM t AS V2
  FOR k = 1 TO 50: APPEND(all, t): NEXT k
  q.y = q.x * 2
END SUB
growing(all(2))
PRINT all(2).x; all(2).y; SIZE(all)           ' expect:  4  8  53
' The wrong TYPE, and a number, still fail as before.
TRY
  push(all(1), 1)
CATCH
  PRINT ERR$                                  ' expect: Argument 1 for PUSH must be a structure BODY
END TRY
x = 3
TRY
  push(x, 1)
CATCH
  PRINT ERR$                                  ' expect: Argument 1 for PUSH must be a structure BODY
END TRY

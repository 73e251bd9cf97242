' SUBs given records AS a TYPE whose bodies are compiled: fields read and
' written where the record is (a variable, an element, a field), the record
' handed on to another SUB and to a FUNCTION, the same record given twice,
' an error after changes, and the TYPE errors.
TYPE V2
  x, y
END TYPE
TYPE P
  pos AS V2
  vx, vy
END TYPE
DIM a(50) AS P
FOR i = 1 TO 50
  a(i).pos.x = i: a(i).pos.y = i * 2: a(i).vx = i MOD 7: a(i).vy = i MOD 5
NEXT i
SUB move(v AS V2, dx, dy)
  v.x = (v.x + dx) MOD 1000
  v.y = (v.y + dy) MOD 1000
END SUB
FUNCTION dist2(v AS V2)
  RETURN v.x * v.x + v.y * v.y
END FUNCTION
steps = 0
SUB step_one(q AS P)
  move(q.pos, q.vx, q.vy)
  q.vx = q.vx + dist2(q.pos) MOD 3
  steps = steps + 1
END SUB
FOR st = 1 TO 200
  FOR i = 1 TO 50
    step_one(a(i))
  NEXT i
NEXT st
cs = 0
FOR i = 1 TO 50: cs = (cs + a(i).pos.x + a(i).pos.y * 3 + a(i).vx) MOD 1000003: NEXT i
PRINT cs; steps
' expect:  104766  10000
' A record variable, and the same record twice.
DIM r AS V2
SUB swapxy(s AS V2, t AS V2)
  LOCAL k
  k = s.x
  s.x = t.y
  t.y = k
END SUB
r.x = 1: r.y = 2
FOR i = 1 TO 3: swapxy(r, r): NEXT i
PRINT r.x; r.y
' expect:  2  1
' An error after a change: the change stays, as the tree walk leaves it.
SUB scale(v AS V2, d)
  v.x = v.x * 2
  v.y = v.y / d
END SUB
FOR i = 1 TO 2
  r.x = 3: r.y = 4
  TRY
    scale(r, 2 - i * 2)
  CATCH
    PRINT ERR$; r.x; r.y
  END TRY
NEXT i
' expect: Division by zero 6  4
DIM w AS P
FOR i = 1 TO 2
  TRY
    move(w, 1, 1)
  CATCH
    PRINT ERR$
  END TRY
NEXT i
' expect: Argument 1 for MOVE must be a structure V2
' expect: Argument 1 for MOVE must be a structure V2

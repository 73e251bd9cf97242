' Records: fields, nested records, field arrays, deep copy, record lists.
TYPE Inner
  k
END TYPE
TYPE Outer
  name$
  in AS Inner
  list(2)
END TYPE
DIM a AS Outer
a.name$ = "first"
a.in.k = 5
a.list(1) = 9
b = a
b.in.k = 6
b.list(1) = 10
PRINT a.name$; a.in.k; a.list(1); b.in.k; b.list(1)   ' expect: first 5  9  6  10
DIM people() AS Outer
DIM one AS Outer
one.name$ = "ann"
APPEND(people, one)
one.name$ = "bob"
APPEND(people, one)
PRINT SIZE(people); people(1).name$; people(0).name$   ' expect:  2 bobann
people(0).list(2) = 3
PRINT people(0).list(2); people(1).list(2)           ' expect:  3  0
SWAP people(0), people(1)
PRINT people(0).name$                                ' expect: bob
TRY
  x = FIND(people, one)
CATCH
  PRINT ERR$    ' expect: FIND compares numbers or text - PEOPLE holds records. Look at a field in a loop: FOR i = LBOUND(PEOPLE) TO UBOUND(PEOPLE): IF PEOPLE(i).name$ = x$ THEN ...
END TRY
TRY
  APPEND(people, 1)
CATCH
  PRINT ERR$    ' expect: APPEND: PEOPLE holds OUTER records - give a whole record, e.g. DIM one AS OUTER ... APPEND(PEOPLE, one)
END TRY
DIM c AS Inner
TRY
  c = a
CATCH
  PRINT ERR$                                         ' expect: Cannot assign a OUTER to C (it is a INNER)
END TRY
TRY
  c = 5
CATCH
  PRINT ERR$                                         ' expect: C is a structure - assign to its fields, e.g. C.x
END TRY
PRINT a.list                                         ' expect error: Field LIST is an array - give an index

' A compare FUNCTION cannot change the size of the array SORT is sorting,
' and an error inside it leaves every element in the array exactly once.
DIM t() = {5, 3, 9, 1, 7, 2}
FUNCTION Grow(a, b)
  z = APPEND(t, 0)
  Grow = a - b
END FUNCTION
TRY
  x = SORT(t, "Grow")
CATCH
  PRINT ERR$                   ' expect: T cannot change while SORT is working on it - change it after SORT has finished
END TRY
FUNCTION Shrink(a, b)
  REDIM t(1)
  Shrink = a - b
END FUNCTION
TRY
  x = SORT(t, "Shrink")
CATCH
  PRINT ERR$                   ' expect: T cannot change while SORT is working on it - change it after SORT has finished
END TRY
calls = 0
FUNCTION Fails(a, b)
  calls = calls + 1
  IF calls = 5 THEN ERROR "stop here"
  Fails = a - b
END FUNCTION
TRY
  x = SORT(t, "Fails")
CATCH
  PRINT ERR$                   ' expect: stop here
END TRY
PRINT SIZE(t)                  ' expect:  6
x = SORT(t)
PRINT JOIN$(t)                 ' expect: 1,2,3,5,7,9
' After SORT the array can grow again; a compare FUNCTION may itself call SORT.
z = APPEND(t, 4)
DIM inner() = {2, 1}
FUNCTION Nested(a, b)
  y = SORT(inner, 1)
  Nested = a - b
END FUNCTION
x = SORT(t, "Nested")
PRINT JOIN$(t); " "; JOIN$(inner)   ' expect: 1,2,3,4,5,7,9 2,1

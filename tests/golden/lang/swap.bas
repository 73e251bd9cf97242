' SWAP exchanges two values of one kind.
a$ = "x": b$ = "y"
SWAP a$, b$
PRINT a$; b$                            ' expect: yx
DIM t(3)
t(1) = 10: t(2) = 20
SWAP t(1), t(2)
PRINT t(1); t(2)                        ' expect:  20  10
n = 1
SWAP n, a$                              ' expect error: SWAP: both must be numbers, both strings or both the same structure

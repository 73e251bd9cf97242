' The parser refuses this with: Type P is already defined
TYPE P
x
END TYPE
TYPE P   ' expect error: Type P is already defined
y
END TYPE

' Square brackets are not part of the language.
DIM a(3)
a[1] = 2   ' expect error: Unknown character '['

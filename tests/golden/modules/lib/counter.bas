' helper: module used by all-clash.bas and alias-taken.bas
MODULE Counter
PUBLIC Count
count = 7
END MODULE

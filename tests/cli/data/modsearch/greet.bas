' helper: module of module-search-order.case
MODULE Greet
PUBLIC Hello
SUB Hello
  PRINT "the program's module"
END SUB
END MODULE

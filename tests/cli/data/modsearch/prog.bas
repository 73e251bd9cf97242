' helper: program of module-search-order.case
USE "greet.bas"
CALL Greet.Hello

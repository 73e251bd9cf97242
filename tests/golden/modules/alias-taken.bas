' A short name given with AS must not name another module.
USE "lib/util.bas"
USE "lib/counter.bas" AS Util   ' expect error: Name UTIL is already used for module UTIL - choose another name with AS

' helper: program of module-search-cwd.case
USE "shared.bas"
PRINT Shared.Half(8)
CALL Shared.Fail

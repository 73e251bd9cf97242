' helper: used by tests/cli/program-path-slashes.case
PRINT COMMAND$
PRINT 1 / 0

' A short name given with AS must not be a built-in module name.
USE "lib/counter.bas" AS Net   ' expect error: NET is a built-in module name - choose another name after AS

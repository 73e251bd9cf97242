' Files and folders in the scratch folder: FILES patterns and order, COPYFILE, sizes, messages.
x = MKDIR("d")
PRINT ISFOLDER("d"); FILEEXISTS("d"); FILEEXISTS("nothing.txt")   ' expect:  1  0  0
n = FILES("d", e$)
PRINT n; "["; e$(1); "]"; SIZE(e$)             ' expect:  0 [] 1
x = COPYFILE("tests/golden/builtins/data/hello.txt", "d/b.bas")
PRINT FILEEXISTS("d/b.bas"); FILESIZE("d/b.bas")   ' expect:  1  6
x = COPYFILE("d/b.bas", "d/A.BAS")
x = COPYFILE("d/b.bas", "d/c.txt")
x = COPYFILE("d/b.bas", "d/#x.bas")
x = MKDIR("d/sub")
x = MKDIR("d/Zed")
n = FILES("d", e$)
PRINT STR$(n); ":"; JOINED$(e$)                      ' expect: 6:sub/ Zed/ #x.bas A.BAS b.bas c.txt
n = FILES("d", e$, "*.bas")
PRINT STR$(n); ":"; JOINED$(e$)                      ' expect: 5:sub/ Zed/ #x.bas A.BAS b.bas
n = FILES("d", e$, "?.(txt|bas)")
PRINT STR$(n); ":"; JOINED$(e$)                      ' expect: 5:sub/ Zed/ A.BAS b.bas c.txt
n = FILES("d", e$, "#?x#?")
PRINT STR$(n); ":"; JOINED$(e$)                      ' expect: 4:sub/ Zed/ #x.bas c.txt
n = FILES("d/", e$, "")
PRINT n                                        ' expect:  6
PRINT LEN(FILEDATE$("d/b.bas")); LEN(FILEDATE$("d"))   ' expect:  17  17

TRY
  x = COPYFILE("d/b.bas", "d/../d/b.bas")
CATCH
  PRINT ERR$; ERRCODE          ' expect: COPYFILE: d/b.bas and d/../d/b.bas are the same file 2
END TRY
PRINT FILESIZE("d/b.bas")      ' expect:  6
TRY
  x = COPYFILE("d/none", "d/x")
CATCH
  PRINT ERR$                   ' expect: COPYFILE: file not found: d/none
END TRY
TRY
  x = COPYFILE("d", "d/x")
CATCH
  PRINT ERR$                   ' expect: COPYFILE: file not found: d
END TRY
TRY
  x = COPYFILE("d/b.bas", "d/sub")
CATCH
  PRINT ERR$                   ' expect: COPYFILE: d/sub is a folder - give the new file name
END TRY
TRY
  x = FILESIZE("d/none")
CATCH
  PRINT ERR$                   ' expect: FILESIZE: file not found: d/none
END TRY
TRY
  x = FILESIZE("d")
CATCH
  PRINT ERR$                   ' expect: FILESIZE: d is a folder
END TRY
TRY
  x$ = FILEDATE$("d/none")
CATCH
  PRINT ERR$                   ' expect: FILEDATE$: file not found: d/none
END TRY
TRY
  x = MKDIR("d")
CATCH
  PRINT ERR$                   ' expect: MKDIR: d already exists
END TRY
TRY
  x = MKDIR("no/such/place")
CATCH
  PRINT ERR$                   ' expect: MKDIR: cannot create the folder no/such/place (does the folder above it exist?)
END TRY
TRY
  x = RMDIR("d/none")
CATCH
  PRINT ERR$                   ' expect: RMDIR: folder not found: d/none
END TRY
TRY
  x = RMDIR("d/b.bas")
CATCH
  PRINT ERR$                   ' expect: RMDIR: d/b.bas is a file - use KILL
END TRY
TRY
  x = RMDIR("d")
CATCH
  PRINT ERR$                   ' expect: RMDIR: cannot remove d (is it empty?)
END TRY
TRY
  x = CHDIR("d/none")
CATCH
  PRINT ERR$                   ' expect: CHDIR: folder not found: d/none
END TRY
TRY
  n = FILES("d/none", e$)
CATCH
  PRINT ERR$                   ' expect: FILES: cannot read the folder d/none
END TRY
TRY
  n = FILES(1, e$)
CATCH
  PRINT ERR$                   ' expect: FILES: the folder must be a string ("" = current)
END TRY
TRY
  n = FILES("d", e$, 1)
CATCH
  PRINT ERR$                   ' expect: FILES: the pattern must be a string, e.g. "*.bas"
END TRY
x = RMDIR("d/sub")
PRINT ISFOLDER("d/sub")        ' expect:  0
here$ = CURDIR$
x = CHDIR("d")
PRINT RIGHT$(CURDIR$, 2)       ' expect: /d
x = CHDIR(here$)
PRINT CURDIR$ = here$          ' expect:  1
' Sizes past 4 GiB (a sparse file: extended, never written).
OPEN "big.dat" FOR RANDOM AS #1
x = SETFILESIZE(1, 5000000000)
CLOSE #1
PRINT FILESIZE("big.dat")      ' expect:  5000000000
KILL "big.dat"
END

FUNCTION JOINED$(a$())
  t$ = a$(LBOUND(a$))
  FOR i = LBOUND(a$) + 1 TO UBOUND(a$)
    t$ = t$ + " " + a$(i)
  NEXT i
  JOINED$ = t$
END FUNCTION

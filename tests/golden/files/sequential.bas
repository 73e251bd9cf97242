' Sequential files: PRINT # formats like PRINT, WRITE # quotes and doubles,
' INPUT # and LINE INPUT # read back what was written.
OPEN "t.txt" FOR OUTPUT AS #1
PRINT #1, "abc"; 5; -3
PRINT #1, "a", "b"
PRINT #1, "abc"; TAB(2); "x"
PRINT #1, "no end";
PRINT #1, " continued"
PRINT #1,
WRITE #1, 1.5, "say ""hi""", "6 7", ""
PRINT #1, "1 2 3"
PRINT #1, "a b"
PRINT #1, "  padded  , 2e3 ,"
CLOSE #1
OPEN "t.txt" FOR INPUT AS #2
LINE INPUT #2, l$
PRINT "["; l$; "]"             ' expect: [abc 5 -3 ]
LINE INPUT #2, l$
PRINT "["; l$; "]"             ' expect: [a               b]
LINE INPUT #2, l$
PRINT "["; l$; "]"             ' expect: [abc]
LINE INPUT #2, l$
PRINT "["; l$; "]"             ' expect: [ x]
LINE INPUT #2, l$
PRINT "["; l$; "]"             ' expect: [no end continued]
LINE INPUT #2, l$
PRINT "["; l$; "]"             ' expect: []
' WRITE # then INPUT # gives back what was written: a quoted "6 7" stays one text.
INPUT #2, x, s$, t$, e$
PRINT x; "|"; s$; "|"; t$; "|"; e$; "|"   ' expect:  1.5 |say "hi"|6 7||
' Unquoted words that are all numbers split; other words stay one field.
INPUT #2, a, b, c
PRINT a + b + c                ' expect:  6
INPUT #2, w$
PRINT "["; w$; "]"             ' expect: [a b]
' Fields are trimmed; a comma at the end gives a final empty field.
INPUT #2, p$, q, r$
PRINT "["; p$; "]"; q; "["; r$; "]"   ' expect: [padded] 2000 []
PRINT EOF(2); MORE #2; END #2  ' expect:  1  0  1
TRY
  INPUT #2, z
CATCH
  PRINT ERR$; ERRCODE          ' expect: End of file on channel #2 2
END TRY
CLOSE #2

' Fields left over stay buffered for the next INPUT #; LINE INPUT # discards them.
OPEN "u.txt" FOR OUTPUT AS #1
PRINT #1, "1, 2, 3"
PRINT #1, "next line"
CLOSE
OPEN "u.txt" FOR INPUT AS #1
INPUT #1, a
INPUT #1, b
PRINT a; b; MORE #1            ' expect:  1  2  1
LINE INPUT #1, l$
PRINT l$                       ' expect: next line
CLOSE #1

' READ # on a text file takes fields like INPUT #; the rest stay buffered.
OPEN "u.txt" FOR INPUT AS #1
READ #1: a, b$
INPUT #1, c
PRINT a; b$; c                 ' expect:  1 2 3
READ #1: d$
PRINT d$                       ' expect: next line
CLOSE #1

' APPEND adds at the end; carriage returns are dropped when reading.
OPEN "u.txt" FOR OUTPUT AS #1
PRINT #1, "one" + CHR$(13)
CLOSE #1
OPEN "u.txt" FOR APPEND AS #1
PRINT #1, "two"
CLOSE #1
OPEN "u.txt" FOR INPUT AS #1
LINE INPUT #1, a$
LINE INPUT #1, b$
PRINT a$; "+"; b$; LOF(1)      ' expect: one+two 9
CLOSE #1

' A string target takes a field as text; a number target needs a number.
OPEN "u.txt" FOR INPUT AS #1
TRY
  INPUT #1, n
CATCH
  PRINT ERR$                   ' expect: Number expected in data from channel #1
END TRY
CLOSE #1

' PRINT #0 and INPUT #0 are the console.
PRINT #0, "on the console"; 1  ' expect: on the console 1
INPUT #0, k$                   ' stdin: typed
PRINT "? "; k$                 ' expect: ? ? typed

' Check mode took time doubling with every level on nested blocks left without their closing words (25 levels ran for hours):
' each guard parsed again the body that had run to the end of the file. Such a block is now recorded once and left.
' flags: -check
' timeout: 10
x = 1
TRY
FOR i = 1 TO 2
DO
IF x THEN
TRY
FOR i = 1 TO 2
DO
IF x THEN
TRY
FOR i = 1 TO 2
DO
IF x THEN
TRY
FOR i = 1 TO 2
DO
IF x THEN
TRY
FOR i = 1 TO 2
DO
IF x THEN
TRY
FOR i = 1 TO 2
DO
IF x THEN
TRY
PRINT x
' expect stderr: tests/golden/regress/10-check-nested-unclosed-blocks.bas, line 30: Missing END TRY for the block started on this line
' expect stderr: tests/golden/regress/10-check-nested-unclosed-blocks.bas, line 29: Missing END IF for the block started on this line
' expect stderr: tests/golden/regress/10-check-nested-unclosed-blocks.bas, line 28: Missing LOOP for this DO
' expect stderr: tests/golden/regress/10-check-nested-unclosed-blocks.bas, line 27: Missing NEXT for this FOR
' expect stderr: tests/golden/regress/10-check-nested-unclosed-blocks.bas, line 26: Missing END TRY for the block started on this line
' expect stderr: tests/golden/regress/10-check-nested-unclosed-blocks.bas, line 25: Missing END IF for the block started on this line
' expect stderr: tests/golden/regress/10-check-nested-unclosed-blocks.bas, line 24: Missing LOOP for this DO
' expect stderr: tests/golden/regress/10-check-nested-unclosed-blocks.bas, line 23: Missing NEXT for this FOR
' expect stderr: tests/golden/regress/10-check-nested-unclosed-blocks.bas, line 22: Missing END TRY for the block started on this line
' expect stderr: tests/golden/regress/10-check-nested-unclosed-blocks.bas, line 21: Missing END IF for the block started on this line
' expect stderr: tests/golden/regress/10-check-nested-unclosed-blocks.bas, line 20: Missing LOOP for this DO
' expect stderr: tests/golden/regress/10-check-nested-unclosed-blocks.bas, line 19: Missing NEXT for this FOR
' expect stderr: tests/golden/regress/10-check-nested-unclosed-blocks.bas, line 18: Missing END TRY for the block started on this line
' expect stderr: tests/golden/regress/10-check-nested-unclosed-blocks.bas, line 17: Missing END IF for the block started on this line
' expect stderr: tests/golden/regress/10-check-nested-unclosed-blocks.bas, line 16: Missing LOOP for this DO
' expect stderr: tests/golden/regress/10-check-nested-unclosed-blocks.bas, line 15: Missing NEXT for this FOR
' expect stderr: tests/golden/regress/10-check-nested-unclosed-blocks.bas, line 14: Missing END TRY for the block started on this line
' expect stderr: tests/golden/regress/10-check-nested-unclosed-blocks.bas, line 13: Missing END IF for the block started on this line
' expect stderr: tests/golden/regress/10-check-nested-unclosed-blocks.bas, line 12: Missing LOOP for this DO
' expect stderr: tests/golden/regress/10-check-nested-unclosed-blocks.bas, line 11: Missing NEXT for this FOR
' expect stderr: tests/golden/regress/10-check-nested-unclosed-blocks.bas: stopped after 20 errors
' expect exit: 10

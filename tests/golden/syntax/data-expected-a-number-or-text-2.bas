' The parser refuses this with: DATA: expected a number or text in quotes, found: string
DATA -"a"   ' expect error: DATA: expected a number or text in quotes, found: string

' The parser refuses this with: Substring (from:to) applies only to strings
x = a(2 : 3)   ' expect error: Substring (from:to) applies only to strings

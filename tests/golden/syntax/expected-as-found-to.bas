' The parser refuses this with: Expected AS, found: TO
NAME "a" TO "b"   ' expect error: Expected AS, found: TO

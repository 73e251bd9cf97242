' The parser refuses this with: Expected a name after SHARE
SHARE 5   ' expect error: Expected a name after SHARE

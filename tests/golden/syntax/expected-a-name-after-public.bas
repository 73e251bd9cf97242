' The parser refuses this with: Expected a name after PUBLIC
PUBLIC 5   ' expect error: Expected a name after PUBLIC

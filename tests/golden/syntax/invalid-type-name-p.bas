' The parser refuses this with: Invalid type name: P$
TYPE p$   ' expect error: Invalid type name: P$

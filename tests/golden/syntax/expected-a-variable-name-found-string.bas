' The parser refuses this with: Expected a variable name, found: string
INPUT "Name"; n$   ' expect error: Expected a variable name, found: string

' The parser refuses this with: Invalid type name: number
TYPE 5   ' expect error: Invalid type name: number

' The parser refuses this with: SWAP works on variables, array elements and fields
SWAP a$(1 : 2), b$   ' expect error: SWAP works on variables, array elements and fields

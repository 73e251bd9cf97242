' The parser refuses this with: Too many dimensions (max 4)
DIM a(1, 2, 3, 4, 5)   ' expect error: Too many dimensions (max 4)

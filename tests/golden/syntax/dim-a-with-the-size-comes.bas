' The parser refuses this with: DIM A(...) = {...}: with { } the size comes from the values
DIM a(3) = {1}   ' expect error: DIM A(...) = {...}: with { } the size comes from the values - DIM A() = {...}

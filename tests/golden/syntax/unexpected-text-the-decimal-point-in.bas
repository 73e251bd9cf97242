' The parser refuses this with: Unexpected text: ,
x = 12,5   ' expect error: Unexpected text: , - the decimal point in numbers is . (12.5)

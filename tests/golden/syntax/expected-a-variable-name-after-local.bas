' The parser refuses this with: Expected a variable name after LOCAL
LOCAL 5   ' expect error: Expected a variable name after LOCAL

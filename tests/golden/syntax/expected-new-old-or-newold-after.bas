' The parser refuses this with: Expected NEW, OLD or NEWOLD after CREATE
OPEN #1: NAME "f", CREATE ANY   ' expect error: Expected NEW, OLD or NEWOLD after CREATE

' The parser refuses this with: PRINTER needs a printer: PRINTER "" (the default), PRINTER "
PRINTER   ' expect error: PRINTER needs a printer: PRINTER "" (the default), PRINTER "name", "socket://address", "ipp://address" or "file:name.pdf"

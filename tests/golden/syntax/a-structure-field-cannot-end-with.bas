' The parser refuses this with: A structure field cannot end with $: X$
TYPE P
x$ AS Q   ' expect error: A structure field cannot end with $: X$
END TYPE

' The parser refuses this with: A structure name cannot end with $: A$
DIM a$ AS P   ' expect error: A structure name cannot end with $: A$

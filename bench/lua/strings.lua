-- strings: concatenation, MID$, INSTR, ASC and LEN.
local total = 0
for r = 1, 60000 do
  local s = ""
  for i = 1, 200 do
    s = s .. string.char(65 + (i * r) % 26)
  end
  for i = 1, #s do
    total = total + string.byte(string.sub(s, i, i))
  end
  local t = string.char(65 + (r * 7) % 26)
  local p = string.find(s, t, 1, true) or 0
  while p > 0 do
    total = total + p
    p = string.find(s, t, p + 1, true) or 0
  end
  local u = string.sub(s, 11, 30) .. string.sub(s, 1, 10)
  total = (total + #u + string.byte(string.sub(u, 5, 5))) % 1000000007
end
print(total)

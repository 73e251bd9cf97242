-- loops: nested numeric loops with arithmetic and MOD.
local s = 0
for i = 1, 12000 do
  for j = 1, 5000 do
    s = (s + i * j + (i + j) % 7) % 1000003
  end
end
print(s)

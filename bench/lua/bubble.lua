-- bubble: bubble sort of pseudo-random numbers (array reads, compares, swaps).
local n = 9000
local a = {}
local x = 1
for i = 1, n do
  x = (x * 75 + 74) % 65537
  a[i] = x
end
for i = n - 1, 1, -1 do
  for j = 1, i do
    if a[j] > a[j + 1] then
      local t = a[j]
      a[j] = a[j + 1]
      a[j + 1] = t
    end
  end
end
local cs = 0
for i = 1, n do cs = (cs + i * a[i]) % 1000003 end
print(cs)

-- sieve: array fill and indexed stores (sieve of Eratosthenes).
local n = 200000
local flags = {}
local total = 0
for rep = 1, 250 do
  for i = 0, n do flags[i] = 1 end
  flags[0] = 0
  flags[1] = 0
  local i = 2
  while i * i <= n do
    if flags[i] == 1 then
      for k = i * i, n, i do flags[k] = 0 end
    end
    i = i + 1
  end
  local count = 0
  for k = 0, n do count = count + flags[k] end
  total = total + count + rep
end
print(total)

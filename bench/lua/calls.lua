-- calls: many small function calls with nested calls as arguments.
local function add(a, b) return a + b end
local function twice(a) return a + a end
local function wrap(a) return a % 10007 end
local function mix(a, b, c) return wrap(add(a, twice(b)) + c) end
local s = 0
for i = 1, 12500000 do
  s = mix(s, wrap(add(i, 3)), twice(i % 13))
end
print(s)

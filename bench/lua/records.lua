-- records: an array of records with field reads and writes.
local n = 1000
local p = {}
for i = 1, n do
  p[i] = { x = i, y = (i * 7) % 1000, vx = i % 5 + 1, vy = i % 3 + 1, hits = 0 }
end
for step = 1, 20000 do
  for i = 1, n do
    p[i].x = (p[i].x + p[i].vx) % 1000
    p[i].y = (p[i].y + p[i].vy) % 1000
    if p[i].x < p[i].y then p[i].hits = p[i].hits + 1 end
  end
end
local cs = 0
for i = 1, n do cs = (cs + p[i].x * 3 + p[i].y + p[i].hits * i) % 1000003 end
print(cs)

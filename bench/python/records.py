# records: an array of records with field reads and writes.
class Particle:
    __slots__ = ("x", "y", "vx", "vy", "hits")

    def __init__(self):
        self.x = 0
        self.y = 0
        self.vx = 0
        self.vy = 0
        self.hits = 0


def main():
    n = 1000
    p = [Particle() for _ in range(n + 1)]
    for i in range(1, n + 1):
        p[i].x = i
        p[i].y = (i * 7) % 1000
        p[i].vx = i % 5 + 1
        p[i].vy = i % 3 + 1
        p[i].hits = 0
    for step in range(1, 20001):
        for i in range(1, n + 1):
            p[i].x = (p[i].x + p[i].vx) % 1000
            p[i].y = (p[i].y + p[i].vy) % 1000
            if p[i].x < p[i].y:
                p[i].hits = p[i].hits + 1
    cs = 0
    for i in range(1, n + 1):
        cs = (cs + p[i].x * 3 + p[i].y + p[i].hits * i) % 1000003
    print(cs)


main()

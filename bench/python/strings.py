# strings: concatenation, MID$, INSTR, ASC and LEN.
def main():
    total = 0
    for r in range(1, 60001):
        s = ""
        for i in range(1, 201):
            s = s + chr(65 + (i * r) % 26)
        for i in range(1, len(s) + 1):
            total = total + ord(s[i - 1:i])
        t = chr(65 + (r * 7) % 26)
        p = s.find(t) + 1
        while p > 0:
            total = total + p
            p = s.find(t, p) + 1
        u = s[10:30] + s[0:10]
        total = (total + len(u) + ord(u[4:5])) % 1000000007
    print(total)


main()

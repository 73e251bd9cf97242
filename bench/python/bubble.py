# bubble: bubble sort of pseudo-random numbers (array reads, compares, swaps).
def main():
    n = 9000
    a = [0] * (n + 1)
    x = 1
    for i in range(1, n + 1):
        x = (x * 75 + 74) % 65537
        a[i] = x
    for i in range(n - 1, 0, -1):
        for j in range(1, i + 1):
            if a[j] > a[j + 1]:
                t = a[j]
                a[j] = a[j + 1]
                a[j + 1] = t
    cs = 0
    for i in range(1, n + 1):
        cs = (cs + i * a[i]) % 1000003
    print(cs)


main()

# sieve: array fill and indexed stores (sieve of Eratosthenes).
def main():
    n = 200000
    flags = [0] * (n + 1)
    total = 0
    for rep in range(1, 251):
        for i in range(0, n + 1):
            flags[i] = 1
        flags[0] = 0
        flags[1] = 0
        i = 2
        while i * i <= n:
            if flags[i] == 1:
                for k in range(i * i, n + 1, i):
                    flags[k] = 0
            i = i + 1
        count = 0
        for k in range(0, n + 1):
            count = count + flags[k]
        total = total + count + rep
    print(total)


main()

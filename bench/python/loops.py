# loops: nested numeric loops with arithmetic and MOD.
def main():
    s = 0
    for i in range(1, 12001):
        for j in range(1, 5001):
            s = (s + i * j + (i + j) % 7) % 1000003
    print(s)


main()

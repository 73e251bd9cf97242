# calls: many small function calls with nested calls as arguments.
def add(a, b):
    return a + b


def twice(a):
    return a + a


def wrap(a):
    return a % 10007


def mix(a, b, c):
    return wrap(add(a, twice(b)) + c)


def main():
    s = 0
    for i in range(1, 12500001):
        s = mix(s, wrap(add(i, 3)), twice(i % 13))
    print(s)


main()

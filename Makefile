# Everyday commands (see README.md):
#   make                      build build/orvelin (Linux)
#   make win                  build build-win/orvelin.exe (Windows x64, cross-compiled)
#   make asan                 build build-asan/orvelin (AddressSanitizer + UBSan)
#   make run PROG=file.bas    set up, build and run a program (ARGS="..." for its arguments)
#   make test                 set up, build all three, run every test
#   make golden               the golden suite against build/orvelin only (quick loop)
#   make clean                remove the three build folders
PROG ?= examples/hello.bas
ARGS ?=

.PHONY: all linux win asan test run golden setup clean

all: linux

linux:
	@scripts/setup.sh linux
	@scripts/build.sh linux

win:
	@scripts/setup.sh
	@scripts/build.sh win

asan:
	@scripts/setup.sh linux
	@scripts/build.sh asan

setup:
	@scripts/setup.sh

test:
	@scripts/run_tests.sh

run: linux
	@build/orvelin $(PROG) $(ARGS)

golden: linux
	@python3 tests/run_golden.py build/orvelin

clean:
	rm -rf build build-win build-asan

# make bench: the benchmark kernels on orvelin (both builds) and the peers (bench/run.sh;
# BENCH_QUICK=1 for one run of each, BENCH_RUNS=N, BENCH_RESULTS=bench/RESULTS.md)
.PHONY: bench
bench: linux win
	@bench/run.sh

# make fuzz: the libFuzzer harnesses (fuzz/README.md), FUZZ_SECS seconds each (default 120).
# make memcheck: the golden suite under valgrind (slow, not part of make test).
# make test also runs every harness for 10 s (scripts/fuzz.sh --short, a step of scripts/run_tests.sh).
FUZZ_SECS ?= 120
.PHONY: fuzz fuzz-short memcheck
fuzz:
	@scripts/fuzz.sh -t $(FUZZ_SECS)
fuzz-short:
	@scripts/fuzz.sh --short
memcheck: linux
	@scripts/memcheck.sh

# Plumbix: make run | make test | make bench | make clean
JOBS ?= $(shell nproc)

.PHONY: run test bench asan clean deps

deps:
	@bash scripts/install-deps.sh

# The build speaks only when it fails (its log is kept in build/release-build.log).
run: deps
	@mkdir -p build
	@cmake --preset release >build/release-build.log 2>&1 || { cat build/release-build.log; exit 1; }
	@cmake --build --preset release -j $(JOBS) --target plumbix >>build/release-build.log 2>&1 || \
		{ cat build/release-build.log; exit 1; }
	@bash scripts/run.sh build/release/src/app/plumbix

test: deps
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug -j $(JOBS)
	@ctest --preset debug

asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@ctest --preset asan

bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)
	@bash scripts/bench.sh build/release/bench

clean:
	rm -rf build

fuzz: deps
	@bash scripts/fuzz.sh

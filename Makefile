# Plumbix: make run | make test | make bench | make clean
JOBS ?= $(shell nproc)
# CI builds with WERROR=ON: a warning fails the build.
WERROR ?= OFF

.PHONY: run test bench asan clean deps

deps:
	@bash scripts/install-deps.sh

run: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target plumbix
	@bash scripts/run.sh build/release/src/app/plumbix

test: deps
	@cmake --preset debug -DPLUMBIX_WERROR=$(WERROR) >/dev/null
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

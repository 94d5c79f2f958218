# Plumbix: make run | make test | make bench | make clean
JOBS ?= $(shell nproc)
# CI builds with WERROR=ON: a warning fails the build.
WERROR ?= OFF

.PHONY: run test bench asan soak clean deps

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

# 500 levels under the address and undefined-behaviour sanitizers (built at -O1, the level
# they are meant for, in build/soak), relaunched every 50, by SOAK_PLAYERS players at once on
# data dirs of their own; then the crash injection.
soak: deps
	@cmake --preset soak >/dev/null
	@cmake --build --preset soak -j $(JOBS) --target plumbix test_e2e
	@PLUMBIX_SOAK_LEVELS=$${SOAK_LEVELS:-500} PLUMBIX_SOAK_RELAUNCH=50 PLUMBIX_SOAK_PLAYERS=$${SOAK_PLAYERS:-4} \
		build/soak/tests/e2e/test_e2e --gtest_filter='Soak.*:CrashInjection.*'

fuzz: deps
	@bash scripts/fuzz.sh

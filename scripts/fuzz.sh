#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer and the address and undefined sanitizers in
# build/fuzz, then runs each for a bounded number of inputs (FUZZ_RUNS, default 20000),
# starting from its saved corpus. New inputs go to build/fuzz/corpus, never into the repo.
# At -O1 (as libFuzzer is meant to run) a million inputs take minutes, not hours.
set -euo pipefail
cd "$(dirname "$0")/.."

RUNS="${FUZZ_RUNS:-20000}"
BUILD=build/fuzz
TARGETS=(secure_decode config_json template_json scenario web_answers replay_tape csv_import notifications_file
  settings_file generated_level)

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="-fsanitize=fuzzer-no-link -O1" -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link -O1" \
  -DPLUMBIX_SANITIZE=ON -DPLUMBIX_BENCH=OFF -DPLUMBIX_SAMPLES=OFF >/dev/null
cmake --build "$BUILD" -j "${JOBS:-$(nproc)}" --target "${TARGETS[@]/#/fuzz_}"

# Some targets read their input from a scratch file: on tmpfs that costs no disk syncs.
if [ -d /dev/shm ]; then export TMPDIR=/dev/shm; fi
for t in "${TARGETS[@]}"; do
  work="$BUILD/corpus/$t"
  mkdir -p "$work"
  echo "fuzz: $t, $RUNS runs"
  "$BUILD/tests/fuzz/fuzz_$t" -runs="$RUNS" -max_len=4096 -print_final_stats=1 "$work" "tests/fuzz/corpus/$t"
done

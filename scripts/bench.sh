#!/usr/bin/env bash
# Runs every benchmark program under the given folder, writing JSON beside each.
set -euo pipefail
dir=${1:-build/release/bench}
found=0
while IFS= read -r exe; do
  found=1
  name=$(basename "$exe")
  echo "== $name"
  "$exe" --benchmark_out="$dir/$name.json" --benchmark_out_format=json
done < <(find "$dir" -type f -name 'bench_*' -executable | sort)
[ "$found" = 1 ] || echo "no benchmarks built under $dir"

#!/usr/bin/env bash
# Merging a generated 50 MB sector into another (load, merge, rewrite), the
# tables back to text, the text to disk, and the load of each file alone:
# medians over the repetitions.
#   bash bench/fusion.sh [repetitions, default 7]
# VELTARO_BUILD names the build folder (default build-bench).
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
cd "$racine"
repetitions=${1:-7}
construction=${VELTARO_BUILD:-build-bench}

bash scripts/installer.sh
[ -f "$construction/build.ninja" ] || cmake -S . -B "$construction" -G Ninja -DVELTARO_TESTS=OFF
cmake --build "$construction" -j2 --target bench_fusion

"$construction"/bench/bench_fusion --benchmark_repetitions="$repetitions" --benchmark_min_time=0 \
    --benchmark_report_aggregates_only=true | grep -E '^(Benchmark|-|BM_.*_median)'

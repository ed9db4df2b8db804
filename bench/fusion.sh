#!/usr/bin/env bash
# Merging a generated 50 MB sector into another (load, merge, rewrite), the
# tables back to text, the text to disk, and the load of each file alone:
# medians over the repetitions.
#   bash bench/fusion.sh [repetitions, default 7]
# VELTARO_BUILD names the build folder (default build-bench).
set -euo pipefail
repetitions=${1:-7}
source "$(dirname "$0")/construire.sh" bench_fusion

"$construction"/bench/bench_fusion --benchmark_repetitions="$repetitions" --benchmark_min_time=0 \
    --benchmark_report_aggregates_only=true | grep -E '^(Benchmark|-|BM_.*_median)'

#!/usr/bin/env bash
# Changing the nature of some 300,000 GEO lines of a generated 50 MB sector
# (records and text lines): the median over the repetitions.
#   bash bench/nature.sh [repetitions, default 15]
# VELTARO_BUILD names the build folder (default build-bench).
set -euo pipefail
repetitions=${1:-15}
source "$(dirname "$0")/construire.sh" bench_nature

"$construction"/bench/bench_nature --benchmark_repetitions="$repetitions" --benchmark_min_time=0 \
    --benchmark_report_aggregates_only=true | grep -E '^(Benchmark|-|BM_.*_median)'

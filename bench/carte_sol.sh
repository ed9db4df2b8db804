#!/usr/bin/env bash
# The ground map edited on the radar, on a generated 50 MB sector with
# 22,000 [REGIONS] lines appended (radar 1920 x 1080): a corner's drag, one
# mouse move and its frame, at 3 nautical miles and at the whole sector's
# view, beside the whole frame at that view; the hit test of a click in the
# map-editing mode. Prints the medians.
#   bash bench/carte_sol.sh [repetitions, default 15]
# VELTARO_BUILD names the build folder (default build-bench).
set -euo pipefail
repetitions=${1:-15}
source "$(dirname "$0")/construire.sh" bench_carte_sol

"$construction"/bench_carte_sol --benchmark_repetitions="$repetitions" \
    --benchmark_report_aggregates_only=true | grep -E '^(Benchmark|-|BM_.*_median )'

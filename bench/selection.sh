#!/usr/bin/env bash
# A left click on the radar in select mode, on a generated 50 MB sector at
# the view it is loaded with (radar window 1360 x 1000, one GEO nature and
# one airway shown): the hit tests alone, then the whole click with the
# editor's answer and the redraw. Prints the medians.
#   bash bench/selection.sh [repetitions, default 15]
# VELTARO_BUILD names the build folder (default build-bench).
set -euo pipefail
repetitions=${1:-15}
source "$(dirname "$0")/construire.sh" bench_selection

"$construction"/bench_selection --benchmark_repetitions="$repetitions" \
    --benchmark_report_aggregates_only=true | grep -E '^(Benchmark|-|BM_.*_median )'

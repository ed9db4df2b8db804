#!/usr/bin/env bash
# Exporting an imported free-form sector of 4 MB back to the free form,
# against importing the same file: the median of each and the ratio
# export / import (the export is to stay within 1.5 times the import).
#   bash bench/export.sh [repetitions, default 15]
# VELTARO_BUILD names the build folder (default build-bench).
set -euo pipefail
repetitions=${1:-15}
source "$(dirname "$0")/construire.sh" bench_import

sortie=$("$construction"/bench/bench_import --benchmark_filter='BM_(export|import)/4/' \
    --benchmark_repetitions="$repetitions" --benchmark_min_time=0 --benchmark_report_aggregates_only=true)
echo "$sortie"
mediane() { grep "^$1/real_time_median" <<< "$sortie" | awk '{print $2}'; }
awk -v e="$(mediane "BM_export/4/0")" -v i="$(mediane "BM_import/4")" 'BEGIN {
    printf "4 Mo : export %.1f ms, import %.1f ms, rapport export / import : %.2f\n", e, i, e / i
}'

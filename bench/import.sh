#!/usr/bin/env bash
# Importing generated free-form sectors of 4 and 50 MB, and reading sectors
# of the same sizes in Veltaro's columns, from the bytes in memory: the
# median of each and the ratio import / read.
#   bash bench/import.sh [repetitions, default 15]
# VELTARO_BUILD names the build folder (default build-bench).
set -euo pipefail
repetitions=${1:-15}
source "$(dirname "$0")/construire.sh" bench_import

sortie=$("$construction"/bench/bench_import --benchmark_repetitions="$repetitions" --benchmark_min_time=0 \
    --benchmark_report_aggregates_only=true)
echo "$sortie"
mediane() { grep "^$1/real_time_median" <<< "$sortie" | awk '{print $2}'; }
for taille in 4 50; do
    awk -v i="$(mediane "BM_import/$taille")" -v l="$(mediane "BM_lecture_colonnes/$taille")" -v t="$taille" 'BEGIN {
        printf "%d Mo : import %.1f ms, lecture en colonnes %.1f ms, rapport import / lecture : %.2f\n", t, i, l, i / l
    }'
done

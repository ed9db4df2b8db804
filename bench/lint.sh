#!/usr/bin/env bash
# Checking a generated 50 MB sector (veltaro-cli lint, "vérifier secteur")
# beside the complete read it follows: medians over the repetitions, and the
# check's share of the read.
#   bash bench/lint.sh [repetitions, default 15]
# VELTARO_BUILD names the build folder (default build-bench).
set -euo pipefail
repetitions=${1:-15}
source "$(dirname "$0")/construire.sh" bench_verification

sortie=$("$construction"/bench/bench_verification --benchmark_repetitions="$repetitions" --benchmark_min_time=0 \
    --benchmark_report_aggregates_only=true)
grep -E '^(Benchmark|-|BM_.*_median)' <<< "$sortie"
lecture=$(grep 'BM_lecture/.*_median' <<< "$sortie" | awk '{print $2}')
verification=$(grep 'BM_verification/.*_median' <<< "$sortie" | awk '{print $2}')
awk -v l="$lecture" -v v="$verification" 'BEGIN {
    printf "lecture (médiane) : %.1f ms ; vérification (médiane) : %.1f ms ; rapport vérification / lecture : %.2f\n", l, v, v / l
}'

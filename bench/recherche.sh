#!/usr/bin/env bash
# The search of every section's names (Ctrl+F) on 50 MB sectors, in columns
# (shape 0) and free-form through the import (shape 1): reading the names,
# once per generation of the sector, then one key typed. Prints the medians.
#   bash bench/recherche.sh [repetitions, default 10]
# VELTARO_BUILD names the build folder (default build-bench).
set -euo pipefail
repetitions=${1:-10}
source "$(dirname "$0")/construire.sh" bench_recherche

"$construction"/bench_recherche --benchmark_repetitions="$repetitions" \
    --benchmark_report_aggregates_only=true | grep -E '^(Benchmark|-|BM_.*_median )'

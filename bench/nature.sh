#!/usr/bin/env bash
# Changing the nature of some 300,000 GEO lines of a generated 50 MB sector
# (records and text lines): the median over the repetitions; then the memory
# of the process after 50 of them against the memory after the load, with the
# text compacted after each command as the document does, and without.
#   bash bench/nature.sh [repetitions, default 15]
# VELTARO_BUILD names the build folder (default build-bench).
set -euo pipefail
repetitions=${1:-15}
source "$(dirname "$0")/construire.sh" bench_nature

"$construction"/bench/bench_nature --benchmark_filter=BM_changer_nature --benchmark_repetitions="$repetitions" \
    --benchmark_min_time=0 --benchmark_report_aggregates_only=true | grep -E '^(Benchmark|-|BM_.*_median)'
"$construction"/bench/bench_nature --benchmark_filter=BM_memoire_50_natures | grep -E '^BM_'
echo "charge de la machine : $(cut -d' ' -f1-3 /proc/loadavg)"

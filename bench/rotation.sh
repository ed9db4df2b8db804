#!/usr/bin/env bash
# Turning a 4000 x 3000 scanned chart by one degree, as one click of the
# rotation dialog does. Prints the median and minimum over the repetitions.
#   bash bench/rotation.sh
# VELTARO_BUILD names the build folder (default build-bench).
set -euo pipefail
source "$(dirname "$0")/construire.sh" bench_rotation

sortie=$("$construction"/bench/bench_rotation --benchmark_report_aggregates_only=true)
grep -E '^(Benchmark|-|BM_.*_(median|min|mean|stddev) )' <<< "$sortie"

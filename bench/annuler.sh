#!/usr/bin/env bash
# Undo and redo on a generated 50 MB sector: one step of each kind (a
# modification, an addition and a deletion with the read after them, a
# merge into the sector as loaded and as the program wrote it), each run one
# undo or one redo: medians over the repetitions, the memory each step holds
# and the bytes a merge added; a hundred additions in a row and how many the
# history keeps; then an addition undone and redone in the editor window,
# with all it shows after.
#   bash bench/annuler.sh [repetitions, default 15]
# VELTARO_BUILD names the build folder (default build-bench).
set -euo pipefail
repetitions=${1:-15}
source "$(dirname "$0")/construire.sh" bench_annuler bench_annuler_fenetre

"$construction"/bench/bench_annuler --benchmark_filter='BM_annuler' --benchmark_repetitions="$repetitions" \
    --benchmark_report_aggregates_only=true | grep -E '^(Benchmark|-|BM_.*_median)'
# A hundred additions take a read each: once.
"$construction"/bench/bench_annuler --benchmark_filter='BM_cent_ajouts' | grep -E '^BM_'
"$construction"/bench_annuler_fenetre --benchmark_repetitions="$repetitions" \
    --benchmark_report_aggregates_only=true | grep -E '^BM_.*_median'

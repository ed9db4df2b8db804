#!/usr/bin/env bash
# Editing a generated 50 MB sector: a modification (the line rewritten and
# the record patched; a VOR, and a route segment naming a fix), and an
# addition or deletion with the read of the whole text after it, each through
# the document that keeps its step (/document) and by the editing rule alone
# (/regles): medians over the repetitions. To set a build before a change
# beside this one, see bench/avant_apres.sh.
#   bash bench/edition.sh [repetitions, default 15]
# VELTARO_BUILD names the build folder (default build-bench).
set -euo pipefail
repetitions=${1:-15}
source "$(dirname "$0")/construire.sh" bench_edition

"$construction"/bench/bench_edition --benchmark_repetitions="$repetitions" \
    --benchmark_report_aggregates_only=true | grep -E '^(Benchmark|-|BM_.*_median)'

#!/usr/bin/env bash
# The radar picture of a generated 50 MB sector, 1920 x 1080, "Afficher
# tout" on: the whole sector in view and a 10 nm view, then the same lines
# of the whole view drawn with one QPainter::drawLine each and with a plain
# Bresenham loop, all in one run. Prints the medians and minimums, and where
# the renderer stands between the two.
#   bash bench/rendu.sh
# VELTARO_BUILD names the build folder (default build-bench).
set -euo pipefail
source "$(dirname "$0")/construire.sh" bench_rendu

sortie=$("$construction"/bench/bench_rendu --benchmark_report_aggregates_only=true)
grep -E '^(Benchmark|-|BM_.*_(median|min) )' <<< "$sortie"
median() { grep "^$1/.*_median" <<< "$sortie" | awk '{print $2}'; }
awk -v rendu="$(median BM_rendu_vue_complete)" -v qpainter="$(median BM_reference_qpainter_drawline)" \
    -v bresenham="$(median BM_reference_bresenham)" 'BEGIN {
    printf "vue complète : %.2f fois le temps de la boucle de Bresenham, %.3f fois celui de QPainter::drawLine\n",
        rendu / bresenham, rendu / qpainter
}'

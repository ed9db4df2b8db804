#!/usr/bin/env bash
# The radar picture, 1920 x 1080, of the generated 50 MB sector with ground
# maps of 22,000 [REGIONS] lines and of ten times that: the whole sector in
# view and a 3 nm view of the main airport, the ground maps shown and
# hidden; then the read of the ground maps alone. Prints the medians, what
# the ground maps add to a frame and the ratio to the frame without them.
#   bash bench/regions.sh
# VELTARO_BUILD names the build folder (default build-bench).
set -euo pipefail
source "$(dirname "$0")/construire.sh" bench_regions

sortie=$("$construction"/bench/bench_regions --benchmark_report_aggregates_only=true)
grep -E '^(Benchmark|-|BM_.*_(median|min) )' <<< "$sortie"
# Column 2 is the time on the clock, column 4 the time of the processor
# summed over the threads.
valeur() { grep "^$1/.*_$2 " <<< "$sortie" | awk -v c="$3" '{print $c}'; }
for vue in vue_complete vue_3nm; do
    for lignes in 22000 220000; do
        for mesure in "median 2 horloge" "min 2 horloge" "median 4 processeur"; do
            set -- $mesure
            awk -v sans="$(valeur "BM_sol_$vue/lignes:$lignes/affichees:0" "$1" "$2")" \
                -v avec="$(valeur "BM_sol_$vue/lignes:$lignes/affichees:1" "$1" "$2")" \
                -v titre="$vue, $lignes lignes [REGIONS], $1 ($3)" 'BEGIN {
                printf "%s : %.2f ms sans, %.2f ms avec, %+.2f ms, rapport %.3f\n", titre, sans, avec, avec - sans, avec / sans
            }'
        done
    done
done

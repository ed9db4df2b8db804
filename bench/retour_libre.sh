#!/usr/bin/env bash
# The way back to a user's free-form file, against importing it: on the 4 MB
# file, export of the imported text whose source is found again (read and
# checked; imported once more in memory when the text was edited), unedited
# and with one fix moved, and the export that writes every line anew; on the 50 MB file, opening through the import plus
# saving in place unedited. The median of each and its ratio to the import.
#   bash bench/retour_libre.sh [repetitions, default 9]
# VELTARO_BUILD names the build folder (default build-bench).
set -euo pipefail
repetitions=${1:-9}
source "$(dirname "$0")/construire.sh" bench_import

sortie=$("$construction"/bench/bench_import \
    --benchmark_filter='BM_(export|import|ouvrir_enregistrer|lecture_colonnes)/' \
    --benchmark_repetitions="$repetitions" --benchmark_min_time=0 --benchmark_report_aggregates_only=true)
echo "$sortie"
mediane() { grep "^$1/real_time_median" <<< "$sortie" | awk '{print $2}'; }
rapport() {
    awk -v a="$(mediane "$1")" -v b="$(mediane "$2")" -v n="$3" 'BEGIN {
        printf "%s : %.1f ms, import %.1f ms, rapport : %.2f\n", n, a, b, a / b
    }'
}
rapport "BM_export/4/1" "BM_import/4" "4 Mo, export de la source retrouvée, non modifié"
rapport "BM_export/4/2" "BM_import/4" "4 Mo, export de la source retrouvée, un point déplacé"
rapport "BM_export/4/0" "BM_import/4" "4 Mo, export réécrivant chaque ligne"
rapport "BM_ouvrir_enregistrer/50" "BM_import/50" "50 Mo, ouverture par l'import et enregistrement sur place"
rapport "BM_import/50" "BM_lecture_colonnes/50" "50 Mo, import contre lecture en colonnes"

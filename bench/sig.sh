#!/usr/bin/env bash
# veltaro-cli sig of generated 50 MB sectors (Veltaro's columns with ground
# maps, and the field's free form), once read: the median time of the whole
# (features made and written) to GeoJSON and to GeoPackage, of GDAL's own
# writer given the same features already made, their ratio, and the median
# of the import of a GeoJSON map of 100,000 polygon vertices.
#   bash bench/sig.sh [repetitions, default 5]
# VELTARO_BUILD names the build folder (default build-bench).
set -euo pipefail
repetitions=${1:-5}
source "$(dirname "$0")/construire.sh" bench_sig

sortie=$("$construction"/bench/bench_sig --benchmark_repetitions="$repetitions" --benchmark_min_time=0 \
    --benchmark_report_aggregates_only=true)
echo "$sortie"
mediane() { grep "^$1/real_time_median" <<< "$sortie" | awk '{print $2}'; }
formes=("colonnes et cartes au sol" "format libre du terrain")
pilotes=(GeoJSON GeoPackage)
for forme in 0 1; do
    for pilote in 0 1; do
        awk -v s="$(mediane "BM_sig/$forme/$pilote")" -v g="$(mediane "BM_gdal_seul/$forme/$pilote")" \
            -v e="$(mediane "BM_entites/$forme")" -v f="${formes[$forme]}" -v p="${pilotes[$pilote]}" 'BEGIN {
            printf "%s, %s : sig %.0f ms (éléments en objets %.0f ms), GDAL seul %.0f ms, rapport sig / GDAL : %.2f\n",
                   f, p, s, e, g, s / g
        }'
    done
done
echo "import d'une carte GeoJSON de 100 000 sommets : $(mediane BM_import_geojson) ms"
echo "charge de la machine : $(cut -d' ' -f1-3 /proc/loadavg)"

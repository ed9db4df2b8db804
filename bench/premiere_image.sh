#!/usr/bin/env bash
# The first radar frame after a load against the next ones, on the generated
# 50 MB sectors of both shapes (the default one and --terrain, shaped like
# the field's files): with the [GEO] index built by the first frame, as
# before, and built during the read, side by side in one run per sector.
# Then the 10 nm view of bench_rendu on each.
#   bash bench/premiere_image.sh [rounds, default 7]
# VELTARO_BUILD names the build folder (default build-bench).
set -euo pipefail
source "$(dirname "$0")/construire.sh" bench_premiere_image bench_rendu generer_secteur
tours=${1:-7}
dossier=${TMPDIR:-/tmp}
for forme in defaut terrain; do
    secteur="$dossier/veltaro-premiere-image-$forme-50mo.sct"
    if [ ! -f "$secteur" ]; then
        if [ "$forme" = terrain ]; then
            "$construction"/bench/generer_secteur --terrain 50 "$secteur"
        else
            "$construction"/bench/generer_secteur 50 "$secteur"
        fi
    fi
    echo "== secteur $forme ($(stat -c %s "$secteur") octets)"
    "$construction"/bench/bench_premiere_image "$secteur" "$tours"
    VELTARO_SECTEUR="$secteur" "$construction"/bench/bench_rendu --benchmark_filter=BM_rendu_vue_10nm \
        --benchmark_report_aggregates_only=true | grep -E '_(median|min) '
done
echo "charge: $(cut -d' ' -f1-3 /proc/loadavg) sur $(nproc) coeurs"

#!/usr/bin/env bash
# veltaro-cli lint beside veltaro-cli check on a generated 50 MB sector, as
# whole processes: medians over alternating rounds of the elapsed time, of
# the processor time (user + system) and of the peak memory, and lint's
# ratio to check for each.
#   bash bench/lint_processus.sh [rounds, default 9]
# VELTARO_BUILD names the build folder (default build-bench).
set -euo pipefail
tours=${1:-9}
source "$(dirname "$0")/construire.sh" generer_secteur veltaro-cli

dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
"$construction"/bench/generer_secteur 50 "$dossier/secteur.sct"
for ((k = 0; k < tours; k++)); do
    for commande in lint check; do
        # lint's status is 1 when it finds an error.
        /usr/bin/time -f "$commande %e %U %S %M" -a -o "$dossier/mesures" \
            "$construction"/src/cli/veltaro-cli "$commande" "$dossier/secteur.sct" > /dev/null || true
    done
done
mediane() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
for commande in lint check; do
    grep "^$commande " "$dossier/mesures" > "$dossier/$commande"
    echo "$commande $(awk '{print $2}' "$dossier/$commande" | mediane) $(awk '{print $3 + $4}' "$dossier/$commande" | mediane) $(awk '{print $5}' "$dossier/$commande" | mediane)"
done | awk '
    { n[$1] = $1; e[$1] = $2; p[$1] = $3; m[$1] = $4
      printf "%s (médianes) : %.2f s écoulées, %.2f s de processeur, %.0f Mo au plus\n", $1, $2, $3, $4 / 1024 }
    END { printf "lint / check : %.2f (temps écoulé), %.2f (processeur), %.2f (mémoire)\n", e["lint"] / e["check"], p["lint"] / p["check"], m["lint"] / m["check"] }'

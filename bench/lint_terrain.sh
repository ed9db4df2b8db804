#!/usr/bin/env bash
# The check on clean sectors shaped like the field's files (generer_secteur
# --terrain) of several sizes: the findings veltaro-cli lint shows by default
# (errors first, information hidden, the findings of one route or diagram
# told once), by rule, beside the count of lines --tout --detail lists, and
# whether every error comes before every warning, and whether the default
# view stays within 150 findings.
#   bash bench/lint_terrain.sh [sizes in MB, default 1 10 50]
# VELTARO_BUILD names the build folder (default build-bench).
set -euo pipefail
tailles=${*:-1 10 50}
source "$(dirname "$0")/construire.sh" generer_secteur veltaro-cli

dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
for t in $tailles; do
    secteur="$dossier/terrain-$t.sct"
    "$construction"/bench/generer_secteur --terrain "$t" "$secteur"
    # Status 1 when an error is found: the count says it.
    "$construction"/src/cli/veltaro-cli lint "$secteur" > "$dossier/defaut" || true
    "$construction"/src/cli/veltaro-cli lint "$secteur" --tout --detail > "$dossier/tout" || true
    echo "== $t Mo : $(tail -n 1 "$dossier/defaut") ; --tout --detail : $(tail -n 1 "$dossier/tout")"
    sed '$d' "$dossier/defaut" | sed -E 's/^[^ ]+ ([a-z]+) \[([a-z-]+)\].*/\1 \2/' | sort | uniq -c | sort -rn
    sed '$d' "$dossier/defaut" | awk '
        / erreur \[/ { if (vu_avertissement) desordre = 1 }
        / avertissement \[/ { vu_avertissement = 1 }
        END {
            print desordre ? "ordre : une erreur après un avertissement" : "ordre : les erreurs d'"'"'abord"
            print NR <= 150 ? "constats : " NR ", au plus 150" : "constats : " NR ", plus de 150"
        }'
done

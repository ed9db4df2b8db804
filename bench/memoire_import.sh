#!/usr/bin/env bash
# The peak memory (resident set, /usr/bin/time's maximum) of veltaro-cli
# import, lint, render and diff of generated free-form sectors of about the
# same size in four shapes: the generated sector (generer_secteur --libre),
# the clean one shaped like the field's files (--libre-terrain), half of it
# ground maps, a large [REGIONS] section (--libre-sol), and the generated
# sector with every [GEO] line cut after its third token, so that the import
# understands none of them (libre-abime). Each peak is
# printed with its ratio to the file's size; given a second veltaro-cli (the
# build before a change), its peaks beside and the ratio after / before.
#   bash bench/memoire_import.sh [megabytes, default 60] [other veltaro-cli]
# VELTARO_BUILD names the build folder (default build-bench).
set -euo pipefail
megaoctets=${1:-60}
autre=${2:+$(realpath "$2")}
source "$(dirname "$0")/construire.sh" generer_secteur veltaro-cli
cli=$construction/src/cli/veltaro-cli

dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
# The peak in kB of one run; the status of import (1: lines not understood),
# lint (1: errors found) and diff (1: differences) says nothing here.
pic() {
    local statut=0
    /usr/bin/time -f "%M" -o "$dossier/pic" "$@" > /dev/null 2> "$dossier/erreurs" || statut=$?
    [ "$statut" -le 1 ] || { cat "$dossier/erreurs" >&2; exit 2; }
    tail -n 1 "$dossier/pic"
}
mesurer() {
    local programme=$1 commande=$2 secteur=$3
    case $commande in
        import) pic "$programme" import "$secteur" -o "$dossier/sortie.sct" ;;
        lint) pic "$programme" lint "$secteur" ;;
        render) pic "$programme" render "$secteur" -o "$dossier/image.png" --fit ;;
        diff) pic "$programme" diff "$secteur" "$dossier/copie.sct" ;;
    esac
}
for forme in libre libre-terrain libre-sol libre-abime; do
    secteur="$dossier/$forme.sct"
    if [ "$forme" = libre-abime ]; then
        awk 'BEGIN { RS = "\r\n"; ORS = "\r\n" }
             /^\[/ { geo = $0 == "[GEO]" }
             geo && /^N/ { n = split($0, t, /[ \t]+/); $0 = t[1] "\t" t[2] " " t[3] " " t[n] }
             { print }' "$dossier/libre.sct" > "$secteur"
    else
        "$construction"/bench/generer_secteur "--$forme" "$megaoctets" "$secteur"
    fi
    cp "$secteur" "$dossier/copie.sct"
    taille=$(stat -c %s "$secteur")
    for commande in import lint render diff; do
        apres=$(mesurer "$cli" "$commande" "$secteur")
        ligne=$(awk -v p="$apres" -v t="$taille" 'BEGIN { printf "%.0f Mo, %.2f fois le fichier", p / 1024, p * 1024 / t }')
        if [ -n "$autre" ]; then
            avant=$(mesurer "$autre" "$commande" "$secteur")
            ligne+=$(awk -v a="$avant" -v p="$apres" -v t="$taille" 'BEGIN {
                printf " ; autre : %.0f Mo, %.2f fois ; rapport : %.2f", a / 1024, a * 1024 / t, p / a }')
        fi
        printf "%-14s %.1f Mo  %-7s %s\n" "$forme" "$(awk -v t="$taille" 'BEGIN { print t / 1048576 }')" \
            "$commande" "$ligne"
    done
done

#!/usr/bin/env bash
# clang-tidy over the sources of src/ with the checks .clang-tidy names, from
# the compile commands of a built folder (default build/): any finding fails.
# The files run two or more at a time, one per core.
#   bash scripts/analyser.sh [BUILD]
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
[ -f "$build/compile_commands.json" ] || { echo "analyse : $build/compile_commands.json manque" >&2; exit 1; }
jobs=$(nproc)

debut=$(date +%s)
statut=0
find "$racine/src" -name '*.cpp' -print0 | sort -z |
    xargs -0 -n 1 -P "$jobs" clang-tidy -p "$build" --quiet --warnings-as-errors='*' 2> >(grep -v ' warnings\? generated\.$' >&2) ||
    statut=$?
echo "analyse : $(find "$racine/src" -name '*.cpp' | wc -l) fichiers en $(($(date +%s) - debut)) s"
[ "$statut" -eq 0 ] || { echo "analyse : clang-tidy a des remarques (voir plus haut)" >&2; exit 1; }

#!/usr/bin/env bash
# Comparing two generated 50 MB sectors, the second the first after an
# update of a few hundred elements (bench/perturber_secteur.h): the whole
# `veltaro-cli diff` process (both reads included), the comparison alone,
# and the peak memory of the process against that of a process that only
# reads both files. Medians over the repetitions.
#   bash bench/comparaison.sh [repetitions, default 7]
# VELTARO_BUILD names the build folder (default build-bench).
set -euo pipefail
repetitions=${1:-7}
source "$(dirname "$0")/construire.sh" generer_secteur perturber_secteur bench_comparaison veltaro-cli

a=/tmp/veltaro-comparaison-a-50mo.sct
b=/tmp/veltaro-comparaison-b-50mo.sct
[ -f "$a" ] || "$construction"/bench/generer_secteur 50 "$a"
[ -f "$b" ] || "$construction"/bench/perturber_secteur "$a" "$b"
cli="$construction"/src/cli/veltaro-cli

mediane() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

journal=$(mktemp)
trap 'rm -f "$journal"' EXIT
processus=() lectures=() comparaisons=()
for _ in $(seq "$repetitions"); do
    debut=$(date +%s%N)
    statut=0
    "$cli" diff "$a" "$b" --timings > /dev/null 2> "$journal" || statut=$?
    fin=$(date +%s%N)
    [ "$statut" -eq 1 ] || { echo "veltaro-cli diff : code de sortie $statut" >&2; cat "$journal" >&2; exit 1; }
    processus+=($(( (fin - debut) / 1000 )))
    lectures+=($(awk '/^read:/ {print $2}' "$journal"))
    comparaisons+=($(awk '/^diff:/ {print $2}' "$journal"))
done
differences=$("$cli" diff "$a" "$b" | wc -l || true)

# Peak memory: the whole diff, and a process that reads both files and
# holds them, as the diff does before it compares.
/usr/bin/time -v -o "$journal" "$cli" diff "$a" "$b" > /dev/null || true
pic_diff=$(awk '/Maximum resident set size/ {print $NF}' "$journal")
VELTARO_SECTEUR="$a" VELTARO_SECTEUR_B="$b" /usr/bin/time -v -o "$journal" "$construction"/bench/bench_comparaison \
    --benchmark_filter='BM_lecture_des_deux' --benchmark_repetitions=1 --benchmark_min_time=0 > /dev/null
pic_lectures=$(awk '/Maximum resident set size/ {print $NF}' "$journal")

# The comparison alone, in the benchmark program, both sectors read before.
VELTARO_SECTEUR="$a" VELTARO_SECTEUR_B="$b" "$construction"/bench/bench_comparaison \
    --benchmark_filter='BM_comparaison' --benchmark_repetitions="$repetitions" --benchmark_min_time=0 \
    --benchmark_report_aggregates_only=true | grep -E '^(Benchmark|-|BM_.*_median)'

processus_ms=$(printf '%s\n' "${processus[@]}" | mediane)
awk -v p="$processus_ms" -v l="$(printf '%s\n' "${lectures[@]}" | mediane)" \
    -v c="$(printf '%s\n' "${comparaisons[@]}" | mediane)" -v d="$differences" \
    -v md="$pic_diff" -v ml="$pic_lectures" -v oa="$(stat -c %s "$a")" -v ob="$(stat -c %s "$b")" 'BEGIN {
    printf "fichiers : %.1f Mo et %.1f Mo, %d différences\n", oa / 1048576, ob / 1048576, d
    printf "veltaro-cli diff, processus entier (médiane) : %.0f ms (limite 1500 ms)\n", p / 1000
    printf "  dont les deux lectures : %.1f ms, la comparaison seule : %.1f ms\n", l, c
    printf "pic de mémoire : %.1f Mo, lecture des deux seule : %.1f Mo, rapport %.2f (limite 2)\n",
        md / 1024, ml / 1024, md / ml
}'

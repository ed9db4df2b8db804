#!/usr/bin/env bash
# Reading a generated 50 MB sector: builds the generator and the benchmark,
# generates the file in /tmp, then reports in one run the median time of a
# complete read (file to model), the peak memory of the process that reads,
# and the time of `wc -l` on the same file.
#   bash bench/lire.sh [repetitions, default 15]
# VELTARO_BUILD names the build folder (default build-bench).
set -euo pipefail
repetitions=${1:-15}
source "$(dirname "$0")/construire.sh" generer_secteur bench_lecture

fichier=/tmp/veltaro-lire-50mo.sct
"$construction"/bench/generer_secteur 50 "$fichier"
octets=$(stat -c %s "$fichier")
lignes=$(wc -l < "$fichier")

# Median of `wc -l` over as many runs, the file being in the page cache.
mesures_wc=()
for _ in $(seq "$repetitions"); do
    debut=$(date +%s%N)
    wc -l "$fichier" > /dev/null
    mesures_wc+=($(( $(date +%s%N) - debut )))
done
median_wc_ns=$(printf '%s\n' "${mesures_wc[@]}" | sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}')

journal=$(mktemp)
trap 'rm -f "$journal"' EXIT
# One read per repetition, so that the median is over single reads; the
# peak memory is that of the process that ran them one after the other.
sortie=$(VELTARO_SECTEUR="$fichier" /usr/bin/time -v -o "$journal" "$construction"/bench/bench_lecture \
    --benchmark_filter='BM_lecture_complete' --benchmark_repetitions="$repetitions" \
    --benchmark_min_time=0 --benchmark_report_aggregates_only=true)
echo "$sortie"
median_ms=$(grep '_median' <<< "$sortie" | awk '{print $2}')
pic_ko=$(grep 'Maximum resident set size' "$journal" | awk '{print $NF}')

awk -v ms="$median_ms" -v wc_ns="$median_wc_ns" -v ko="$pic_ko" -v o="$octets" -v l="$lignes" 'BEGIN {
    printf "fichier : %.1f Mo, %d lignes\n", o / 1048576, l
    printf "lecture complète (médiane) : %.1f ms\n", ms
    printf "wc -l (médiane) : %.1f ms, rapport lecture / wc -l : %.1f\n", wc_ns / 1e6, ms / (wc_ns / 1e6)
    printf "pic de mémoire : %.1f Mo, soit %.2f fois la taille du fichier\n", ko / 1024, ko * 1024 / o
}'

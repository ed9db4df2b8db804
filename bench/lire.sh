#!/usr/bin/env bash
# Reading a generated 50 MB sector: builds the generator and the benchmark,
# generates the file in /tmp, then reports the median time of a complete
# read (file to model) on one core and on two, their repetitions interleaved
# so that both meet the same load, the ratio of the two, the peak memory of
# a process that reads once on one core and of one that reads once on two,
# the time of `wc -l` on the same file, and the load of the machine.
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

# One read per repetition, so that the medians are over single reads.
sortie=$(VELTARO_SECTEUR="$fichier" "$construction"/bench/bench_lecture --benchmark_filter='BM_lecture_complete' \
    --benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true \
    --benchmark_min_time=0 --benchmark_report_aggregates_only=true)
echo "$sortie"
median_ms() { grep "BM_lecture_complete/$1/real_time_median" <<< "$sortie" | awk '{print $2}'; }

# The peak memory of a process that reads once, on one core or on two: the
# memory a process keeps from one read to the next is no part of a read.
journal=$(mktemp)
trap 'rm -f "$journal"' EXIT
pic_ko() {
    VELTARO_SECTEUR="$fichier" /usr/bin/time -v -o "$journal" "$construction"/bench/bench_lecture \
        --benchmark_filter="BM_lecture_complete/$1/" --benchmark_repetitions=1 --benchmark_min_time=0 > /dev/null
    grep 'Maximum resident set size' "$journal" | awk '{print $NF}'
}

awk -v un="$(median_ms 1)" -v deux="$(median_ms 2)" -v wc_ns="$median_wc_ns" -v ko1="$(pic_ko 1)" \
    -v ko2="$(pic_ko 2)" -v o="$octets" -v l="$lignes" -v charge="$(cut -d' ' -f1-3 /proc/loadavg)" 'BEGIN {
    printf "fichier : %.1f Mo, %d lignes ; charge de la machine : %s\n", o / 1048576, l, charge
    printf "lecture complète (médiane) : %.1f ms sur un cœur, %.1f ms sur deux, rapport deux / un : %.2f\n", un, deux, deux / un
    printf "wc -l (médiane) : %.1f ms, rapport lecture sur deux cœurs / wc -l : %.1f\n", wc_ns / 1e6, deux / (wc_ns / 1e6)
    printf "pic de mémoire : %.1f Mo sur un cœur, %.1f Mo sur deux, soit %.2f et %.2f fois la taille du fichier\n",
        ko1 / 1024, ko2 / 1024, ko1 * 1024 / o, ko2 * 1024 / o
}'

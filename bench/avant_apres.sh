#!/usr/bin/env bash
# One benchmark program of two builds side by side: the build before a change
# and the build after it run one after the other, in turn, as many rounds as
# asked, so that both meet the same load. Prints, for every benchmark, the
# median CPU time of each build over the rounds and their ratio (after /
# before), then the machine's load. CPU time, not wall time: the machine may
# be building meanwhile.
#   bash bench/avant_apres.sh BUILD_BEFORE BUILD_AFTER PROGRAM [rounds, default 9] [filter]
# PROGRAM is the path of the benchmark inside each build (bench/bench_edition).
# The CPU time is the benchmark thread's: work a program hands to another
# thread (the read on two cores) is not in it.
# A benchmark found in one build only is printed with the other side empty.
# Each benchmark runs in a process of its own: none meets the memory and the
# caches another left behind.
set -euo pipefail
avant=$1
apres=$2
programme=$3
tours=${4:-9}
filtre=${5:-.}

resultats=$(mktemp)
trap 'rm -f "$resultats"' EXIT
noms=$(for construction in "$avant" "$apres"; do
    "$construction/$programme" --benchmark_filter="$filtre" --benchmark_list_tests 2> /dev/null
done | sort -u)
for tour in $(seq "$tours"); do
    for nom in $noms; do
        for cote in avant apres; do
            construction=$([ "$cote" = avant ] && echo "$avant" || echo "$apres")
            "$construction/$programme" --benchmark_filter="^${nom}\$" --benchmark_format=csv 2> /dev/null |
                awk -F, -v cote="$cote" \
                    'NR > 1 && $1 != "" && $4 != "" { gsub(/"/, "", $1); print cote, $1, $4, $5 }' >> "$resultats"
        done
    done
done

# Median per side and benchmark, in the unit the benchmark reports.
printf "%-48s %14s %14s %8s\n" "benchmark (median CPU time)" "avant" "apres" "ratio"
sort -k2,2 -k1,1 -k3,3g "$resultats" | awk '
    function mediane(   m) { m = (n % 2) ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2; return m }
    function sortir() {
        if (n == 0) return
        med[cle] = mediane(); unite[nom] = u; noms[nom] = 1; n = 0
    }
    { c = $1 " " $2; if (c != cle) { sortir(); cle = c } nom = $2; u = $4; v[++n] = $3 }
    END {
        sortir()
        for (b in noms) {
            a = med["avant " b]; p = med["apres " b]
            r = (a != "" && p != "" && a > 0) ? sprintf("%.2f", p / a) : ""
            printf "%-48s %11s %-2s %11s %-2s %8s\n", b, a, unite[b], p, unite[b], r
        }
    }' | sort
echo "charge: $(cut -d' ' -f1-3 /proc/loadavg) sur $(nproc) coeurs"

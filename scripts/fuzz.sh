#!/usr/bin/env bash
# Builds the reader's fuzz target with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in its own build folder and runs it for a fixed
# time: bash scripts/fuzz.sh [seconds, default 60] [seed, default random]
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
cd "$racine"
duree=${1:-60}
graine=${2:-0}

# The project's packages, clang with its libFuzzer runtime among them.
bash scripts/installer.sh

construction=build-fuzz
cmake -S fuzz -B "$construction" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++
cmake --build "$construction" -j2 --target lecteur_fuzz

corpus=fuzz-corpus/lecteur
artefacts=fuzz-artifacts/lecteur
mkdir -p "$corpus" "$artefacts"
# Seeds: the test fixtures, so that the fuzzer starts from real sections.
cp -n tests/fixtures/*.sct tests/fixtures/import/*.sct "$corpus"/ 2>/dev/null || true

# Lines of 1 MB and more are part of what must read without a crash.
"$construction"/lecteur_fuzz "$corpus" -artifact_prefix="$artefacts"/ \
    -max_total_time="$duree" -seed="$graine" -max_len=2000000 -len_control=100 -timeout=10 -rss_limit_mb=4096 \
    -print_final_stats=1

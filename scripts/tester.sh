#!/usr/bin/env bash
# Set-up, build and every test: once in a plain build, once with
# AddressSanitizer and UndefinedBehaviorSanitizer; clang-tidy over the sources.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
cd "$racine"

bash scripts/installer.sh
export QT_QPA_PLATFORM=offscreen
# Paths inside the repository count as relative for the compiler cache, so that
# a fresh clone in another folder finds the objects of the last build (the
# folder the build ran in is then left out of the key, as the debug
# information's folder is of no use to the tests).
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$racine}"
export CCACHE_NOHASHDIR=1
jobs=$(nproc)

cmake -S . -B build -G Ninja -DVELTARO_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
# The checks of .clang-tidy over src/, from the plain build's compile commands.
bash scripts/analyser.sh build
# Each fuzz target a minute from a fixed seed, its own consistency checks
# included: what fuzzing finds is found here before a user does.
bash scripts/fuzz.sh 60 1

cmake -S . -B build-asan -G Ninja -DVELTARO_WERROR=ON -DVELTARO_SANITIZE=ON -DVELTARO_BENCH=OFF \
    -DCMAKE_BUILD_TYPE=Debug
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure -j "$jobs"

#!/usr/bin/env bash
# The Debian package of the two programs and their desktop files, from a
# release build of its own in build-paquet/ (no tests, no benchmarks);
# `apt install ./build-paquet/veltaro_*.deb` installs it with the packages it
# needs.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/installer.sh
cmake -S . -B build-paquet -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELTARO_TESTS=OFF -DVELTARO_BENCH=OFF
cmake --build build-paquet -j "$(nproc)"
(cd build-paquet && cpack)
paquet=$(ls build-paquet/veltaro_*.deb)
echo "Paquet prêt : $paquet (à installer par : apt install ./$paquet)"

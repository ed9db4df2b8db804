#!/usr/bin/env bash
# Set-up and build, then shows what veltaro-cli can do.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
cd "$racine"

bash scripts/installer.sh
cmake -S . -B build -G Ninja
cmake --build build -j "$(nproc)"
./build/src/cli/veltaro-cli --help

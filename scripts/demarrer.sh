#!/usr/bin/env bash
# Set-up, build, then starts the editor. It works in the folder named by
# VELTARO_DOSSIER (default ~/veltaro): params.ini is read there and written
# back at exit, and the save dialog starts in its "secteurs" folder.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
cd "$racine"

bash scripts/installer.sh
cmake -S . -B build -G Ninja
cmake --build build -j "$(nproc)" --target veltaro veltaro-cli

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Veltaro est construit (build/veltaro), mais aucun écran n'est disponible pour l'ouvrir." >&2
    exit 0
fi
dossier=${VELTARO_DOSSIER:-$HOME/veltaro}
mkdir -p "$dossier/secteurs"
cd "$dossier"
exec "$racine/build/veltaro"

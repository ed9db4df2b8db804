#!/usr/bin/env bash
# Set-up, build, then starts the editor through the `veltaro` command the
# package installs: it works in the folder named by VELTARO_DOSSIER (default
# ~/veltaro), params.ini is read there and written back at exit, and the save
# dialog starts in its "secteurs" folder.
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
VELTARO_PROGRAMME="$racine/build/veltaro" exec bash build/bureau/veltaro

#!/usr/bin/env bash
# Installs a Debian package of Veltaro in a fresh Debian 12 made by
# debootstrap (as root, with the network), then runs both programs in it:
# veltaro-cli checks and draws a sector, veltaro starts offscreen on it.
#   bash scripts/essayer_paquet.sh build/veltaro_1.6_amd64.deb [/tmp/chroot]
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
paquet=$(realpath "$1")
chroot=${2:-/tmp/chroot}

[ "$(id -u)" -eq 0 ] || { echo "À lancer en root (debootstrap et chroot)." >&2; exit 1; }
if [ ! -x "$chroot/usr/bin/apt-get" ]; then
    debootstrap --variant=minbase bookworm "$chroot" http://deb.debian.org/debian
fi
mount -t proc proc "$chroot/proc"
trap 'umount "$chroot/proc"' EXIT

cp "$paquet" "$racine/tests/fixtures/secteur_essai.sct" "$chroot/tmp/"
dans() { chroot "$chroot" env LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"; }
dans apt-get update -qq
dans apt-get install -y -qq "/tmp/$(basename "$paquet")"
dans veltaro-cli --version
dans veltaro-cli check /tmp/secteur_essai.sct || [ $? -eq 1 ]
dans veltaro-cli render /tmp/secteur_essai.sct -o /tmp/secteur_essai.png --size 400x300
dans ls -l /tmp/secteur_essai.png
# The editor runs until it is closed: started offscreen, it must still be
# running after a few seconds.
statut=0
dans env QT_QPA_PLATFORM=offscreen HOME=/tmp timeout 5 veltaro /tmp/secteur_essai.sct || statut=$?
[ "$statut" -eq 124 ] || { echo "veltaro s'est arrêté (code $statut)" >&2; exit 1; }
echo "veltaro tournait encore après 5 s : arrêté par timeout"
dans man -w veltaro-cli 2>/dev/null || dans ls /usr/share/man/man1/veltaro-cli.1
echo "paquet installé et essayé dans $chroot"

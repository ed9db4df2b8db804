#!/usr/bin/env bash
# Builds the Debian package from a built folder (default build/) and checks
# it: the files it installs, nothing more; the packages it depends on; the
# programs' version against the package's; the manual page against the
# program's help; the desktop entry opening the type of sector files the
# package declares; and, with the tools at hand, that the desktop entry, the
# type and the manual page are valid.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT

echec() {
    echo "paquet : $*" >&2
    exit 1
}

if ! cpack --config "$build/CPackConfig.cmake" -B "$travail" >"$travail/cpack.log" 2>&1; then
    cat "$travail/cpack.log" >&2
    echec "cpack a échoué"
fi
paquets=("$travail"/veltaro_*.deb)
[ ${#paquets[@]} -eq 1 ] && [ -f "${paquets[0]}" ] || echec "pas un seul paquet veltaro_*.deb : ${paquets[*]}"
paquet=${paquets[0]}

attendus="./usr/bin/veltaro
./usr/bin/veltaro-cli
./usr/lib/veltaro/veltaro
./usr/share/applications/veltaro.desktop
./usr/share/icons/hicolor/scalable/apps/veltaro.svg
./usr/share/man/man1/veltaro-cli.1
./usr/share/mime/packages/veltaro-sct.xml"
fichiers=$(dpkg-deb -c "$paquet" | awk '$6 !~ /\/$/ { print $6 }' | sort)
[ "$fichiers" = "$attendus" ] || echec "fichiers du paquet inattendus :
$fichiers"

champ() { dpkg-deb -f "$paquet" "$1"; }
for dependance in libqt6core6 libqt6gui6 libqt6widgets6 libgdal32 libc6 libstdc++6 qt6-qpa-plugins; do
    champ Depends | tr ',' '\n' | grep -q "^ *$dependance\b" || echec "$dependance manque aux dépendances : $(champ Depends)"
done
for nom in Maintainer Section Description; do
    [ -n "$(champ "$nom")" ] || echec "le champ $nom est vide"
done

dpkg-deb -x "$paquet" "$travail/racine"
racine=$travail/racine/usr
version=$("$racine/bin/veltaro-cli" --version)
[ "$version" = "veltaro-cli $(champ Version)" ] || echec "« $version » pour la version $(champ Version) du paquet"

# The manual page follows the program: each sub-command and each option its
# help names.
page=$racine/share/man/man1/veltaro-cli.1
aide=$("$racine/bin/veltaro-cli" --help)
for commande in $(sed -n 's/^  veltaro-cli \([a-z]\+\) .*/\1/p' <<<"$aide"); do
    grep -q "^\.SS \"$commande " "$page" || echec "la page de manuel ne décrit pas « $commande »"
done
for option in $(grep -o -- '--[a-z]\+' <<<"$aide" | sort -u); do
    grep -qF -- "${option//-/\\-}" "$page" || echec "la page de manuel ne décrit pas « $option »"
done

entree=$racine/share/applications/veltaro.desktop
type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$racine/share/mime/packages/veltaro-sct.xml")
grep -qx "MimeType=$type;" "$entree" || echec "l'entrée de bureau n'ouvre pas le type $type"
grep -qx 'Exec=veltaro %f' "$entree" || echec "l'entrée de bureau ne passe pas le fichier choisi à veltaro"

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entree" || echec "entrée de bureau invalide"
fi
if command -v update-mime-database >/dev/null; then
    mkdir -p "$travail/mime/packages"
    cp "$racine/share/mime/packages/veltaro-sct.xml" "$travail/mime/packages/"
    XDG_DATA_DIRS=$travail update-mime-database "$travail/mime" || echec "type de fichier invalide"
    # A glob without the ":cs" flag matches "FILE.SCT" as well as "file.sct".
    grep -qx "[0-9]*:$type:\*\.sct" "$travail/mime/globs2" || echec "*.sct ne donne pas le type $type"
fi
if command -v groff >/dev/null; then
    avertissements=$(groff -k -man -Tutf8 -ww -z "$page" 2>&1)
    [ -z "$avertissements" ] || echec "page de manuel : $avertissements"
fi
echo "paquet vérifié : $(basename "$paquet")"

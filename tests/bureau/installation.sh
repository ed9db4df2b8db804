#!/usr/bin/env bash
# The build folder installed as a package installs it (`cmake --install` into
# a DESTDIR), then its `veltaro` command run with the program replaced by one
# that writes down the folder it runs in and its arguments: the command starts
# the program installed beside it in ~/veltaro or VELTARO_DOSSIER, with the
# files named on its line made absolute.
#   bash tests/bureau/installation.sh BUILD
set -euo pipefail
build=$(cd "$1" && pwd)
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT

echec() {
    echo "installation : $*" >&2
    exit 1
}

if ! DESTDIR=$travail/racine cmake --install "$build" --prefix /usr >"$travail/install.log" 2>&1; then
    cat "$travail/install.log" >&2
    echec "cmake --install a échoué"
fi
usr=$travail/racine/usr
for f in bin/veltaro bin/veltaro-cli lib/veltaro/veltaro; do
    [ -x "$usr/$f" ] || echec "$f n'est pas installé"
done
[ "$(head -c 4 "$usr/lib/veltaro/veltaro")" = $'\x7fELF' ] || echec "lib/veltaro/veltaro n'est pas le programme"
[ "$(head -c 2 "$usr/bin/veltaro")" = '#!' ] || echec "bin/veltaro n'est pas le lanceur"
"$usr/bin/veltaro-cli" --version >/dev/null || echec "veltaro-cli installé ne démarre pas"

# The stand-in for the editor.
ecrire_temoin() {
    printf '#!/bin/sh\n{ pwd; for a in "$@"; do echo "$a"; done; } >"%s"\n' "$2" >"$1"
    chmod +x "$1"
}
ecrire_temoin "$usr/lib/veltaro/veltaro" "$travail/temoin"
ecrire_temoin "$travail/autre_programme" "$travail/temoin"

# lancer DOSSIER_DE_DEPART ATTENDU [VARIABLE=VALEUR...] -- ARGUMENTS...: the
# command run from DOSSIER_DE_DEPART; ATTENDU the folder then the arguments
# the program is given, one a line.
lancer() {
    local depart=$1 attendu=$2
    shift 2
    local variables=()
    while [ "$1" != -- ]; do
        variables+=("$1")
        shift
    done
    shift
    rm -f "$travail/temoin"
    (cd "$depart" && env -u VELTARO_DOSSIER -u VELTARO_PROGRAMME HOME="$travail/maison" "${variables[@]}" \
        "$usr/bin/veltaro" "$@") || echec "le lanceur a échoué ($*)"
    [ -f "$travail/temoin" ] || echec "le programme n'a pas été lancé ($*)"
    local obtenu
    obtenu=$(cat "$travail/temoin")
    [ "$obtenu" = "$attendu" ] || echec "pour « $* » : attendu
$attendu
obtenu
$obtenu"
}

mkdir -p "$travail/ici/sous" "$travail/maison"
touch "$travail/ici/voisin.sct"
ici=$travail/ici

# No file: the settings folder, made with its "secteurs" folder.
lancer "$ici" "$travail/maison/veltaro" --
[ -d "$travail/maison/veltaro/secteurs" ] || echec "~/veltaro/secteurs n'est pas créé"
lancer "$ici" "$travail/reglages" VELTARO_DOSSIER="$travail/reglages" --
[ -d "$travail/reglages/secteurs" ] || echec "VELTARO_DOSSIER/secteurs n'est pas créé"

# Relative files become absolute ("." and ".." resolved), absolute ones and
# options stay, an option's value stays unless it names a file; a missing
# file too is named from the folder the command was typed in.
lancer "$ici/sous" "$travail/maison/veltaro
$ici/sous/EGSS.sct" -- EGSS.sct
lancer "$ici" "$travail/maison/veltaro
$ici/mon secteur.sct
/srv/a.sct
-platform
offscreen
$ici/voisin.sct
-reverse
$ici/voisin.sct" -- "./sous/../mon secteur.sct" /srv/a.sct -platform offscreen voisin.sct -reverse voisin.sct

# Started through a link elsewhere in the PATH, it still finds the program
# installed beside its own file; VELTARO_PROGRAMME names another one.
mkdir -p "$travail/local/bin"
ln -s "$usr/bin/veltaro" "$travail/local/bin/veltaro"
rm -f "$travail/temoin"
(cd "$ici" && HOME="$travail/maison" "$travail/local/bin/veltaro" voisin.sct)
[ "$(cat "$travail/temoin")" = "$travail/maison/veltaro
$ici/voisin.sct" ] || echec "lancé par un lien : $(cat "$travail/temoin")"
rm "$usr/lib/veltaro/veltaro"
lancer "$ici" "$travail/maison/veltaro" VELTARO_PROGRAMME="$travail/autre_programme" --
echo "installation vérifiée"

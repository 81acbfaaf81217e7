#!/bin/sh
# installation.sh CMAKE BUILD VERSION
# Installs the build into a temporary prefix and checks what lands where; then
# moves that install elsewhere and runs quorisel-list from it, directly and
# through a symbolic link, to see it find its translations and the modules of
# the desktop's address book.
set -eu
cmake=$1
construction=$2
version=$3

tmp=$(mktemp -d "${TMPDIR:-/tmp}/quorisel-installation.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
echec() {
    echo "FAIL: $*" >&2
    exit 1
}

"$cmake" --install "$construction" --prefix "$tmp/usr" >/dev/null
cd "$tmp/usr"

for f in bin/quorisel bin/quorisel-list; do
    [ -f "$f" ] && [ -x "$f" ] || echec "$f is not an installed program"
done
ls lib*/quorisel/libquorisel_eds.so lib*/quorisel/libquorisel_eds_bus.so >/dev/null 2>&1 ||
    echec "the address book's modules are not in lib/quorisel"
for f in share/quorisel/resources/Bop.wav share/quorisel/resources/Zoum.wav \
    share/quorisel/resources/pictures/IconApp.svg \
    share/quorisel/resources/pictures/Tarn_Logo_Lm.svg \
    share/quorisel/resources/pictures/Tarn_Logo_Dm.svg \
    share/quorisel/translations/quorisel_en.qm share/quorisel/translations/quorisel_nl.qm \
    share/applications/fr.sarnik.Quorisel.desktop \
    share/metainfo/fr.sarnik.Quorisel.metainfo.xml \
    share/icons/hicolor/scalable/apps/fr.sarnik.Quorisel.svg \
    share/icons/hicolor/128x128/apps/fr.sarnik.Quorisel.png \
    share/man/man1/quorisel-list.1.gz share/man/man1/quorisel.1.gz \
    share/doc/quorisel/copyright share/doc/quorisel/changelog.gz \
    share/doc/quorisel-eds/copyright share/doc/quorisel-eds/changelog.gz; do
    [ -s "$f" ] || echec "$f is missing or empty"
    [ ! -x "$f" ] || echec "$f should not be executable"
done

# The desktop entry starts the installed program and names the installed icon.
grep -qx 'Exec=quorisel' share/applications/fr.sarnik.Quorisel.desktop || echec "Exec is not quorisel"
grep -qx 'Icon=fr.sarnik.Quorisel' share/applications/fr.sarnik.Quorisel.desktop || echec "Icon"
grep -q "<release version=\"$version\"" share/metainfo/fr.sarnik.Quorisel.metainfo.xml ||
    echec "the metadata's release is not $version"

# A PNG of 128 by 128: its IHDR width and height, big-endian, at bytes 16 to 23.
taille=$(od -An -tx1 -j16 -N8 share/icons/hicolor/128x128/apps/fr.sarnik.Quorisel.png | tr -d ' \n')
[ "$taille" = 0000008000000080 ] || echec "the PNG icon is not 128x128: $taille"
gzip -dc share/man/man1/quorisel-list.1.gz | grep -q '^\.TH QUORISEL-LIST 1' || echec "manual page"
gzip -dc share/man/man1/quorisel.1.gz | grep -q '^\.TH QUORISEL 1' || echec "quorisel's manual page"
# The check mark of the pages: itself in UTF-8, a "v" on an ASCII terminal.
if command -v groff >/dev/null; then
    for page in quorisel quorisel-list; do
        for appareil in utf8:✓ ascii:v; do
            texte=$(gzip -dc "share/man/man1/$page.1.gz" | groff -man -ww -T"${appareil%%:*}" 2>&1) ||
                echec "groff failed on $page.1"
            avertis=$(gzip -dc "share/man/man1/$page.1.gz" | groff -man -ww -T"${appareil%%:*}" 2>&1 >/dev/null)
            [ -z "$avertis" ] || echec "$page.1 on ${appareil%%:*}: $avertis"
            printf '%s' "$texte" | grep -q "marked *${appareil#*:}" ||
                echec "$page.1 on ${appareil%%:*} does not show the mark ${appareil#*:}"
        done
    done
fi

mv "$tmp/usr" "$tmp/ailleurs"
ln -s "$tmp/ailleurs/bin/quorisel-list" "$tmp/lien"
for programme in "$tmp/ailleurs/bin/quorisel-list" "$tmp/lien"; do
    sortie=$("$programme" --version)
    [ "$sortie" = "quorisel-list $version" ] || echec "$programme --version printed: $sortie"
    for langue in en_US:" : Events from " nl_NL:" : Gebeurtenissen van " fr_FR:" : Événements du "; do
        sortie=$(LANG=${langue%%:*}.UTF-8 LC_ALL= LANGUAGE= "$programme" --no-prefs \
            --today 2026-12-12 --format rows)
        case $sortie in
        *"${langue#*:}"*) ;;
        *) echec "$programme in ${langue%%:*} printed: $sortie" ;;
        esac
    done
    # Its module found, the desktop's address book is sought on the bus.
    erreurs=$("$programme" --no-prefs --today 2026-12-12 --contacts system 2>&1 >/dev/null)
    case $erreurs in
    *"could not be reached"*) ;;
    *) echec "$programme --contacts system said: $erreurs" ;;
    esac
done
echo "installation: ok"

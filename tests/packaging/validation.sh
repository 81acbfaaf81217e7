#!/bin/sh
# validation.sh DESKTOP_ENTRY METAINFO
# Checks the desktop entry and the AppStream metadata with the desktop's own
# validators; skipped (77) when neither is installed.
set -eu
valide=0
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$1"
    valide=1
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$2"
    valide=1
fi
[ "$valide" = 1 ] || exit 77

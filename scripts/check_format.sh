#!/bin/sh
# The format check (make test): every C++ file git tracks is as clang-format
# writes it. `make format` rewrites them; `--fix` here does the same.
set -eu
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "format check: clang-format is missing (scripts/install-deps)"; exit 1; }
# The files git tracks; outside a clone, those of the source folders.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    fichiers=$(git ls-files '*.cpp' '*.h')
else
    fichiers=$(find about app bench cli common engine fuzz l10n prefs run tests ui update -name '*.cpp' -o -name '*.h' | sort)
fi
if [ "${1:-}" = --fix ]; then
    # shellcheck disable=SC2086
    clang-format -i $fichiers
    exit 0
fi
# shellcheck disable=SC2086
if ! clang-format --dry-run -Werror $fichiers 2>/tmp/quorisel-format.$$; then
    grep -o '^[^:]*\.\(cpp\|h\)' /tmp/quorisel-format.$$ | sort -u | sed 's/^/not formatted: /'
    rm -f /tmp/quorisel-format.$$
    echo "format check: run make format"
    exit 1
fi
rm -f /tmp/quorisel-format.$$
echo "format check: $(echo "$fichiers" | wc -l) files formatted"

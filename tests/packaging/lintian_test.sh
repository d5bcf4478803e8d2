#!/usr/bin/env bash
# Runs lintian, Debian's package checker, on everything packaging/build-deb.sh made: the source
# package, the game's package and its debug package, and the .changes that lists them all. An
# error or a warning fails.
#   lintian_test.sh DEB_DIR
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
changes=$(ls "$1"/marvolet_*.changes)
dsc=$(ls "$1"/marvolet_*.dsc)
debs=("$1"/marvolet_*.deb "$1"/marvolet-dbgsym_*.deb)
# A .changes of a binary-only build would leave the source package out unseen.
listed=$(sed -n '/^Files:/,/^[^ ]/s/^ [0-9a-f]* [0-9]* [^ ]* [^ ]* //p' "$changes")
for f in "$dsc" "${debs[@]}"; do
    grep -qxF "$(basename "$f")" <<< "$listed" || fail "$(basename "$changes") does not list $(basename "$f")"
done
lintian --fail-on error,warning --display-info --tag-display-limit 0 "$dsc" "${debs[@]}" "$changes"
echo "lintian: no error and no warning on $(basename "$dsc"), $(basename -a "${debs[@]}" | paste -sd ' ') and $(basename "$changes")"

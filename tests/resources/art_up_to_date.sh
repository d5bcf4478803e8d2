#!/usr/bin/env bash
# The committed pictures are exactly what the generator draws, so that anyone who changes the
# generator can redraw them and nobody edits a picture by hand.
#   art_up_to_date.sh ARTGEN ART_FOLDER
set -euo pipefail
artgen=$1
art=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
QT_QPA_PLATFORM=offscreen "$artgen" "$out"
status=0
for f in "$art"/*.png; do
    name=$(basename "$f")
    if [ ! -f "$out/$name" ]; then
        echo "the generator no longer draws $name"; status=1
    elif ! cmp -s "$f" "$out/$name"; then
        echo "$name differs from what the generator draws (run ./build.sh art)"; status=1
    fi
done
for f in "$out"/*.png; do
    [ -f "$art/$(basename "$f")" ] || { echo "$(basename "$f") is drawn but not committed (run ./build.sh art)"; status=1; }
done
[ "$status" = 0 ] && echo "all $(ls "$art"/*.png | wc -l) pictures match the generator"
exit "$status"

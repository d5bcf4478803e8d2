#!/usr/bin/env bash
# The committed pictures are exactly what the generator draws from its own code and the
# catalogues' words, so that anyone who changes the generator or a picture's word can redraw
# them and nobody edits a picture by hand.
#   art_up_to_date.sh ARTGEN ART_FOLDER CATALOGUE_FOLDER
set -euo pipefail
artgen=$1
art=$2
catalogues=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# Which language keeps which English picture, and why.
QT_QPA_PLATFORM=offscreen "$artgen" "$out" "$catalogues"
status=0
committed=$(cd "$art" && find . -name '*.png' | sort)
drawn=$(cd "$out" && find . -name '*.png' | sort)
for name in $committed; do
    if [ ! -f "$out/$name" ]; then
        echo "the generator no longer draws ${name#./}"; status=1
    elif ! cmp -s "$art/$name" "$out/$name"; then
        echo "${name#./} differs from what the generator draws (run ./build.sh art)"; status=1
    fi
done
for name in $drawn; do
    [ -f "$art/$name" ] || { echo "${name#./} is drawn but not committed (run ./build.sh art)"; status=1; }
done
[ "$status" = 0 ] && echo "all $(echo "$committed" | wc -l) pictures match the generator"
exit "$status"

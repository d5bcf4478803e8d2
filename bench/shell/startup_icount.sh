#!/usr/bin/env bash
# Counts the instructions the game and the floor program run from exec until their window has been
# visible for 1.5 s, under callgrind on a private Xvfb: a start-up figure that does not drift with
# the machine's load. Each is counted in the C locale and in German, and of the game's the share
# that reading and installing its catalogues takes.
#   startup_icount.sh GAME_BINARY FLOOR_BINARY
set -euo pipefail
game=$(realpath "$1")
floor=$(realpath "$2")
work=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2> /dev/null
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3> "$work/display" > /dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display") QT_QPA_PLATFORM=xcb

# count NAME TITLE LANG BINARY: runs BINARY under callgrind with LANG until a window titled TITLE
# shows, and leaves its profile in $work/NAME.
count() {
    local name=$1 title=$2 lang=$3 binary=$4 pid
    mkdir -p "$work/run-$name"
    (cd "$work/run-$name" && LANG=$lang LC_ALL= LANGUAGE= exec valgrind --tool=callgrind \
        --callgrind-out-file="$work/$name.%p" "$binary" > /dev/null 2>&1) &
    pid=$!
    for _ in $(seq 600); do
        xdotool search --onlyvisible --name "$title" > /dev/null 2>&1 && break
        sleep 0.1
    done
    sleep 1.5
    callgrind_control --dump=shown "$pid" > /dev/null 2>&1 || true
    sleep 1
    kill -KILL "$pid" 2> /dev/null || true
    wait "$pid" 2> /dev/null || true
    # The dump made while the window was up.
    echo "$work/$name.$pid.1" > "$work/$name.file"
}

summary() { grep -h '^summary:' "$(cat "$work/$1.file")" | awk '{print $2}'; }

# The instructions spent inside the functions whose names match PATTERN, the callees included.
inclusive() {
    callgrind_annotate --inclusive=yes --threshold=100 "$(cat "$work/$1.file")" 2> /dev/null |
        awk -v pattern="$2" '$0 ~ pattern { gsub(/,/, "", $1); total += $1 } END { print total + 0 }'
}

for locale in C.UTF-8 de_DE.UTF-8; do
    tag=${locale%%.*}
    tag=${tag,,}
    count "game_$tag" '^Marvolet$' "$locale" "$game"
    count "floor_$tag" '^Floor$' "$locale" "$floor"
    g=$(summary "game_$tag")
    f=$(summary "floor_$tag")
    echo "startup_instructions_$tag $g instructions"
    echo "startup_floor_instructions_$tag $f instructions"
    echo "startup_instruction_ratio_$tag $(awk -v g="$g" -v f="$f" 'BEGIN { printf "%.3f", g / f }') x"
    c=$(inclusive "game_$tag" 'TCatalogues::(TCatalogues|Install)\(')
    echo "startup_catalogue_share_$tag $(awk -v c="$c" -v g="$g" 'BEGIN { printf "%.2f", 100 * c / g }') %"
done

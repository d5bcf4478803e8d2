#!/usr/bin/env bash
# The desktop launcher, with the game replaced by a stub that notes the folder it was started in:
# one row per case, each with a home, a start folder and a data folder of its own, checking where
# the game starts, what became of ~/Halls.dat and whether the launcher said why it did not use the
# data folder. Rows that mount a small file system or give a folder to another user need root:
# they run only when asked for, and are skipped, with the reason, without root.
#   launcher_test.sh LAUNCHER_SOURCE [plain|root]   the rows that need nothing (the default), or root
set -euo pipefail
work=$(mktemp -d)
mounted=()
cleanup() {
    local m
    for m in "${mounted[@]}"; do
        umount "$m" 2> /dev/null || umount -l "$m" 2> /dev/null || true
    done
    rm -rf --one-file-system "$work"
}
trap cleanup EXIT
failures=0
fail() {
    echo "FAIL: $row_name: $*" >&2
    failures=$((failures + 1))
}

stub=$work/game
cat > "$stub" << 'END'
#!/bin/sh
pwd > "$STARTED_IN"
END
chmod +x "$stub"
launcher=$work/launcher
sed "s|@MARVOLET_GAME@|'$stub'|" "$1" > "$launcher"
chmod +x "$launcher"

# Each arrangement sets home, xdg (the value of XDG_DATA_HOME, unset when "-") and folder, the data
# folder the launcher is meant to use; it starts from a fresh case folder with home and start in it.
# The tables are "home table" in ~/Halls.dat and "data table" in the data folder's Halls.dat.
xdg_unset() { folder=$home/.local/share/marvolet; }
xdg_empty() { xdg=""; folder=$home/.local/share/marvolet; }
xdg_relative() { xdg=data; folder=$home/.local/share/marvolet; }
xdg_absolute() { xdg=$case/data; folder=$xdg/marvolet; }
xdg_hostile() {
    xdg="$case/a b/\$(touch $work/pwned)/\`touch $work/pwned\`/;*'\"/-rf"
    folder=$xdg/marvolet
}
home_table() {
    xdg_absolute
    printf 'home table' > "$home/Halls.dat"
}
both_tables() {
    home_table
    mkdir -p "$folder"
    printf 'data table' > "$folder/Halls.dat"
}
home_link() {
    xdg_absolute
    mkdir "$home/saves"
    printf 'linked table' > "$home/saves/Halls.dat"
    ln -s saves/Halls.dat "$home/Halls.dat"
}
# The data folder on a file system with no room left: the copy cannot be written.
full_data() {
    home_table
    mkdir "$xdg"
    mount -t tmpfs -o size=64k,mode=700 marvolet-full "$xdg"
    mounted+=("$xdg")
    mkdir -m 700 "$folder"
    dd if=/dev/zero of="$folder/filler" bs=4096 2> /dev/null || true
}
data_is_file() {
    home_table
    printf 'a file' > "$xdg"
}
foreign_data() {
    home_table
    mkdir -p -m 700 "$folder"
    chown nobody "$folder"
}
group_writable() {
    home_table
    mkdir -p "$folder"
    chmod 770 "$folder"
}
others_writable() {
    home_table
    mkdir -p "$folder"
    chmod 702 "$folder"
}
home_missing() {
    home=$case/no-home
    xdg_unset
}
home_relative() {
    home=relative
    xdg_unset
}

# What else a row checks afterwards.
folders_private() {
    local f
    for f in "$home/.local" "$home/.local/share" "$folder"; do
        [ "$(stat -c %a "$f")" = 700 ] || fail "$f is not private to the player"
    done
}
relative_not_made() { [ ! -e "$start/data" ] || fail "a relative XDG_DATA_HOME was made"; }
no_command_ran() { [ ! -e "$work/pwned" ] || fail "XDG_DATA_HOME ran a command"; }
home_not_made() { [ ! -e "$home" ] || fail "the missing home folder was made"; }
start_not_written() { [ -z "$(ls -A "$start")" ] || fail "the start folder holds $(ls -A "$start")"; }

content() { cat "$1" 2> /dev/null || echo "<none>"; }

# The table of the data folder and of the home folder afterwards, by the hall column:
#   none    no hall of fame was there, and the launcher made none
#   moved   the home table is in the data folder, a file of its own, and gone from home
#   linked  the data folder links to the file ~/Halls.dat linked to, and the home link is gone
#   kept    both folders hold what they held before
check_hall() {
    local new=$folder/Halls.dat old=$home/Halls.dat
    case $1 in
        none)
            [ ! -e "$new" ] && [ ! -L "$new" ] || fail "the data folder holds a Halls.dat"
            ;;
        moved)
            [ ! -L "$new" ] || fail "the moved table is a link"
            [ "$(content "$new")" = "home table" ] || fail "the data folder holds $(content "$new")"
            [ ! -e "$old" ] || fail "~/Halls.dat stayed"
            ;;
        linked)
            [ -L "$new" ] || fail "the link was not moved as a link"
            [ "$(readlink -f "$new")" = "$home/saves/Halls.dat" ] || fail "the moved link reaches $(readlink -f "$new")"
            [ ! -L "$old" ] || fail "the link stayed in the home folder"
            ;;
        kept)
            [ "$(content "$new")" = "$data_table" ] || fail "the data folder holds $(content "$new"), not $data_table"
            [ -f "$old" ] && [ ! -L "$old" ] || fail "~/Halls.dat is no longer a file"
            [ "$(content "$old")" = "home table" ] || fail "~/Halls.dat holds $(content "$old")"
            ;;
    esac
    if [ -d "$folder" ]; then
        local left
        left=$(find "$folder" -mindepth 1 -maxdepth 1 -name '.Halls.dat.*')
        [ -z "$left" ] || fail "the copy was left behind: $left"
    fi
}

#   case                              | needs                                   | arrange         | started in | hall   | stderr | also
rows=(
    "no XDG_DATA_HOME                 | -                                       | xdg_unset       | folder     | none   | quiet  | folders_private"
    "empty XDG_DATA_HOME, as unset    | -                                       | xdg_empty       | folder     | none   | quiet  | -"
    "relative XDG_DATA_HOME, as unset | -                                       | xdg_relative    | folder     | none   | quiet  | relative_not_made"
    "absolute XDG_DATA_HOME           | -                                       | xdg_absolute    | folder     | none   | quiet  | -"
    "hostile XDG_DATA_HOME, a name    | -                                       | xdg_hostile     | folder     | none   | quiet  | no_command_ran"
    "~/Halls.dat moves                | -                                       | home_table      | folder     | moved  | quiet  | -"
    "data folder has a Halls.dat      | -                                       | both_tables     | folder     | kept   | quiet  | -"
    "linked ~/Halls.dat stays a link  | -                                       | home_link       | folder     | linked | quiet  | -"
    "full file system                 | root, to mount a small tmpfs            | full_data       | home       | kept   | says   | -"
    "data folder cannot be made       | -                                       | data_is_file    | home       | kept   | says   | -"
    "data folder of another owner     | root, to give a folder to another user  | foreign_data    | home       | kept   | says   | -"
    "group-writable data folder       | -                                       | group_writable  | home       | kept   | says   | -"
    "others-writable data folder      | -                                       | others_writable | home       | kept   | says   | -"
    "home folder missing              | -                                       | home_missing    | start      | none   | quiet  | home_not_made"
    "relative home                    | -                                       | home_relative   | start      | none   | quiet  | start_not_written"
)

kind=${2:-plain}
number=0
for row in "${rows[@]}"; do
    IFS='|' read -r row_name needs arrange started hall stderr also <<< "$row"
    read -r row_name <<< "$row_name"  # trims
    for column in needs arrange started hall stderr also; do
        read -r "${column?}" <<< "${!column}"
    done
    if { [ "$needs" = - ] && [ "$kind" = root ]; } || { [ "$needs" != - ] && [ "$kind" != root ]; }; then
        continue
    fi
    if [ "$needs" != - ] && [ "$(id -u)" -ne 0 ]; then
        echo "SKIP: $row_name: needs $needs"
        continue
    fi
    number=$((number + 1))
    case=$work/case$number
    home=$case/home
    start=$case/start
    mkdir -p "$home" "$start"
    xdg=-
    "$arrange"
    data_table=$(content "$folder/Halls.dat")

    environment=(HOME="$home" STARTED_IN="$case/started-in")
    unset=(-u XDG_DATA_HOME)
    if [ "$xdg" != - ]; then
        environment+=(XDG_DATA_HOME="$xdg")
        unset=()
    fi
    status=0
    (cd "$start" && env "${unset[@]}" "${environment[@]}" "$launcher") 2> "$case/stderr" || status=$?
    [ "$status" = 0 ] || fail "the launcher ended with status $status"
    expected=${!started}
    [ "$(content "$case/started-in")" = "$expected" ] \
        || fail "the game started in $(content "$case/started-in"), not in $expected"
    check_hall "$hall"
    said=$(cat "$case/stderr")
    case $stderr in
        quiet) [ -z "$said" ] || fail "the launcher said: $said" ;;
        says) grep -q "^marvolet: .*$home" <<< "$said" || fail "the launcher did not say where the game keeps its file: $said" ;;
    esac
    [ "$also" = - ] || "$also"
    echo "ok: $row_name"
    [ -z "$said" ] || sed 's/^/    /' <<< "$said"
done

[ "$failures" = 0 ] || { echo "$failures failures" >&2; exit 1; }
echo "launcher: $number cases passed"

#!/bin/sh
# Starts the game for the desktop menu. The game keeps its hall of fame,
# Halls.dat, in its working folder; started from here that folder is the
# player's data folder for the game, $XDG_DATA_HOME/marvolet (by default
# ~/.local/share/marvolet), made on the first start. A Halls.dat that earlier
# packages kept in the home folder is moved there once, when the data folder
# has none. Whatever goes wrong, the game still starts: in the home folder,
# where earlier packages kept the file, or where the launcher was started
# when there is no home folder.
set -u

# The game, by the full path it is installed at.
game=@MARVOLET_GAME@

say() {
    echo "marvolet: $*" >&2
}

# Starts the game in the home folder, or where the launcher was started when
# the home folder cannot be entered.
start_in_home() {
    cd -- "$HOME" 2> /dev/null || cd -- "$started" 2> /dev/null || cd /
    exec "$game" "$@"
}

# Moves ~/Halls.dat into the working folder, the data folder, so that at
# every moment one of the two names holds the whole file: the copy is made
# under a temporary name, synced, and renamed only when whole; the old file
# goes last. Fails, leaving the old file alone and nothing new behind, when
# a step before the old file's removal fails.
move_old_table() {
    if [ -L "$old" ]; then
        # A link keeps pointing at the same file from its new folder. A link
        # is made whole or not at all, so it needs no temporary name.
        target=$(readlink -f -- "$old") && ln -s -- "$target" Halls.dat || return 1
    else
        copy=$(mktemp -p . .Halls.dat.XXXXXX) || return 1
        if ! cp -p -- "$old" "$copy" || ! sync -- "$copy" || ! mv -n -T -- "$copy" Halls.dat; then
            rm -f -- "$copy"
            return 1
        fi
        # mv -n leaves the copy where another start made Halls.dat meanwhile:
        # that file stays, and so does the old one.
        if [ -e "$copy" ]; then
            rm -f -- "$copy"
            return 0
        fi
    fi
    # The new name is on the disk before the old one goes.
    if ! sync -- .; then
        rm -f -- Halls.dat
        return 1
    fi
    rm -f -- "$old" || say "cannot remove $old, which is now a stale copy"
}

started=$(pwd)

# Without a home folder there is no data folder to speak of: the game runs
# where it was started.
case ${HOME:-} in
    /*) [ -d "$HOME" ] || exec "$game" "$@" ;;
    *) exec "$game" "$@" ;;
esac

# XDG counts a relative or empty base directory as unset.
data=${XDG_DATA_HOME:-}
case $data in
    /*) ;;
    *) data=$HOME/.local/share ;;
esac
folder=$data/marvolet

# XDG wants the folders made for a base directory private to the player.
if ! (umask 077 && mkdir -p -- "$folder") 2> /dev/null || ! cd -- "$folder" 2> /dev/null; then
    say "cannot make or enter $folder; the hall of fame stays in $HOME"
    start_in_home "$@"
fi

# Another user who owns the folder, or may write in it, could put their own
# file or link in place of the hall of fame. The folder entered is checked,
# not its name, which could have been swapped meanwhile.
if ! owner=$(stat -c %u .) || ! mode=$(stat -c %a .); then
    say "cannot read who owns $folder; the hall of fame stays in $HOME"
    start_in_home "$@"
fi
if [ "$owner" != "$(id -u)" ]; then
    say "$folder belongs to another user; the hall of fame stays in $HOME"
    start_in_home "$@"
fi
if [ $((0$mode & 022)) -ne 0 ]; then
    say "others may write in $folder; the hall of fame stays in $HOME"
    start_in_home "$@"
fi

old=$HOME/Halls.dat
if [ -f "$old" ] && [ ! -e Halls.dat ] && [ ! -L Halls.dat ] && ! move_old_table; then
    say "cannot move $old into $folder; the game keeps it in $HOME"
    start_in_home "$@"
fi

exec "$game" "$@"

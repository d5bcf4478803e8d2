#!/bin/sh
# Starts the game for the desktop menu. The game keeps its hall of fame,
# Halls.dat, in its working folder; started from here that folder is the
# player's data folder for the game, $XDG_DATA_HOME/marvolet (by default
# ~/.local/share/marvolet), made on the first start. A Halls.dat that earlier
# packages kept in the home folder is moved there once, when the data folder
# has none.
set -u

# The game, by the full path it is installed at.
game=@MARVOLET_GAME@

# Without an absolute home there is no data folder to speak of: the game runs
# where it was started.
case ${HOME:-} in
    /*) ;;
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
if ! (umask 077 && mkdir -p -- "$folder") || ! cd -- "$folder"; then
    # The game still runs, with its hall of fame where earlier packages kept it.
    cd -- "$HOME" || exit 1
    exec "$game" "$@"
fi

old=$HOME/Halls.dat
if [ -f "$old" ] && [ ! -e Halls.dat ] && [ ! -L Halls.dat ]; then
    if [ -L "$old" ]; then
        # A link keeps pointing at the same file from its new folder.
        target=$(readlink -f -- "$old") && ln -s -- "$target" Halls.dat && rm -f -- "$old"
    else
        mv -n -- "$old" Halls.dat
    fi
fi

exec "$game" "$@"

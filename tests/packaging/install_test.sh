#!/usr/bin/env bash
# Installs the built game into a temporary root and checks that every file is where a desktop
# expects it, that the metadata validates, and that the installed program starts and ends cleanly.
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$1
root=$(mktemp -d)
work=$(mktemp -d)
pid=
# Whatever ends the script, the game it started does not outlive it.
cleanup() {
    if [ -n "$pid" ]; then
        kill -9 "$pid" 2> /dev/null || true
        wait "$pid" 2> /dev/null || true
    fi
    rm -rf "$root" "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$root" cmake --install "$build" --prefix /usr > /dev/null

expected=(
    usr/bin/marvolet
    usr/share/applications/marvolet.desktop
    usr/share/metainfo/org.marvolet.Marvolet.metainfo.xml
    usr/share/man/man6/marvolet.6
)
for size in 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/marvolet.png")
done
for f in "${expected[@]}"; do
    [ -f "$root/$f" ] || fail "$f is not installed"
done
[ -x "$root/usr/bin/marvolet" ] || fail "usr/bin/marvolet is not executable"

desktop-file-validate "$root/usr/share/applications/marvolet.desktop" || fail "desktop entry does not validate"
grep -qx 'Categories=Game;LogicGame;' "$root/usr/share/applications/marvolet.desktop" || fail "desktop entry categories"
grep -q 'Exec=sh -c "cd && exec marvolet"' "$root/usr/share/applications/marvolet.desktop" \
    || fail "desktop entry does not start the game in the home folder"
if command -v appstreamcli > /dev/null; then
    appstreamcli validate --no-net "$root/usr/share/metainfo/org.marvolet.Marvolet.metainfo.xml" \
        || fail "metainfo does not validate"
fi
head -n 1 "$root/usr/share/man/man6/marvolet.6" | grep -q '^\.TH MARVOLET 6' || fail "man page header"

# The installed program: it starts, creates its hall of fame in the working directory, and
# ends with status 0 when the session asks it to (SIGTERM).
cd "$work"
QT_QPA_PLATFORM=offscreen "$root/usr/bin/marvolet" &
pid=$!
for _ in $(seq 1 200); do
    [ -f Halls.dat ] && break
    sleep 0.05
done
[ -f Halls.dat ] || fail "the installed program did not create Halls.dat"
[ "$(stat -c %s Halls.dat)" = 690 ] || fail "Halls.dat is not the fresh 690-byte table"
sleep 0.3
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=
[ "$status" = 0 ] || fail "the installed program ended with status $status"
echo "install: all files in place, metadata valid, program started and ended cleanly"

#!/usr/bin/env bash
# Installs the built game into a temporary root and checks that every file is where a desktop
# expects it, that the metadata validates and gives the game one identity, that the desktop
# launcher names the installed game, and that the installed program starts on an X server under
# the class its desktop entry names, and ends cleanly. The launcher's own behaviour is
# launcher_test.sh's.
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$1
root=$(mktemp -d)
work=$(mktemp -d)
pid=
xvfb=
# Whatever ends the script, what it started does not outlive it.
cleanup() {
    local p
    for p in $pid $xvfb; do
        kill -9 "$p" 2> /dev/null || true
        wait "$p" 2> /dev/null || true
    done
    rm -rf "$root" "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$root" cmake --install "$build" --prefix /usr > /dev/null

id=org.marvolet.Marvolet
desktop=$root/usr/share/applications/$id.desktop
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
installed_launcher=$root/usr/libexec/marvolet/desktop-launcher
expected=(
    usr/bin/marvolet
    usr/libexec/marvolet/desktop-launcher
    usr/share/applications/$id.desktop
    usr/share/metainfo/$id.metainfo.xml
    usr/share/man/man6/marvolet.6
)
icon_sizes=(16 22 32 48 64 128 256 512)
for size in "${icon_sizes[@]}"; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/marvolet.png")
done
# The man page in each language of i18n/man, as man(1) looks for it under the reader's locale.
for po in "$(dirname "$0")"/../../i18n/man/*.po; do
    [ -e "$po" ] || continue
    expected+=("usr/share/man/$(basename "$po" .po)/man6/marvolet.6")
done
for f in "${expected[@]}"; do
    [ -f "$root/$f" ] || fail "$f is not installed"
done
# Each icon is a picture of the size its folder names, not another size scaled by the desktop.
for size in "${icon_sizes[@]}"; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/marvolet.png
    file -b "$icon" | grep -q "^PNG image data, $size x $size," || fail "$icon is $(file -b "$icon")"
done
[ -x "$root/usr/bin/marvolet" ] || fail "usr/bin/marvolet is not executable"
dynamic=$(readelf -dW "$root/usr/bin/marvolet")
runpath=$(grep -E '\((RUNPATH|RPATH)\)' <<< "$dynamic" || true)
[ -z "$runpath" ] || fail "the installed program has a RUNPATH: $runpath"
[ -x "$installed_launcher" ] || fail "the desktop launcher is not executable"
grep -qx "game='/usr/bin/marvolet'" "$installed_launcher" \
    || fail "the launcher does not name the installed game by its full path"

desktop-file-validate "$desktop" || fail "desktop entry does not validate"
grep -qx 'Categories=Game;LogicGame;' "$desktop" || fail "desktop entry categories"
grep -qx 'Exec="/usr/libexec/marvolet/desktop-launcher"' "$desktop" \
    || fail "desktop entry does not start the game through the installed launcher"
grep -qx 'TryExec=/usr/bin/marvolet' "$desktop" || fail "desktop entry does not name the installed game"
grep -qx 'StartupNotify=true' "$desktop" || fail "desktop entry does not ask for startup notification"
appstreamcli validate --strict --no-net "$metainfo" || fail "metainfo does not validate"
grep -qF "<id>$id</id>" "$metainfo" || fail "the AppStream component is not $id"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
    || fail "the AppStream component does not launch the desktop entry $id.desktop"
# Software centres show the metainfo's keywords and text where menus show the desktop entry's:
# the same keywords, and no file path, which means nothing in a store.
desktop_keywords=$(sed -n 's/^Keywords=//p' "$desktop" | tr ';' '\n' | sed '/^$/d')
metainfo_keywords=$(sed -n 's|.*<keyword>\(.*\)</keyword>.*|\1|p' "$metainfo")
[ "$desktop_keywords" = "$metainfo_keywords" ] \
    || fail "the metainfo's keywords ($(echo $metainfo_keywords)) are not the desktop entry's ($(echo $desktop_keywords))"
store_text=$(sed -n '/<description>/,/<\/description>/p' "$metainfo")
! grep -nE '[~$]|[[:alnum:]._-]/[[:alnum:]._-]|\.dat\b' <<< "$store_text" \
    || fail "the metainfo's store text names a file path"
for page in "$root"/usr/share/man/man6/marvolet.6 "$root"/usr/share/man/*/man6/marvolet.6; do
    [ -e "$page" ] || continue
    # po4a heads a translated page with comments; the header's title and section are the English.
    header=$(sed -n '/^\.\\"/!{p;q}' "$page")
    grep -q '^\.TH MARVOLET 6 ' <<< "$header" || fail "${page#"$root"} has no man page header"
done
# Only the game's own pages: none for a language that was not translated whole, no empty folder.
stray=$(find "$root/usr/share/man" -mindepth 1 \( -type d -empty -o -type f ! -name marvolet.6 \) -print)
[ -z "$stray" ] || fail "the man pages' folders hold more than the pages: $stray"

# An install prefix that the launcher and the entry must quote: each still names its file.
odd_root=$work/odd-root
odd_prefix="/opt/it's \"a\" \$game \`x\` 100%"
DESTDIR="$odd_root" cmake --install "$build" --prefix "$odd_prefix" > /dev/null
odd_launcher=$odd_root$odd_prefix/libexec/marvolet/desktop-launcher
sh -n "$odd_launcher" || fail "the launcher of an odd prefix is no valid shell script"
game=
eval "$(grep '^game=' "$odd_launcher")"
[ "$game" = "$odd_prefix/bin/marvolet" ] || fail "the launcher of an odd prefix names $game"
desktop-file-validate "$odd_root$odd_prefix/share/applications/$id.desktop" \
    || fail "the desktop entry of an odd prefix does not validate"

# The installed program, on an X server of its own: it starts, creates its hall of fame in
# the working directory, shows its window under the X11 class its desktop entry names, and ends
# with status 0 when the session asks it to (SIGTERM).
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$work/display" 2> /dev/null &
xvfb=$!
for _ in $(seq 1 200); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(cat "$work/display")
cd "$work"
QT_QPA_PLATFORM=xcb "$root/usr/bin/marvolet" &
pid=$!
window=
for _ in $(seq 1 200); do
    window=$(xdotool search --onlyvisible --pid "$pid" 2> /dev/null | head -n 1) || true
    [ -n "$window" ] && [ -f Halls.dat ] && break
    sleep 0.05
done
[ -f Halls.dat ] || fail "the installed program did not create Halls.dat"
[ "$(stat -c %s Halls.dat)" = 690 ] || fail "Halls.dat is not the fresh 690-byte table"
[ -n "$window" ] || fail "the installed program showed no window"
wm_class=$(xprop -id "$window" -notype WM_CLASS)
wm_class_expected="WM_CLASS = \"marvolet\", \"$(sed -n 's/^StartupWMClass=//p' "$desktop")\""
[ "$wm_class" = "$wm_class_expected" ] || fail "the window's class is $wm_class, not $wm_class_expected"
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=
[ "$status" = 0 ] || fail "the installed program ended with status $status"
echo "install: all files in place, metadata valid with one identity, the launcher names the game, program started under its class and ended cleanly"

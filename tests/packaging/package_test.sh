#!/usr/bin/env bash
# Checks the Debian packages that packaging/build-deb.sh made: what apt will see (the run-time
# libraries and the font as dependencies), every file where Debian puts it, the game's binary
# built the Debian way, its symbols in the debug package, that the package build ran every unit
# test of BUILD_DIR's suite on the binaries it made, and, as root, that apt installs the package
# and removes it cleanly.
#   package_test.sh DEB_DIR BUILD_DIR
set -euo pipefail
debs=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

deb=$(ls "$debs"/marvolet_*.deb)
dbgsym=$(ls "$debs"/marvolet-dbgsym_*.deb)

depends=$(dpkg-deb -f "$deb" Depends)
# DejaVu Sans draws the Arabic names of the hall of fame, which the game's font lacks.
for dependency in libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation2 fonts-dejavu-core; do
    grep -q "\b$dependency\b" <<< "$depends" || fail "the package does not depend on $dependency: $depends"
done
# On a Wayland session the game runs natively, not through XWayland, where the plugin is there;
# Noto CJK draws Chinese, Japanese and Korean names; Qt's catalogues word the standard boxes'
# buttons in the player's language.
recommends=$(dpkg-deb -f "$deb" Recommends)
for recommended in qt6-wayland fonts-noto-cjk qt6-translations-l10n; do
    grep -q "\b$recommended\b" <<< "$recommends" || fail "the package does not recommend $recommended: $recommends"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section"
[ "$(dpkg-deb -f "$deb" Maintainer)" = "Marvolet developers <developers@marvolet.org>" ] || fail "maintainer"

# Listings are read whole before they are searched: grep -q stops at the first match, and the
# listing tool then dies of a broken pipe, which pipefail counts as a failure.
listing=$(dpkg-deb -c "$deb")
files=$(awk '{print $6}' <<< "$listing")
for f in ./usr/games/marvolet ./usr/libexec/marvolet/desktop-launcher \
         ./usr/share/applications/org.marvolet.Marvolet.desktop \
         ./usr/share/metainfo/org.marvolet.Marvolet.metainfo.xml ./usr/share/man/man6/marvolet.6.gz \
         ./usr/share/icons/hicolor/48x48/apps/marvolet.png \
         ./usr/share/doc/marvolet/copyright ./usr/share/doc/marvolet/changelog.gz; do
    grep -qx -- "$f" <<< "$files" || fail "$f is not in the package"
done
! grep -q '^\./usr/bin/' <<< "$files" || fail "the package installs into /usr/bin"
for f in ./usr/games/marvolet ./usr/libexec/marvolet/desktop-launcher; do
    grep -q "^-rwxr-xr-x .* $f\$" <<< "$listing" || fail "$f is not executable in the package"
done

root=$work/root
dpkg-deb -x "$deb" "$root"
grep -qx "game='/usr/games/marvolet'" "$root/usr/libexec/marvolet/desktop-launcher" \
    || fail "the packaged launcher does not start the packaged game"
sh -n "$root/usr/libexec/marvolet/desktop-launcher" || fail "the packaged launcher is no valid shell script"
entry=$root/usr/share/applications/org.marvolet.Marvolet.desktop
grep -qx 'Exec="/usr/libexec/marvolet/desktop-launcher"' "$entry" \
    || fail "the packaged desktop entry does not start the packaged launcher"
grep -qx 'TryExec=/usr/games/marvolet' "$entry" || fail "the packaged desktop entry does not name the packaged game"
gzip -t "$root/usr/share/man/man6/marvolet.6.gz" || fail "the man page is not compressed"
# Each language's man page, compressed as Debian ships man pages, and the entry in every language
# of the catalogues.
for po in "$(dirname "$0")"/../../i18n/man/*.po; do
    [ -e "$po" ] || continue
    page=$root/usr/share/man/$(basename "$po" .po)/man6/marvolet.6.gz
    gzip -t "$page" || fail "${page#"$root"} is not in the package, compressed"
done
while read -r language; do
    [ -n "$language" ] || continue
    grep -q "^GenericName\[$language\]=" "$entry" || fail "the packaged desktop entry is not translated into $language"
    grep -q "<summary xml:lang=\"$language\">" "$root/usr/share/metainfo/org.marvolet.Marvolet.metainfo.xml" \
        || fail "the packaged metainfo is not translated into $language"
done < <(grep -v '^#' "$(dirname "$0")/../../i18n/desktop/LINGUAS")

# Stripped, hardened (PIE, relro, -z now), with no RUNPATH, and its symbols in the debug
# package under its build id.
game=$root/usr/games/marvolet
[ -z "$(readelf -SW "$game" | grep -E '\.(debug_info|symtab) ')" ] || fail "the packaged game is not stripped"
dynamic=$(readelf -dW "$game")
runpath=$(grep -E '\((RUNPATH|RPATH)\)' <<< "$dynamic" || true)
[ -z "$runpath" ] || fail "the packaged game has a RUNPATH: $runpath"
grep -qE '\(FLAGS\) +BIND_NOW' <<< "$dynamic" || fail "the packaged game is not linked with -z now"
grep -qE '\(FLAGS_1\) +Flags: .*\bPIE\b' <<< "$dynamic" || fail "the packaged game is not a PIE"
readelf -lW "$game" | grep -q GNU_RELRO || fail "the packaged game has no read-only relocations"
build_id=$(readelf -n "$game" | sed -n 's/.*Build ID: *//p')
[ -n "$build_id" ] || fail "the packaged game has no build id"
symbols=./usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug
grep -qx -- "$symbols" <<< "$(dpkg-deb -c "$dbgsym" | awk '{print $6}')" \
    || fail "the debug package does not hold the game's symbols $symbols"

# The unit tests ran in the package build, with Debian's flags, each of them, and passed.
log=$debs/marvolet-build.log
units=$(ctest --test-dir "$build" -N -L '^unit$' | sed -n 's/^ *Test *#[0-9]*: *//p')
[ -n "$units" ] || fail "$build has no unit tests"
ran=$(sed -n 's/^ *[0-9]*\/[0-9]* Test *#[0-9]*: \([^ ]*\) \.*  *Passed .*/\1/p' "$log" | sort)
missing=$(comm -23 <(sort <<< "$units") <(sort -u <<< "$ran"))
[ -z "$missing" ] || fail "the package build did not pass these unit tests: $(echo $missing)"
grep -q '^100% tests passed, 0 tests failed out of [1-9]' "$log" || fail "the package build's tests did not all pass"

echo "package: $(basename "$deb") depends on $depends; the package build passed $(wc -l <<< "$units") unit tests"

# The source package holds the tracked files of the checkout, no more and no fewer (but git's own
# .gitignore files, which dpkg-source leaves out), and a source package built again in a tree with
# build folders leaves them out.
dsc=$(ls "$debs"/marvolet_*.dsc)
tarball=$(ls "$debs"/marvolet_*.tar.*)
source=$(cd "$(dirname "$0")/../.." && pwd)
strip_top() { sed 's|^[^/]*/||; /\/$/d; /^$/d' | sort; }
if git -C "$source" rev-parse --is-inside-work-tree > /dev/null 2>&1; then
    tracked=$(git -C "$source" ls-files --cached --deleted | sort | uniq -u | grep -vE '(^|/)\.git[a-z]*$')
    packed=$(tar -tf "$tarball" | strip_top)
    [ "$tracked" = "$packed" ] || fail "the source package is not the tracked files: $(diff <(echo "$tracked") <(echo "$packed") | grep '^[<>]' | head -n 5 | paste -sd ' ')"
    echo "package: the source package is the tracked files"
fi
dpkg-source -x "$dsc" "$work/unpacked" > /dev/null
for folder in build build-asan build-fuzz build-release obj-x86_64-linux-gnu; do
    mkdir -p "$work/unpacked/$folder/CMakeFiles"
    touch "$work/unpacked/$folder/CMakeFiles/a.o"
done
(cd "$work/unpacked" && dpkg-source -b . > /dev/null)
leaked=$(tar -tf "$work"/marvolet_*.tar.* | strip_top | grep -E '^(build|obj-)[^/]*/' || true)
[ -z "$leaked" ] || fail "dpkg-source packs build folders: $(echo $leaked)"
echo "package: dpkg-source leaves the build folders out"

# apt on this machine: installs the package with what it depends on, and removes every file of
# it again. It needs root, and leaves a marvolet that someone installed alone.
if [ "$(id -u)" -ne 0 ]; then
    echo "package: not root, apt install and remove are left out"
    exit 0
fi
if dpkg-query -W -f='${Status}' marvolet 2>/dev/null | grep -q 'install ok installed'; then
    echo "package: marvolet is installed on this machine already, apt install and remove are left out"
    exit 0
fi
# apt reads a local file only through a path with a slash, and as the _apt user.
cp "$deb" "$work/"
chmod 755 "$work"
local_deb=$work/$(basename "$deb")
trap 'apt-get remove -y -qq --purge marvolet > /dev/null 2>&1 || true; rm -rf "$work"' EXIT
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$local_deb" > "$work/apt.log" 2>&1 \
    || { cat "$work/apt.log"; fail "apt did not install the package"; }
installed=$(dpkg -L marvolet)
[ -x /usr/games/marvolet ] || fail "apt did not install /usr/games/marvolet"
desktop-file-validate /usr/share/applications/org.marvolet.Marvolet.desktop \
    || fail "the installed desktop entry does not validate"
DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq --purge marvolet > "$work/apt.log" 2>&1 \
    || { cat "$work/apt.log"; fail "apt did not remove the package"; }
! dpkg-query -W -f='${Status}' marvolet 2>/dev/null | grep -q installed || fail "the package is still installed"
while read -r path; do
    [ -d "$path" ] || [ ! -e "$path" ] || fail "$path stayed after the package was removed"
done <<< "$installed"
echo "package: apt installed it and removed every file of it"

#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks what apt will see: the run-time
# libraries and the font as dependencies, every installed file under /usr, and a desktop entry
# that names the launcher where the package puts it.
#   package_test.sh BUILD_DIR
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" > "$out/cpack.log" 2>&1 \
    || { cat "$out/cpack.log"; fail "cpack did not make the package"; }
deb=$(ls "$out"/marvolet_*.deb)

depends=$(dpkg-deb -f "$deb" Depends)
for dependency in libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation2; do
    grep -q "\b$dependency\b" <<< "$depends" || fail "the package does not depend on $dependency: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section"

# Listings are read whole before they are searched: grep -q stops at the first match, and the
# listing tool then dies of a broken pipe, which pipefail counts as a failure.
listing=$(dpkg-deb -c "$deb")
files=$(awk '{print $6}' <<< "$listing")
for f in ./usr/bin/marvolet ./usr/libexec/marvolet/desktop-launcher ./usr/share/applications/marvolet.desktop \
         ./usr/share/metainfo/org.marvolet.Marvolet.metainfo.xml ./usr/share/man/man6/marvolet.6 \
         ./usr/share/icons/hicolor/48x48/apps/marvolet.png; do
    grep -qx -- "$f" <<< "$files" || fail "$f is not in the package"
done
grep -q '^-rwxr-xr-x .* \./usr/libexec/marvolet/desktop-launcher$' <<< "$listing" \
    || fail "the launcher is not executable in the package"
entry=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/applications/marvolet.desktop)
grep -qx 'Exec="/usr/libexec/marvolet/desktop-launcher"' <<< "$entry" \
    || fail "the packaged desktop entry does not start the packaged launcher"
echo "package: $(basename "$deb") depends on $depends"

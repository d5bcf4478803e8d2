#!/usr/bin/env bash
# Builds the Debian source and binary packages with dpkg-buildpackage from a copy of the source
# tree, which stays clean, and puts the packages, the source package's .dsc and tarball, the
# .buildinfo, the .changes and the build's log into OUT_DIR.
#   build-deb.sh OUT_DIR
set -euo pipefail
source=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
out=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# In a git checkout the sources are the tracked files, as they are now in the tree (a tracked
# file deleted in the tree stays out): a build folder or a log that a test writes meanwhile is no
# part of them. Elsewhere, as in an unpacked source package, everything but the build folders is.
mkdir "$work/marvolet"
if git -C "$source" rev-parse --is-inside-work-tree > /dev/null 2>&1; then
    git -C "$source" ls-files -z --cached --deleted \
        | sort -z | uniq -z -u \
        | tar -C "$source" --null --no-recursion -T - -cf - \
        | tar -C "$work/marvolet" -xf -
else
    tar -C "$source" --exclude=./build --exclude='./build-*' --exclude='./obj-*' -cf - . \
        | tar -C "$work/marvolet" -xf -
fi
if ! (cd "$work/marvolet" && dpkg-buildpackage -us -uc -jauto) > "$work/build.log" 2>&1; then
    cat "$work/build.log" >&2
    echo "dpkg-buildpackage failed" >&2
    exit 1
fi
rm -f "$out"/marvolet*_*.deb "$out"/marvolet_*.buildinfo "$out"/marvolet_*.changes "$out"/marvolet_*.dsc \
    "$out"/marvolet_*.tar.*
mv "$work"/*.deb "$work"/*.buildinfo "$work"/*.changes "$work"/*.dsc "$work"/marvolet_*.tar.* "$out"/
mv "$work/build.log" "$out/marvolet-build.log"

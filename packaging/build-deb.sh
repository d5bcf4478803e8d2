#!/usr/bin/env bash
# Builds the Debian packages with dpkg-buildpackage from a copy of the source tree, which
# stays clean, and puts the packages, the .buildinfo, the .changes and the build's log into
# OUT_DIR.
#   build-deb.sh OUT_DIR
set -euo pipefail
source=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
out=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Build folders, a build made in the tree and the history are no part of the sources.
mkdir "$work/marvolet"
tar -C "$source" --exclude=./.git --exclude=./build --exclude='./build-*' --exclude='./obj-*' -cf - . \
    | tar -C "$work/marvolet" -xf -
if ! (cd "$work/marvolet" && dpkg-buildpackage -b -us -uc -jauto) > "$work/build.log" 2>&1; then
    cat "$work/build.log" >&2
    echo "dpkg-buildpackage failed" >&2
    exit 1
fi
rm -f "$out"/marvolet*_*.deb "$out"/marvolet_*.buildinfo "$out"/marvolet_*.changes
mv "$work"/*.deb "$work"/*.buildinfo "$work"/*.changes "$out"/
mv "$work/build.log" "$out/marvolet-build.log"

#!/usr/bin/env bash
# Runs lintian, Debian's package checker, on everything packaging/build-deb.sh made: the game's
# package, its debug package and the .changes that lists them. An error or a warning fails.
#   lintian_test.sh DEB_DIR
set -euo pipefail
changes=$(ls "$1"/marvolet_*.changes)
lintian --fail-on error,warning --display-info --no-tag-display-limit "$changes"
echo "lintian: no error and no warning on $(basename "$changes")"

#!/bin/sh
# File modes do not bind root, so when started as root the test runs as "nobody". Where nobody
# cannot reach the test or its libraries (a build folder inside a private home, say), it is
# skipped with exit code 77 rather than failed.
#   as_nobody.sh TEST
test=$1
[ "$(id -u)" -eq 0 ] || exec "$test"
if ! setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$test" -functions > /dev/null 2>&1; then
    echo "SKIP: the user nobody cannot run $test from this folder"
    exit 77
fi
exec setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$test"

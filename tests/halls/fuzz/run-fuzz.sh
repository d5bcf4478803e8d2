#!/usr/bin/env bash
# Builds the hall of fame fuzz target with clang in its own folder and runs it
# for a bounded time on freshly generated seeds. Any crash, hang, leak or
# sanitizer report makes it fail.
#   tests/halls/fuzz/run-fuzz.sh [BUILD_FOLDER] [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/../../.."
dir=${1:-build-fuzz}
seconds=${2:-60}
jobs=$(nproc 2>/dev/null || echo 2)

log=$(mktemp)
trap 'rm -f "$log"' EXIT
# Quiet unless configuring fails; then everything cmake said is shown.
CC=clang CXX=clang++ cmake -S . -B "$dir" -DMARVOLET_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
    > "$log" 2>&1 || { cat "$log" >&2; exit 1; }
cmake --build "$dir" --parallel "$jobs" --target fuzz_halls_load halls_fuzz_seeds

fuzz="$dir/tests/halls/fuzz"
rm -rf "$fuzz/seeds"
mkdir -p "$fuzz/corpus" "$fuzz/artifacts"
"$fuzz/halls_fuzz_seeds" "$fuzz/seeds"
# Each run writes the file several times; memory-backed storage keeps that cheap.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi
"$fuzz/fuzz_halls_load" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -max_len=8192 -dict=tests/halls/fuzz/halls.dict \
    -print_final_stats=1 -artifact_prefix="$fuzz/artifacts/" "$fuzz/corpus" "$fuzz/seeds"

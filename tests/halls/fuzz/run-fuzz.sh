#!/usr/bin/env bash
# Builds the hall of fame fuzz target with clang in its own folder and fuzzes
# the loader. Any crash, hang, leak or sanitizer report makes it fail.
#   tests/halls/fuzz/run-fuzz.sh check [BUILD_FOLDER]
#       a fixed number of runs from a fixed seed, on the generated seeds only,
#       so that the same commit gives the same result every time
#   tests/halls/fuzz/run-fuzz.sh explore [BUILD_FOLDER] [SECONDS]
#       fresh seeds for as long as asked, growing the corpus kept in the build
#       folder; prints how to replay what it finds
set -euo pipefail
cd "$(dirname "$0")/../../.."
mode=${1:-}
dir=${2:-build-fuzz}
seconds=${3:-60}
case "$mode" in
    check | explore) ;;
    *)
        echo "usage: $0 check|explore [BUILD_FOLDER] [SECONDS]" >&2
        exit 2
        ;;
esac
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
mkdir -p "$fuzz/artifacts"
"$fuzz/halls_fuzz_seeds" "$fuzz/seeds"
# Each run writes the file several times; memory-backed storage keeps that cheap.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi
options=(-rss_limit_mb=2048 -timeout=10 -max_len=8192 -dict=tests/halls/fuzz/halls.dict
    -print_final_stats=1 -artifact_prefix="$fuzz/artifacts/")

if [ "$mode" = check ]; then
    corpus=$(mktemp -d)
    trap 'rm -f "$log"; rm -rf "$corpus"' EXIT
    "$fuzz/fuzz_halls_load" -seed=20261224 -runs=200000 "${options[@]}" "$corpus" "$fuzz/seeds"
    exit
fi

mkdir -p "$fuzz/corpus"
status=0
"$fuzz/fuzz_halls_load" -seed=0 -max_total_time="$seconds" "${options[@]}" "$fuzz/corpus" "$fuzz/seeds" || status=$?
found=("$fuzz"/artifacts/*)
if [ -e "${found[0]}" ]; then
    echo
    echo "Inputs that failed, in $fuzz/artifacts. To replay one:"
    echo "    $fuzz/fuzz_halls_load ARTIFACT"
    echo "Each becomes a seed in tests/halls/fuzz/halls_fuzz_seeds.cpp and a row of the loader's tests (tst_halls)."
fi
exit "$status"

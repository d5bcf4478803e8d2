#!/usr/bin/env bash
# Runs every benchmark of a Release build with benchmarks on, and ends with one line per figure:
# name, value, unit, each the median of several runs.
#   bench/run.sh BUILD_DIR
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

summary=()
for b in "$build"/bench/*/bench_*; do
    [ -f "$b" ] && [ -x "$b" ] || continue
    name=$(basename "$b")
    QT_QPA_PLATFORM=offscreen "$b" --benchmark_repetitions=7 --benchmark_report_aggregates_only=true \
        --benchmark_out="$out/$name.csv" --benchmark_out_format=csv
    # CSV rows: "name_median",iterations,real_time,cpu_time,time_unit,...
    while IFS= read -r line; do
        summary+=("$line")
    done < <(awk -F, '$1 ~ /_median"$/ { gsub(/"/, "", $1); sub(/_median$/, "", $1); print $1, $3, $5 }' \
        "$out/$name.csv")
done

# Start-up is measured on the installed layout, as a player gets it.
stage="$out/stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr > /dev/null
"$build"/bench/shell/startup_bench "$stage/usr/bin/marvolet" "$build"/bench/shell/floor 15 \
    2> /dev/null | tee "$out/startup.txt"
# Instructions, which do not drift with the machine's load, in the C locale and in German.
bench/shell/startup_icount.sh "$stage/usr/bin/marvolet" "$build"/bench/shell/floor | tee -a "$out/startup.txt"
while IFS= read -r line; do
    summary+=("$line")
done < <(grep -E '^[a-z_]+ [0-9.]+ ' "$out/startup.txt")

echo
echo "Figures (median):"
printf '%s\n' "${summary[@]}"

#!/usr/bin/env bash
# Start-up benchmark: time from exec to the first shown window, and peak RSS,
# of build/bin/vexio, of the same 91-key window shown by the Qt host, and of
# the same window in plain Qt. Runs interleaved under xvfb-run.
#
#   bench/startup/startup_bench.sh [RUNS]     (default 15)
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-15}
bin=build/bin
cmake --build build --target vexio startup_minimal_qt startup_host_grid startup_map_probe >/dev/null

if [ -z "${DISPLAY:-}" ] || [ -z "${VEXIO_BENCH_IN_X:-}" ]; then
    # A display number of its own: "xvfb-run -a" races with other X servers starting at once.
    exec env VEXIO_BENCH_IN_X=1 xvfb-run -n $((200 + RANDOM % 500)) -s "-screen 0 1024x768x24" "$0" "$@"
fi

# A data directory of its own, prepared by one untimed start.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home/share XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache
export XDG_RUNTIME_DIR=$home/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
programs=(vexio startup_host_grid startup_minimal_qt)
for p in "${programs[@]}"; do "$bin/startup_map_probe" "$bin/$p" >/dev/null; done

declare -A times rss
for ((i = 0; i < runs; i++)); do
    for p in "${programs[@]}"; do
        read -r ms kb < <("$bin/startup_map_probe" "$bin/$p" | sed 's/ms=//; s/rss_kb=//')
        times[$p]+="$ms"$'\n'
        rss[$p]+="$kb"$'\n'
    done
done

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
printf '%-20s %12s %14s\n' program "median ms" "median RSS MB"
declare -A med_ms med_kb
for p in "${programs[@]}"; do
    med_ms[$p]=$(printf '%s' "${times[$p]}" | sed '/^$/d' | median)
    med_kb[$p]=$(printf '%s' "${rss[$p]}" | sed '/^$/d' | median)
    printf '%-20s %12.1f %14.1f\n' "$p" "${med_ms[$p]}" "$(echo "${med_kb[$p]} / 1024" | bc -l)"
done
base=startup_minimal_qt
for p in vexio startup_host_grid; do
    printf '%s vs plain Qt: %.2fx time, %+.1f MB RSS\n' "$p" \
        "$(echo "${med_ms[$p]} / ${med_ms[$base]}" | bc -l)" \
        "$(echo "(${med_kb[$p]} - ${med_kb[$base]}) / 1024" | bc -l)"
done

#!/usr/bin/env bash
# Starts the real game in a scene on a display of its own and prints its time to the first picture, the cores
# that it uses while it sits there and its peak memory, beside a bare window that only clears and presents at
# 60 Hz, measured in the same run. Each figure is the median of three.
#
#   tools/window_cost.sh [WIDTH HEIGHT [LABEL EXPERIENCE SCENE]...]
#
# BIN names another folder of programs, and OTHER_BIN a build to measure beside it, in the same run, for a row of
# its own (its bare window is the same). Without scenes it measures the title, the play room with four babies, the diaper change and the kitchen.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/drive_common.sh

bin=${BIN:-build/${PRESET:-release}/bin}
width=${1:-1280}
height=${2:-720}
shift $(($# >= 2 ? 2 : $#))
scenes=("$@")
((${#scenes[@]})) || scenes=(title 0 3.Home play-room 30 05.Lobby diaper 0 102Diaper kitchen 0 101Eating)
settle=${SETTLE:-4}
span=${SPAN:-10}
display=:${DISPLAY_NUMBER:-$((90 + RANDOM % 100))}
work=$(mktemp -d)

Xvfb "$display" -screen 0 "$((width + 64))x$((height + 64))x24" -nolisten tcp 2> /dev/null &
xvfb=$!
trap 'kill $xvfb 2> /dev/null; rm -rf "$work"' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo > /dev/null 2>&1 && break; sleep 0.1; done

# ticks PID: the processor time that the process has used, in clock ticks.
ticks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}

# sit PID: the cores that the process uses over the span, once it has settled.
sit() {
    sleep "$settle"
    local before after
    before=$(ticks "$1")
    sleep "$span"
    after=$(ticks "$1")
    awk -v t="$((after - before))" -v hz="$(getconf CLK_TCK)" -v s="$span" 'BEGIN { printf "%.2f", t / hz / s }'
}

peak_mb() {
    awk '/VmHWM/ { printf "%.0f", $2 / 1024 }' "/proc/$1/status"
}

stop() {
    kill "$1" 2> /dev/null || true
    wait "$1" 2> /dev/null || true
}

median() {
    sort -g | sed -n 2p
}

# bare: the cores of the bare window.
bare() {
    "$bin/tendra-window-probe" bare "$width" "$height" &
    local pid=$! cores
    cores=$(sit $pid)
    stop $pid
    echo "$cores"
}

# game EXPERIENCE SCENE [BIN]: the first picture in ms, the cores and the peak memory in MB, on one line.
game() {
    local program=${3:-$bin}/tendra
    rm -rf "$work/data"
    save_game "$work/data" "$1"
    "$bin/tendra-window-probe" first-picture Tendra > "$work/first" &
    local probe=$!
    "$program" --set language=english --data-dir "$work/data" --size "${width}x$height" \
        --scene "$2" > /dev/null 2>&1 &
    local pid=$! cores
    wait $probe || true
    cores=$(sit $pid)
    echo "$(cat "$work/first") $cores $(peak_mb $pid)"
    stop $pid
}

# row LABEL BARE_CORES GAME_LINE...: the medians of the game's lines.
row() {
    local label=$1 bare_cores=$2 first cores peak ratio
    shift 2
    first=$(printf '%s\n' "$@" | cut -d' ' -f1 | median)
    cores=$(printf '%s\n' "$@" | cut -d' ' -f2 | median)
    peak=$(printf '%s\n' "$@" | cut -d' ' -f3 | median)
    ratio=$(awk -v g="$cores" -v b="$bare_cores" 'BEGIN { printf "%.1f", (b > 0 ? g / b : 0) }')
    printf '%-16s %10s %8s %18s %8s\n' "$label" "$first" "$cores" "$ratio (bare $bare_cores)" "$peak"
}

echo "${width}x${height}, load $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-16s %10s %8s %18s %8s\n' scene first_ms cores 'x bare' peak_mb
for ((i = 0; i < ${#scenes[@]}; i += 3)); do
    games=() others=() bares=()
    for _ in 1 2 3; do
        games+=("$(game "${scenes[i + 1]}" "${scenes[i + 2]}")")
        [ -z "${OTHER_BIN:-}" ] || others+=("$(game "${scenes[i + 1]}" "${scenes[i + 2]}" "$OTHER_BIN")")
        bares+=("$(bare)")
    done
    bare_cores=$(printf '%s\n' "${bares[@]}" | median)
    row "${scenes[i]}" "$bare_cores" "${games[@]}"
    [ -z "${OTHER_BIN:-}" ] || row "${scenes[i]} (other)" "$bare_cores" "${others[@]}"
done
echo "load $(cut -d' ' -f1-3 /proc/loadavg)"

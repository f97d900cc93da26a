#!/usr/bin/env bash
# Starts the real game in a scene on a display of its own and prints its time to the first picture, the cores
# that it uses while it sits there and its peak memory, beside a bare window measured in the same run: one that
# clears its colour only and presents at 60 Hz, the least that a window can cost. It clears no stencil, since a
# window that shows nothing has none to clear (without a graphics card that clearing alone would double its
# cost). Each figure is the median of three.
#
#   tools/window_cost.sh [WIDTH HEIGHT [LABEL EXPERIENCE SCENE]...]
#
# Without a size it measures at 1280x720 and at 2340x1080. BIN names another folder of programs, and OTHER_BIN a
# build to measure beside it, in the same run, for a row of its own (its bare window is the same). Without
# scenes it measures the title, the play room and the reward room with four babies, and the first step of every
# activity. DISPLAY_NUMBER picks the display.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/drive_common.sh

bin=${BIN:-build/${PRESET:-release}/bin}
sizes=(1280 720 2340 1080)
if (($# >= 2)); then
    sizes=("$1" "$2")
    shift 2
fi
scenes=("$@")
((${#scenes[@]})) || scenes=(title 0 3.Home play-room 30 05.Lobby reward-room 30 06.Reward diaper 0 102Diaper
    kitchen 0 101Eating bath 0 105Bath train 0 103Train walk 0 104Walk art 0 106Art hide-and-seek 0 107Hideandseek
    bedtime 0 108Sleep)
settle=${SETTLE:-4}
span=${SPAN:-10}
display=:${DISPLAY_NUMBER:-$((90 + RANDOM % 100))}
work=$(mktemp -d)

widest=0 tallest=0
for ((i = 0; i < ${#sizes[@]}; i += 2)); do
    ((sizes[i] <= widest)) || widest=${sizes[i]}
    ((sizes[i + 1] <= tallest)) || tallest=${sizes[i + 1]}
done
Xvfb "$display" -screen 0 "$((widest + 64))x$((tallest + 64))x24" -nolisten tcp 2> /dev/null &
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
    # It is the room as it sits that is measured: the reward room's change, shown once, has been seen.
    sed -i 's/^{/{"RewardChange": 1, /' "$work/data/preferences.json"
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

for ((size = 0; size < ${#sizes[@]}; size += 2)); do
    width=${sizes[size]} height=${sizes[size + 1]}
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
done
echo "load $(cut -d' ' -f1-3 /proc/loadavg)"

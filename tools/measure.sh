#!/usr/bin/env bash
# Prints what every scene costs at 1280x720, and fails if one is over the budget. Run it on a quiet machine.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/drive_common.sh

drive=build/release/bin/tendra-drive
fields=(update_ms_p99 frame_ms_p95 screens_p95 screens_untouched_p95 draw_calls_max load_ms_max peak_mb)
# The screens shaded a frame, drawn exactly and as the window draws them, are shown for comparison; they have no
# budget ("-").
budget=(1 12 - - 30 200 190)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

row() {
    printf '%-36s %14s %14s %14s %14s %14s %14s %14s\n' "$@"
}

# run EXPERIENCE SCENE: the driver, drawing every frame, with the commands on standard input.
run() {
    rm -rf "$work/data"
    save_game "$work/data" "$1"
    $drive --render --set language=english --data-dir "$work/data" --scene "$2" | grep '"event":"stats"'
}

# measure LABEL EXPERIENCE SCENE COMMANDS. A figure over the budget is marked with "!".
measure() {
    local stats values=() i
    stats=$(printf '%b\nstats\n' "$4" | run "$2" "$3")
    for i in "${!fields[@]}"; do
        values[i]=$(number "${fields[i]}" <<< "$stats")
        [ "${budget[i]}" = - ] || awk "BEGIN { exit !(${values[i]} <= ${budget[i]}) }" || { values[i]+='!'; status=1; }
    done
    row "$3 $1" "${values[@]}"
}

row scene "${fields[@]}"
row budget "${budget[@]}"
measure '' 0 1.Logo 'play'
measure '' 0 2.Splash 'play'
measure '' 0 3.Home 'wait 10\nback\nwait 2\nback\nwait 1\nplay'
measure '' 0 04.Intro 'play'
for scene in 05.Lobby 06.Reward; do
    measure 'one baby' 3 $scene 'monkey 15\nplay'
    measure 'four babies' 30 $scene 'monkey 15\nplay'
done
measure '' 0 102Diaper 'play'
for route in wreath doll-rabbit-pink; do measure "$route" 0 106Art "play $route"; done
for route in "${eating_routes[@]}"; do measure "$route" 0 101Eating "play $route"; done
measure '' 0 107Hideandseek 'play'
for route in tidy clumsy bombs; do measure "$route" 0 108Sleep "play $route"; done
for route in paint fishing; do measure "$route" 0 105Bath "play $route"; done
for route in neat clumsy bitten wardrobe; do measure "$route" 0 104Walk "play $route"; done
for route in crank+crane crane+lever boost; do measure "$route" 0 103Train "play $route"; done

# Entering by a tap on the activity and leaving by the back key earns nothing, so every visit is alike.
echo
# The visits keep to the budget of a single scene, though a change of scene holds some of both for a moment.
echo 'peak_mb over each ten of 50 visits from the play room to an activity:'
peaks=()
for peak in $(repeat 5 "$(repeat 10 'play tap\nwait 1\nback\nwait 4')\nstats" | run 2 05.Lobby | number peak_mb); do
    awk "BEGIN { exit !($peak <= ${budget[6]}) }" || { peak+='!'; status=1; }
    peaks+=("$peak")
done
echo "${peaks[*]}"
exit $status

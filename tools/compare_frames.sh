#!/usr/bin/env bash
# Films every scene at the same moments with two builds of the driver and compares the frames, to show that a
# change to drawing leaves the pictures as they were.
#
#   tools/compare_frames.sh BEFORE_BIN [AFTER_BIN]
#
# BEFORE_BIN is the bin folder of the other build (with its share folder beside it); AFTER_BIN defaults to
# this build's. A frame passes when no more than 0.1 % of its pixels differ by more than a few levels, which
# is what rounding along the edges of pictures gives. Frames and differences are kept in $OUT (a temporary
# folder by default).
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/drive_common.sh

two_builds "$@"
interval=${INTERVAL:-0.5}
status=0

# film BIN FOLDER EXPERIENCE SCENE COMMANDS: every frame drawn, as the game draws them, one saved each interval.
film() {
    rm -rf "$2" "$2.data"
    save_game "$2.data" "$3"
    printf 'film %s %s\n%b\n' "$2" "$interval" "$5" |
        "$1/tendra-drive" --render --seed 3 --baby 1 --set language=english --data-dir "$2.data" --scene "$4" \
            > /dev/null || true
}

# check LABEL EXPERIENCE SCENE COMMANDS
check() {
    local name=${1// /-} frames=0 differing=0 worst=0 file pixels changed
    film "$before" "$out/$name.before" "$2" "$3" "$4" &
    film "$after" "$out/$name.after" "$2" "$3" "$4"
    wait
    for file in "$out/$name.before"/*.png; do
        frames=$((frames + 1))
        if [ ! -f "$out/$name.after/${file##*/}" ]; then
            differing=$((differing + 1))
            continue
        fi
        pixels=$(identify -format '%[fx:w*h]' "$file")
        changed=$(compare -metric AE -fuzz 2% "$file" "$out/$name.after/${file##*/}" null: 2>&1 || true)
        changed=${changed%% *}
        # A frame that cannot be read differs.
        [[ $changed =~ ^[0-9]+$ ]] || changed=$pixels
        ((changed <= worst)) || worst=$changed
        if ((changed * 1000 > pixels)); then
            differing=$((differing + 1))
            compare -fuzz 2% "$file" "$out/$name.after/${file##*/}" "$out/$name.${file##*/}" 2> /dev/null || true
        fi
    done
    local after_frames
    after_frames=$(find "$out/$name.after" -name '*.png' | wc -l)
    ((after_frames == frames)) || differing=$((differing + 1))
    printf '%-28s %6d frames %6d differ %8d pixels at most\n' "$1" "$frames" "$differing" "$worst"
    ((differing == 0)) || status=1
}

check title 0 3.Home 'wait 8\nplay'
check intro 0 04.Intro 'play'
check 'play room' 30 05.Lobby 'wait 6\nplay'
check 'reward room' 30 06.Reward 'wait 6\nplay'
check eating 0 101Eating 'play milk'
check diaper 0 102Diaper 'play'
check train 0 103Train 'play crank+crane'
check walk 0 104Walk 'play neat'
check bath 0 105Bath 'play paint'
check art 0 106Art 'play wreath'
check hide-and-seek 0 107Hideandseek 'play'
check sleep 0 108Sleep 'play tidy'
echo "frames in $out"
exit $status

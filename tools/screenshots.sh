#!/usr/bin/env bash
# Films every scene and step with the driver and makes the pictures of docs/screenshots: all_scenes.jpg, frames of
# each step of every scene in the order that a child meets them; a strip of each character's main animations; and
# the README's pictures. tools/screenshots.sh [FOLDER] writes them there instead. Needs ImageMagick.
# SIZE=WxH films every scene in a window of that size and makes only its sheet, named after the screen's shape:
# SIZE=1024x768 makes all_scenes_4x3.jpg and SIZE=2340x1080 all_scenes_13x6.jpg.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/drive_common.sh

out=${1:-docs/screenshots}
drive=build/release/bin/tendra-drive
rig=build/release/bin/tendra-rig
size=${SIZE:-1280x720}
[[ $size =~ ^([0-9]+)x([0-9]+)$ ]] || { echo "SIZE=$size is not WxH" >&2; exit 2; }
width=${BASH_REMATCH[1]} height=${BASH_REMATCH[2]}
# shape: the screen's sides in their lowest terms, such as 4x3.
shape() {
    local a=$1 b=$2 t
    while ((b)); do t=$((a % b)) a=$b b=$t; done
    echo "$(($1 / a))x$(($2 / a))"
}
shape=$(shape "$width" "$height")
# FRAMES=FOLDER keeps the films there (those of another SIZE in a folder of their shape), and films again only the
# journeys that are not there yet.
if [ -n "${FRAMES:-}" ]; then
    work=$FRAMES
    [ "$shape" = 16x9 ] || work=$FRAMES/$shape
    mkdir -p "$work"
else
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
fi
mkdir -p "$out"

# film NAME EXPERIENCE BABY SCENE COMMANDS: a frame every quarter second in $work/NAME/, the events in
# $work/NAME.json.
film() {
    local data=$work/$1.data
    mkdir -p "$work/$1" "$data"
    [ "$2" = new ] || save_game "$data" "$2"
    printf "film %s 0.25\n$5\n" "$work/$1" |
        nice $drive --seed 7 --baby "$3" --size "$size" --set language=english --data-dir "$data" --scene "$4" \
            >"$work/$1.json" ||
        echo "$1 did not end well; its frames are used all the same" >&2
}
export -f film save_game babies_at gifts_at
export work drive size
journeys | while read -r name experience baby scene commands; do
    [ -f "$work/$name.json" ] || printf '%s\0' "film $name $experience $baby $scene '$commands'"
done | xargs -0 -r -P 6 -n 1 bash -c

# pick NAME: "FRAME KEY" for each frame to show. A step is shown two seconds in (or halfway, if it is shorter), and
# a long one also at every further four seconds, up to sixteen frames, so that a stop in the runner shows. A scene is shown by its steps, or else like a
# step. A step met again (a second meal, a return to the play room) is left out.
pick() {
    {
        sed -nE 's/^\{"t":([0-9.]+),"event":"(scene|step)","name":"([^"]*)".*/\1 \2 \3/p' "$work/$1.json"
        ls "$work/$1" | tail -1 | sed -E 's/^0*([0-9]+)\.png$/\1 end end/' | awk '{ print $1 / 60, $2, $3 }'
    } | awk -v name="$1" '
    function show(t0, t1, key, last,   d, n, i) {
        d = t1 - t0
        # A scene that was only entered as the journey ended.
        if (last && key ~ /\/[0-9]+\.[A-Za-z]+$/ && d < 3) return
        n = d > 6 ? int((d - 2) / 4) + 1 : 1
        if (n > 16) n = 16
        for (i = 0; i < n; i++) printf "%d %s %d\n", int((t0 + (d > 4 ? 2 + 4 * i : d / 2)) * 60), key, int(t0 * 60)
    }
    {
        if (NR > 1 && !(kind == "scene" && $2 == "step" && $1 - t < 0.1))
            show(t, $1, (kind == "scene" ? name : scene) "/" label, $2 == "end")
        if ($2 == "scene") scene = $3
        t = $1; kind = $2; label = $3
    }'
}

: >"$work/sheet.txt"
declare -A seen
while read -r name _; do
    while read -r at key visit; do
        [ "${seen[$key]:-$name $visit}" = "$name $visit" ] || continue
        seen[$key]="$name $visit"
        frame=$(ls "$work/$name" | awk -v f="$(printf '%06d.png' "$at")" '$0 <= f { last = $0 } END { print last }')
        echo "$work/$name/$frame $key" >>"$work/sheet.txt"
    done < <(pick "$name")
done < <(journeys)

# jpeg PICTURE JPEG QUALITY [OPTIONS]
jpeg() {
    convert "$1" "${@:4}" -strip -interlace Plane -sampling-factor 4:2:0 -quality "$3" "$2"
}

# The sheet: ten to a row, each with its step's name, in the screen's shape: as high as at 16:9 (216x122), or as
# large as one there where the screen is wider. Each frame is made small as it is read, so that large ones do not all
# stand in memory at once.
tile_height=$(awk -v w="$width" -v h="$height" 'BEGIN { print w * 9 <= h * 16 ? 122 : int(sqrt(216 * 122 * h / w)) }')
tile=$((tile_height * width / height))x$tile_height
labelled=()
while read -r file key; do labelled+=(-label "${key#*/}" "$file[$tile]"); done <"$work/sheet.txt"
montage "${labelled[@]}" -tile 10x -geometry "$tile+2+2" -font /usr/share/fonts/truetype/noto/NotoSans-Regular.ttf \
    -pointsize 10 -background white "$work/sheet.png"
if [ "$shape" != 16x9 ]; then
    jpeg "$work/sheet.png" "$out/all_scenes_$shape.jpg" 62
    exit 0
fi
jpeg "$work/sheet.png" "$out/all_scenes.jpg" 62

# The README's pictures: a name and the step's frame (its first, or the Nth).
while read -r picture key n; do
    file=$(grep -F " $key" "$work/sheet.txt" | sed -n "${n:-1}p" | cut -d' ' -f1)
    [ -n "$file" ] || { echo "no frame of $key for $picture" >&2; exit 1; }
    jpeg "$file" "$out/$picture.jpg" 80 -resize 960x540
done <<'EOF'
title a-start/3.Home
play_room b-lobby/05.Lobby
reward_room b-lobby/06.Reward 4
diaper 102Diaper/DiaperTissue
cooking 101Eating/Eating0302Carrot
feeding 101Eating/Eating0405Bottle
bath 105Bath/Bath01ShowerBall
art 106Art/Art05Deco 4
walk 104Walk/Walk03Bubble
train 103Train/TrainStage03 4
hide 107Hideandseek/HideStage02 7
sleep 108Sleep/SleepStage02 4
EOF

# The characters' strips: a row for each main animation.
for skin in tumo mipa dano zuo; do
    $rig cast/baby idle crawl toddle wave clap laugh cry drink sleep --skin $skin --frames 6 --zoom 0.32 \
        --out "$work/$skin.png"
    jpeg "$work/$skin.png" "$out/baby_$skin.jpg" 70
done
$rig cast/vovud idle walk wave talk point clap laugh hold_mipa --frames 6 --zoom 0.27 --out "$work/vovud.png"
jpeg "$work/vovud.png" "$out/vovud.jpg" 70

#!/usr/bin/env bash
# Measures the sound as a person hears it, by its integrated loudness (gated, as broadcasters measure it).
# First every baked clip alone, as the game plays it: fails on a clip more than 1 LU from its channel's loudness
# (narration in every language), a tune that falls below -55 dBFS for 50 ms anywhere (its seam too), a loop whose
# seam has a gap or clicks, an effect softer than the music, a clip that clips, or speech less than 12 LU above
# its scene's music. Then the journeys through every scene, recorded by the driver as the device would play them:
# fails where the music jumps by more than 3 LU from one scene to the next, or where a spoken line stands less
# than 12 LU above whatever plays under it.
# tools/measure_mix.sh [LANGUAGE]: the language whose clips are listed one by one, english by default.
# JOURNEYS=0 measures the clips only; WORK=DIR keeps the recordings there.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/drive_common.sh

share=build/release/share/tendra
bake=build/release/bin/tendra-bake
drive=build/release/bin/tendra-drive
first=${1:-english}
if [ -n "${WORK:-}" ]; then
    work=$WORK
    mkdir -p "$work"
else
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
fi
failed=0

# clips LANGUAGE: the clips, with that language's speech.
clips() {
    local pack=$work/pack-$1
    rm -rf "$pack"
    unzip -q "$share/packs/$1.zip" -d "$pack"
    "$bake" mix "$share" "$pack" >"$work/clips-$1.txt" || echo "$1" >>"$work/failed"
}
export -f clips
export work share bake
rm -f "$work/failed"
for pack in "$share"/packs/*.zip; do basename "$pack" .zip; done | xargs -P 6 -I{} bash -c 'clips {}'
cat "$work/clips-$first.txt"
echo
echo "narration by language (LUFS):"
for report in "$work"/clips-*.txt; do
    language=$(basename "$report" .txt)
    awk -v language="${language#clips-}" '$3 == "Narration" {
        n++; if (n == 1 || $5 < low) low = $5; if (n == 1 || $5 > high) high = $5 }
        END { printf "%-12s %3d lines, %6.1f to %6.1f\n", language, n, low, high }' "$report"
    # Of another language, only the faults that the first does not have: those of its speech.
    [ "$language" = "clips-$first" ] ||
        grep '^fault' "$report" | grep -vxFf <(grep '^fault' "$work/clips-$first.txt") |
        sed "s/^fault: /fault: ${language#clips-}: /" || true
done
[ ! -s "$work/failed" ] || failed=1

[ "${JOURNEYS:-1}" = 0 ] && exit $failed

# journey NAME EXPERIENCE BABY SCENE COMMANDS: its recording in $work/NAME.wav, its events in $work/NAME.json.
journey() {
    local data=$work/$1.data
    mkdir -p "$data"
    [ "$2" = new ] || save_game "$data" "$2"
    printf "$5\nwait 12\n" |
        nice "$drive" --seed 7 --baby "$3" --set language=english --data-dir "$data" --scene "$4" \
            --record-sound "$work/$1.wav" >"$work/$1.json" ||
        echo "$1 did not end well; its recording is measured all the same" >&2
}
export -f journey save_game babies_at gifts_at
export drive
# The journeys of the screenshots, and a while in the title, which the start of the game passes through.
sound_journeys() {
    journeys
    echo 'p-title new 0 3.Home wait 10\nplay'
}
sound_journeys | while read -r name experience baby scene commands; do
    printf '%s\0' "journey $name $experience $baby $scene '$commands'"
done | xargs -0 -r -P 6 -n 1 bash -c
echo
sound_journeys | while read -r name _; do
    echo "journey $name"
    "$bake" journey "$work/$name.wav" "$work/$name.json" || echo "$name" >>"$work/failed"
done
[ ! -s "$work/failed" ] || failed=1
exit $failed

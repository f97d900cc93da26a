#!/usr/bin/env bash
# Plays every route of every scene, and each activity's child, with two builds of the driver and compares what
# happens: the scenes, steps and sounds, in order and at the same moments. It shows that a change to the code's
# shape left the game as it was.
#
#   tools/compare_routes.sh BEFORE_BIN [AFTER_BIN]
#
# BEFORE_BIN is the bin folder of the other build (with its share folder beside it); AFTER_BIN defaults to this
# build's. The logs are kept in $OUT (a temporary folder by default), and the differences of a route in
# ROUTE.diff there.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/drive_common.sh

two_builds "$@"

# events BIN NAME SCENE ROUTE: what the route does, a line each, into $out/NAME.
events() {
    local experience=0
    [[ $3 != 05* && $3 != 06* ]] || experience=30
    rm -rf "$out/$2.data"
    save_game "$out/$2.data" $experience
    printf 'play %s\n' "$4" |
        timeout 600 "$1/tendra-drive" --seed 3 --baby 1 --set language=english --data-dir "$out/$2.data" \
            --scene "$3" 2>&1 | grep -E '"event":"(scene|step|sound|missing|quit)"' > "$out/$2" || true
    rm -rf "$out/$2.data"
}

# compare SCENE ROUTE
compare() {
    local name=$1-${2:-default}
    name=${name//[:+]/-}
    events "$before" "$name.before" "$1" "$2" &
    events "$after" "$name.after" "$1" "$2"
    wait
    if [ ! -s "$out/$name.before" ]; then
        echo "$1 ${2:-(default)}: nothing happened before"
        return 1
    fi
    if diff "$out/$name.before" "$out/$name.after" > "$out/$name.diff"; then
        printf 'same    %-16s %-24s %5d events\n' "$1" "${2:-(default)}" "$(wc -l < "$out/$name.before")"
        rm "$out/$name.diff"
    else
        printf 'DIFFER  %-16s %-24s see %s\n' "$1" "${2:-(default)}" "$out/$name.diff"
        return 1
    fi
}

cases() {
    routes | grep -v ' -$'
    printf '%s child\n' 101Eating 102Diaper 103Train 104Walk 105Bath 106Art 107Hideandseek 108Sleep
}

failed="$out/failed"
: > "$failed"
while read -r scene route; do
    while (($(jobs -r | wc -l) >= ${JOBS:-$(($(nproc) / 4 + 1))})); do wait -n || true; done
    { compare "$scene" "$route" || echo "$scene $route" >> "$failed"; } &
done < <(cases)
wait
echo "logs in $out"
if [ -s "$failed" ]; then
    echo "$(wc -l < "$failed") routes differ"
    exit 1
fi

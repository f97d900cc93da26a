#!/usr/bin/env bash
# The long runs, on the sanitized build: tools/soak.sh [SEEDS [KILLS]].
# For every scene, route and seed, a monkey mashes (and now and then resizes the window, or storms the back key)
# and the player must then finish. After that, journeys are
# killed at random moments, and must lose nothing that they had saved. Half of each is played offline. A failure
# prints how to repeat it.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/drive_common.sh

seeds=${1:-50}
kills=${2:-200}
drive=build/${PRESET:-sanitize}/bin/tendra-drive
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
touch "$work/failed"

# eating_start ROUTE SEED: a place along that meal, so that the monkey gets to every step.
eating_start() {
    local places fruits=0 bit=1 fruit
    for fruit in apple banana avocado lemon; do
        [[ $1 != *$fruit* ]] || fruits=$((fruits + bit))
        bit=$((bit * 2))
    done
    case $1 in
        milk) places=(0 '1 0' '1 1' '1 2' '1 3' '1 4' '1 5' '6 0') ;;
        baby-food) places=({7,8,9,10,6}' 0 1' '8 '{1,2}' 1' '9 1 1' '10 '{2,4}' 1') ;;
        *) places=('2 0 2' {3,4,5,6}" 0 2 $fruits") ;;
    esac
    echo "${places[$2 % ${#places[@]}]}"
}

# art_start ROUTE SEED: a step of the wreath or of the route's doll, so that the monkey gets to every one.
art_start() {
    local places animal=0 fabric=0 names=(bear dog rabbit) colours=(blue brown pink yellow) i
    for i in 0 1 2; do [[ $1 != *-${names[i]}-* ]] || animal=$i; done
    for i in 0 1 2 3; do [[ $1 != *-${colours[i]} ]] || fabric=$i; done
    case $1 in
        wreath) places=('1 0' '1 1' '1 2' '2 0' '2 1' '2 2' '2 3' '2 4') ;;
        *) places=({'3 '{0,1,2,3,4},'4 '{0,1,2}}" $animal $fabric") ;;
    esac
    echo "${places[$2 % ${#places[@]}]}"
}

# walk_places SEED: a stage, or a step of the care stage, of the walk.
walk_places() {
    local places=(0 1 '2 0' '2 2' '2 3' '2 5' 3)
    echo "${places[$1 % ${#places[@]}]}"
}

# network NUMBER: whether the game takes the network to be there; an odd number plays offline.
network() {
    if (($1 % 2)); then echo false; else echo true; fi
}

# mash SEED SCENE [ROUTE]. The seed also chooses the baby, the screen, the network and how far the game has come.
mash() {
    local seed=$1 scene=$2 route=${3:-} sizes=(1280x720 1024x768 2340x1080) levels=(3 4 9 17 30) seconds=60
    local data=$work/$scene-$route-$seed exp=${levels[$1 % 5]}
    local options=(--set language=english --scene "$scene" --seed "$seed" --size "${sizes[seed % 3]}"
        --set "network_reachable=$(network "$seed")") before=''
    case $scene in
        101*) options+=(--baby $((seed % 4)) --set "eating_start=$(eating_start "$route" "$seed")") ;;
        102*) options+=(--baby $((seed % 4))) ;;
        106*) options+=(--baby $((seed % 4)) --set "art_start=$(art_start "$route" "$seed")") ;;
        # The monkey comes in at a stage or a step of the walk that the seed picks.
        104*) options+=(--baby $((seed % 4)) --set "walk_start=$(walk_places "$seed")") ;;
        103*) options+=(--baby $((seed % 4))) ;;
        # The monkey comes in somewhere along the chase, with or without the lesson.
        107*) options+=(--baby $((seed % 4))) before="wait $((seed * 23 % 120))\n" ;;
        # Bedtime begins at the bedside or at the star fishing, and then with or without the lesson.
        108*) options+=(--baby $((seed % 4)) --set "sleep_start=$((seed / 2 % 2))") ;;
        # The monkey comes in at the start of a stage, or somewhere along it.
        105*)
            local starts=('0 0' '0 4' '1 0' '2 0' '3 0')
            options+=(--baby $((seed % 4)) --set "bath_start=${starts[seed % 5]}") before="wait $((seed * 13 % 40))\n"
            ;;
        05* | 06*) seconds=120 ;;
    esac
    save_game "$data" "$exp"
    [[ $scene != 107* || $((seed % 2)) = 0 ]] || sed -i 's/^{/{"HideStage02": 1, /' "$data/preferences.json"
    [[ $scene != 108* || $((seed % 2)) = 0 ]] || sed -i 's/^{/{"SleepStage02": 1, /' "$data/preferences.json"
    [[ $scene != 105* || $((seed % 2)) = 0 ]] || sed -i 's/^{/{"Bath03Stage": 1, /' "$data/preferences.json"
    [[ $scene != 104* || $((seed % 2)) = 0 ]] || sed -i 's/^{/{"Walk01Stage04": 1, /' "$data/preferences.json"
    local status=0
    # One seed in four also storms the back key and turns the screen half way.
    local half=$((seconds / 2)) storm=''
    ((seed % 4)) || storm=$(printf 'back\nwait 0.05\nback\nback\nwait 0.3\nresize 720 1280 0.2\nback\nresize %s\n' "${sizes[seed % 3]/x/ }")
    local finish="play $route"
    [ "$route" != - ] || finish=''
    printf "${before}monkey %s\n%s\nmonkey %s\n%s\n" $half "$storm" $half "$finish" |
        $drive "${options[@]}" --data-dir "$data" &> "$data/log" || status=$?
    # A monkey may finish the scene by itself, and the next one has other routes.
    if [ $status = 2 ] && grep -q 'has no route' "$data/log"; then status=0; fi
    if [ $status != 0 ] || grep -q '"level":"error"' "$data/log"; then
        echo "FAILED at experience $exp: monkey $seconds, play $route: ${options[*]}" | tee -a "$work/failed"
        grep -m 3 -E '"error"|"missing"|fatal|ERROR|runtime error' "$data/log" || true
    fi
    rm -rf "$data"
}

# progress FOLDER: the experience, babies and gifts in its saved game.
progress() {
    local key value
    for key in ExpData BabyLock RewardCount; do
        value=$(number $key < "$1/preferences.json")
        printf '%s ' "${value:-0}"
    done
    echo
}

# kill_journeys NUMBER COUNT: plays on from the play room, is killed, and comes back, COUNT times.
kill_journeys() {
    local data=$work/journey-$1 i exp=30 babies gifts before saved
    local game=("$drive" --set language=english --data-dir "$data" --scene 05.Lobby)
    RANDOM=$1
    for ((i = 0; i < $2; i++)); do
        if ((exp == 30)); then rm -rf "$data" && mkdir "$data" && exp=0; fi
        before=$exp
        (yes play | timeout -s KILL "$((RANDOM % 8)).$((RANDOM % 90 + 10))" "${game[@]}" --seed $RANDOM \
            --set "network_reachable=$(network "$i")") &> "$data/log" || true
        [ -f "$data/preferences.json" ] || continue
        read -r saved _ < <(progress "$data")
        echo 'wait 1' | "${game[@]}" &>> "$data/log" || echo '"error"' >> "$data/log"
        read -r exp babies gifts < <(progress "$data")
        if ((saved < before || exp != saved || (babies | 1) != $(babies_at "$exp") || gifts != $(gifts_at "$exp"))) ||
            grep -E -m 3 '"error"|"missing"|damaged|fatal|ERROR' "$data/log"; then
            echo "FAILED after a kill: experience $before, $saved, $exp; babies $babies; gifts $gifts" | tee -a "$work/failed"
        fi
    done
}

# in_parallel COMMAND...: runs it once a core is free.
in_parallel() {
    while (($(jobs -r | wc -l) >= $(nproc))); do wait -n; done
    "$@" &
}

for ((seed = 1; seed <= seeds; seed++)); do
    while read -r scene route; do in_parallel mash $seed "$scene" "$route"; done < <(routes)
done
wait
echo "mashed: $((seeds * $(routes | wc -l))) runs, $(((seeds + 1) / 2 * $(routes | wc -l))) of them offline"

per_journey=25
for ((left = kills; left > 0; left -= per_journey)); do
    in_parallel kill_journeys $left $((left < per_journey ? left : per_journey))
done
wait
echo "killed: $kills runs"
echo "failed: $(wc -l < "$work/failed")"
[ ! -s "$work/failed" ]

# What measure.sh and soak.sh share. Sourced, from the project's root.

eating_routes=(milk baby-food apple+banana apple+avocado apple+lemon banana+avocado banana+lemon avocado+lemon)

# save_game FOLDER EXPERIENCE: a game that has come that far, with its tutorials done and no gift opened.
# Its babies wish for meals and diapers only, since it counts the other activities as often played.
save_game() {
    mkdir -p "$1"
    cat > "$1/preferences.json" <<JSON
{"introSkip": 1, "LobbyTuto0": 1, "LobbyTuto1": 1, "LobbyRewardTuto": $(($2 >= 3)),
 $(printf '"GameCount%d": 1000, ' 2 3 4 5 6 7)
 "ExpData": $2, "BabyLock": $(babies_at "$2"), "RewardCount": $(gifts_at "$2")}
JSON
}

# babies_at EXPERIENCE: the bits of the babies that it has earned.
babies_at() {
    echo $((1 | ($1 >= 5) << 2 | ($1 >= 10) << 1 | ($1 >= 15) << 3))
}

# gifts_at EXPERIENCE: how many gifts it has earned.
gifts_at() {
    local count=0 level
    for level in 3 8 13 18 20 23 25 28; do (($1 < level)) || count=$((count + 1)); done
    echo $count
}

# number NAME: that field of the JSON on standard input, a line for each time it stands there.
number() {
    sed -nE "s/.*\"$1\": ?([0-9.]+).*/\1/p"
}

# repeat COUNT TEXT
repeat() {
    local i
    for ((i = 0; i < $1; i++)); do printf '%b\n' "$2"; done
}

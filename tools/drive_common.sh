# What the scripts that drive the game share. Sourced, from the project's root.

eating_routes=(milk baby-food apple+banana apple+avocado apple+lemon banana+avocado banana+lemon avocado+lemon)

# routes: every scene with a player, a line for each of its routes ("-" for the developers' scenes, which have
# none).
routes() {
    printf '%s\n' 3.Home '04.Intro care' '04.Intro skip' 06.Reward '102Diaper clean' '102Diaper clumsy'
    printf '05.Lobby %s\n' bubble drop tap reward
    printf '101Eating %s\n' "${eating_routes[@]}"
    printf '107Hideandseek %s\n' hide crawl peek puddle halting
    printf '108Sleep %s\n' tidy clumsy bombs
    printf '105Bath %s\n' paint fishing
    printf '106Art %s\n' wreath doll doll-{bear,dog,rabbit}-{blue,brown,pink,yellow}
    printf '104Walk %s\n' neat clumsy bitten wardrobe
    printf '103Train %s\n' crank+crane crane+lever lever+crank clumsy boost
    # The developers' scenes have no player ("-"): there the monkey alone must break nothing.
    printf '%s -\n' Sample{Popup,Localize,Input,BackKey,Sound,Scene1,Scene2,Scene3,Native,Server} FocusTest{1,2} \
        TestScene ColorTest MusicTest RandomRun SmudgeTest
}

# two_builds BEFORE_BIN [AFTER_BIN]: for the scripts that compare two builds, the bin folders of each (AFTER_BIN
# defaults to this build's) and $out, where what they show is kept (a temporary folder by default).
two_builds() {
    before=$1
    after=${2:-build/release/bin}
    out=${OUT:-$(mktemp -d)}
    mkdir -p "$out"
}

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

# The journeys: a name, the experience of the saved game ("new" for an empty folder), the baby, the first scene and
# the commands, with \n between them. The start of the game runs from the logo into the play room's first lesson.
journeys() {
    cat <<'EOF'
a-start new 0 1.Logo play\nplay\nplay\nplay\nwait 4
b-lobby 30 0 05.Lobby wait 3\nplay reward\nwait 4\nplay
c-diaper 0 3 102Diaper play clean
d-milk 0 0 101Eating play milk
e-food 0 1 101Eating play baby-food
f-puree 0 2 101Eating play apple+banana
g-puree 0 2 101Eating play avocado+lemon
h-bath 0 1 105Bath play paint
i-bath 0 3 105Bath play fishing
j-art 0 0 106Art play wreath
k-art 0 2 106Art play doll-rabbit-pink
l-walk 0 3 104Walk play neat
m-train 0 1 103Train play crank+crane
n-hide 0 2 107Hideandseek play hide
o-sleep 0 3 108Sleep play tidy
EOF
}

#!/usr/bin/env bash
# tests/app/window_exit.sh GAME: the game in a real window, on a display of its own that the system picks. Asked
# to end, as the desktop asks, it ends with 0: in the sanitized build, the leak check finds nothing to report.
set -euo pipefail
game=$1
work=$(mktemp -d)
server=''
trap '[ -z "$server" ] || kill "$server" 2> /dev/null; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3> "$work/display" &> "$work/server.log" &
server=$!
for ((tries = 0; tries < 100; tries++)); do
    grep -q . "$work/display" 2> /dev/null && break
    sleep 0.1
done
export DISPLAY=:$(head -n 1 "$work/display")

"$game" --data-dir "$work/data" --scene 05.Lobby &> "$work/log" &
player=$!
if ! timeout 60 xdotool search --sync --name '^Tendra$' > /dev/null; then
    echo "no window came"
    cat "$work/log"
    exit 1
fi
sleep 2
kill -TERM "$player"
status=0
wait "$player" || status=$?
if [ "$status" != 0 ]; then
    echo "the game ended with $status"
    cat "$work/log"
    exit 1
fi

#!/usr/bin/env bash
# Fails if a layer includes one that stands on it, or if a platform library is seen outside the engine.
set -euo pipefail
cd "$(dirname "$0")/../src"

status=0
# forbid FOLDER PATTERN [ALLOWED]
forbid() {
    if grep -rnE "^#include [\"<]($2)" "$1" | grep -vE "#include \"(${3:-$^})"; then status=1; fi
}

forbid engine 'module/|shell/|framework/|play_room/|activities/|app/'
forbid module/core 'module/|framework/' module/core/
forbid framework/data 'module/|shell/|framework/' 'module/core/|framework/data/'
forbid module 'shell/|framework/|play_room/|activities/|app/'
forbid shell 'framework/|play_room/|activities/|app/'
forbid framework 'play_room/|activities/|app/'
forbid play_room 'activities/|app/'
for activity in activities/*/; do
    allowed="$activity"
    # The stroller run opens with the hide-and-seek countdown.
    [ "$activity" = activities/walk/ ] && allowed="$activity|activities/hide/countdown\\.h\""
    forbid "$activity" 'play_room/|activities/|app/' "$allowed"
done
forbid samples 'play_room/|activities/|app/'
for layer in module shell framework play_room activities samples app; do
    forbid $layer 'SDL|GL|EGL|curl/|pango/|cairo|box2d/|driver/|bake/'
done

[ $status = 0 ] || echo "These includes break the order of the layers (docs/architecture.md)." >&2
exit $status

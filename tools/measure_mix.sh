#!/usr/bin/env bash
# Measures the baked sounds as the game plays them: the peak and loudness of every clip, the seam of every loop,
# and for each scene its music beside its speech. Fails on a clip that clips, a loop with a gap or a click, speech
# less than 6 dB above its scene's music, or music that is louder in one scene than in another by more than 3 dB.
# tools/measure_mix.sh [LANGUAGE]: the speech of that language's pack, english by default.
set -euo pipefail
cd "$(dirname "$0")/.."
share=build/release/share/tendra
pack=$(mktemp -d)
trap 'rm -rf "$pack"' EXIT
unzip -q "$share/packs/${1:-english}.zip" -d "$pack"
build/release/bin/tendra-bake mix "$share" "$pack"

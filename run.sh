#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

"$root/tools/install_packages.sh"
[ -f "$root/build/release/build.ninja" ] || cmake -S "$root" --preset release
cmake --build "$root/build/release" --target tendra tendra-drive assets
exec "$root/build/release/bin/tendra" "$@"

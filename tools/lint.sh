#!/usr/bin/env bash
# Runs clang-tidy on the given sources, or on all that have changed since they last passed.
set -euo pipefail
cd "$(dirname "$0")/.."
export build=build/release

# clang cannot read the precompiled header of g++.
mkdir -p $build/lint
sed -E 's/ -Winvalid-pch| -include [^ ]*cmake_pch.hxx| -Werror//g' $build/compile_commands.json \
    > $build/lint/compile_commands.json

# A source is checked again when it or its own header has changed since it last passed. The checks look inside
# the functions, so a change elsewhere that only rebuilt it is no reason; a fresh checkout checks them all.
lint() {
    local stamp=$build/lint/$1.passed header=${1%.cpp}.h findings
    [[ $stamp -nt $1 && $stamp -nt .clang-tidy && (! -f $header || $stamp -nt $header) ]] && return
    findings=$(clang-tidy --quiet -p "$build/lint" --extra-arg=-w "$1" 2>&1) || { echo "$findings"; return 1; }
    mkdir -p "$(dirname "$stamp")" && touch "$stamp"
}
export -f lint

if [ $# -gt 0 ]; then printf '%s\n' "$@"; else find src tools -name '*.cpp'; fi |
    xargs -P "$(nproc)" -n 1 bash -c 'lint "$0"'

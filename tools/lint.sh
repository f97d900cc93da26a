#!/usr/bin/env bash
# Runs clang-tidy on the given sources, or on all that the release build has compiled since they last passed.
set -euo pipefail
cd "$(dirname "$0")/.."
export build=build/release

# clang cannot read the precompiled header of g++.
mkdir -p $build/lint
sed -E 's/ -Winvalid-pch| -include [^ ]*cmake_pch.hxx| -Werror//g' $build/compile_commands.json \
    > $build/lint/compile_commands.json

lint() {
    local stamp=$build/lint/$1.passed objects=("$build"/CMakeFiles/*.dir/"$1".o) findings
    [[ $stamp -nt ${objects[0]} && $stamp -nt .clang-tidy ]] && return
    findings=$(clang-tidy --quiet -p "$build/lint" --extra-arg=-w "$1" 2>&1) || { echo "$findings"; return 1; }
    mkdir -p "$(dirname "$stamp")" && touch "$stamp"
}
export -f lint

if [ $# -gt 0 ]; then printf '%s\n' "$@"; else find src tools -name '*.cpp'; fi |
    xargs -P "$(nproc)" -n 1 bash -c 'lint "$0"'

#!/usr/bin/env bash
# Installs what is missing, builds, checks format and lint, and runs every test, plain and sanitized.
set -euo pipefail
cd "$(dirname "$0")"

tools/install_packages.sh
find src tools tests \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 clang-format --dry-run --Werror
tools/check_layers.sh
for preset in release sanitize; do
    [ -f build/$preset/build.ninja ] || cmake --preset $preset
    cmake --build --preset $preset
done
# The lint reads only the sources, so it runs beside the tests.
tools/lint.sh &
lint=$!
trap 'kill $lint 2> /dev/null || true' EXIT
for preset in release sanitize; do
    ctest --preset $preset --parallel "$(nproc)"
done
wait $lint

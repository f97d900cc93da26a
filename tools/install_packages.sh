#!/usr/bin/env bash
# Installs whatever packages.txt lists and this machine lacks.
set -euo pipefail
cd "$(dirname "$0")/.."

installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
mapfile -t missing < <(grep -vE '^(#|$)' packages.txt | grep -vxFf <(echo "$installed") || true)
[ ${#missing[@]} -gt 0 ] || exit 0

as_root=()
[ "$(id -u)" = 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"

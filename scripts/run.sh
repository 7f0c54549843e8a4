#!/usr/bin/env bash
# Installs the dependencies, builds the game and runs it headless; extra arguments go to quintet.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target quintet
# With no arguments: a new player, in a data folder of its own, plays the campaign for six
# simulated minutes; a real player's save is never touched.
if [ $# -eq 0 ]; then
  demo="$(mktemp -d "${TMPDIR:-/tmp}/quintet-demo-XXXXXX")"
  echo "A new player in $demo plays the campaign for six simulated minutes:"
  set -- --data "$demo" --hours 0.1
fi
exec build/quintet "$@"

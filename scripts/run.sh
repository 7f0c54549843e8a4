#!/usr/bin/env bash
# Installs the dependencies, builds the game and runs it headless; extra arguments go to quintet.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target quintet
if [ $# -eq 0 ]; then set -- --minutes 10; fi
exec build/quintet "$@"

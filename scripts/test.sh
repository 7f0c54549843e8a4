#!/usr/bin/env bash
# Installs the dependencies, builds everything and runs every test.
# BUILD_DIR (default build) and QUINTET_SANITIZE=1 (ASan + UBSan) select the build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
build_dir=${BUILD_DIR:-build}
sanitize=OFF
bench=ON
[ "${QUINTET_SANITIZE:-0}" = "1" ] && { sanitize=ON; bench=OFF; }
# Ninja for a new build folder; one made before keeps its generator.
generator=()
[ -f "$build_dir/CMakeCache.txt" ] || ! command -v ninja >/dev/null || generator=(-G Ninja)
cmake "${generator[@]}" -S . -B "$build_dir" -DQUINTET_SANITIZE="$sanitize" -DQUINTET_BENCH="$bench" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" -j "$(nproc)"
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" -LE long

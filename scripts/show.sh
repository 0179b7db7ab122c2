#!/usr/bin/env bash
# Installs what is missing, builds the program (and nothing else) into build/ and starts the show.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

install_missing "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}"
cmake -S . -B build
cmake --build build --target lumora2 -j"$(nproc)"
exec build/lumora2 /s

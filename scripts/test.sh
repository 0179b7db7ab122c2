#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, then checks that the program alone
# builds with googletest and the Xlib headers hidden, as on a machine without the test packages, and
# fuzzes the text rules for a bounded number of inputs (FUZZ_RUNS, 200000 by default). Fails on the
# first failure.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

install_missing "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake -S . -B build -DLUMORA_TESTS=ON
cmake --build build -j"$(nproc)"
ctest --test-dir build -j"$(nproc)" --output-on-failure --no-tests=error

cmake -S . -B build-program --no-warn-unused-cli -DLUMORA_TESTS=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=TRUE \
  -DCMAKE_DISABLE_FIND_PACKAGE_X11=TRUE
cmake --build build-program -j"$(nproc)"
test -x build-program/lumora2 && test -f build-program/shader/dvd.fs

cmake -S tests/fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++
cmake --build build-fuzz -j"$(nproc)"
build-fuzz/fuzz_text -runs="${FUZZ_RUNS:-200000}" -seed=1 -max_len=4096

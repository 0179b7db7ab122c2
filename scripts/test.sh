#!/usr/bin/env bash
# Installs what is missing, checks that the program alone builds with the test packages hidden, builds
# everything and runs every test, then fuzzes the text rules for a bounded number of inputs (FUZZ_RUNS,
# 200000 by default). Fails on the first failure.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

install_missing "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
# The program alone first, as the show command builds it on a machine without the test packages
# (googletest and the Xlib headers hidden); then everything in the same folder, on the program's objects.
cmake -S . -B build --no-warn-unused-cli -DLUMORA_TESTS=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=TRUE -DCMAKE_DISABLE_FIND_PACKAGE_X11=TRUE
cmake --build build -j"$(nproc)"
test -x build/lumora2 && test -f build/shader/dvd.fs
cmake -S . -B build -DLUMORA_TESTS=ON -DCMAKE_DISABLE_FIND_PACKAGE_GTest=FALSE -DCMAKE_DISABLE_FIND_PACKAGE_X11=FALSE
cmake --build build -j"$(nproc)"
ctest --test-dir build -j"$(nproc)" --output-on-failure --no-tests=error

cmake -S tests/fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++
cmake --build build-fuzz -j"$(nproc)"
build-fuzz/fuzz_text -runs="${FUZZ_RUNS:-200000}" -seed=1 -max_len=4096

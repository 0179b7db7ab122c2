#!/usr/bin/env bash
# Installs what is missing, checks that the program alone builds with the tests off, builds everything
# and runs every test, then fuzzes the text rules for a bounded number of inputs (FUZZ_RUNS, 200000 by
# default). Fails on the first failure.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

install_missing "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
# The program alone first, configured as the show command does (tests off): it builds, with its shader
# beside it, without any target or package search of the tests. The test packages are installed here,
# so this cannot show that the program needs none of them. Then everything in the same folder, on the
# program's objects.
cmake -S . -B build -DLUMORA_TESTS=OFF
cmake --build build -j"$(nproc)"
test -x build/lumora2 && test -f build/shader/dvd.fs
cmake -S . -B build -DLUMORA_TESTS=ON
cmake --build build -j"$(nproc)"
ctest --test-dir build -j"$(nproc)" --output-on-failure --no-tests=error

cmake -S tests/fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++
cmake --build build-fuzz -j"$(nproc)"
build-fuzz/fuzz_text -runs="${FUZZ_RUNS:-200000}" -seed=1 -max_len=4096

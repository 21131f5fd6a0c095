#!/usr/bin/env bash
# Installs what is missing, builds the test build (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test on Qt's offscreen platform.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh --tests
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORRINDEL_SANITIZE=ON -DORRINDEL_TESTS=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0
cd build
ctest --output-on-failure -j "$(nproc)" --timeout 300

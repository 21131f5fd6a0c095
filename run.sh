#!/usr/bin/env bash
# Installs what is missing, builds the suite and starts the hub, orrindel.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DORRINDEL_TESTS=OFF
cmake --build build-release
exec build-release/bin/orrindel

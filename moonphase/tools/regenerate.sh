#!/usr/bin/env bash
# Builds the table generator and writes the moon tables' source again.
# Usage: moonphase/tools/regenerate.sh [build folder]   (default: build)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja
fi
cmake --build "$build" --target moontablegen
"$build/tools/moontablegen" "$root/moonphase/src/moontables_data.cpp"
echo "wrote moonphase/src/moontables_data.cpp"

#!/usr/bin/env bash
# Builds Tamblor Hangman and starts it with the sample word list.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHANGMAN_BUILD_TESTS=OFF -DHANGMAN_BUILD_BENCH=OFF
cmake --build build -j "$(nproc)"
exec build/bin/tamblor-hangman "$PWD/build/bin/WORDS.DAT" "$@"

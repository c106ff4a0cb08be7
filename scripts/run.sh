#!/usr/bin/env bash
# Builds Tamblor Hangman and starts it with the sample word list, or with the list
# given as argument.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# The same build folder and settings as scripts/test.sh; only the program is built here.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target tamblor-hangman
if [ $# -eq 0 ]; then
    set -- "$PWD/build/bin/WORDS.DAT"
fi
exec build/bin/tamblor-hangman "$@"

#!/usr/bin/env bash
# Builds Tamblor Hangman and starts it. At the first start the Welcome chooser offers
# the sample word list (press OK); later starts open the list of the last run. A list
# given as argument is opened instead. The list tool hangman-wordlist is built beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# The same build folder and settings as scripts/test.sh; only the program is built here.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target tamblor-hangman hangman-wordlist
exec build/bin/tamblor-hangman "$@"

#!/usr/bin/env bash
# Builds everything and runs the whole test suite: the normal build, then the same
# tests built with AddressSanitizer and UndefinedBehaviorSanitizer, then a short run
# of the fuzzers and a smoke run of the benchmarks; last, the Debian package is built,
# checked by lintian, installed on this machine, tried and removed again.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc)

echo "== build and test"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== sanitizer build and test"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHANGMAN_SANITIZE=ON -DHANGMAN_BUILD_BENCH=OFF
cmake --build build-asan -j "$jobs"
# The recordings of real speech measure sound and its timing, which the sanitizers slow
# many times over (the engine's first utterance lists some 13,000 voices); they run in the
# normal build above.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE real-speech

if [ -x fuzz/run.sh ]; then
    echo "== fuzzing"
    fuzz/run.sh
fi

echo "== Debian package"
# The unit tests have run above; the package build does not run them again.
DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" scripts/package.sh
scripts/check-package.sh build-deb/tamblor-hangman_*_"$(dpkg --print-architecture)".deb

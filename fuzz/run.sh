#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in a build folder of their own and runs each
# one briefly on the seed corpus in fuzz/corpus/. A crash, a sanitizer report or a
# broken invariant stops the run with a non-zero status; the input that caused it is
# kept in the build folder as crash-<target>-*.
#
#   FUZZ_SECONDS    time given to each target (default 60)
#   FUZZ_BUILD_DIR  build folder (default build-fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-60}"
build="${FUZZ_BUILD_DIR:-build-fuzz}"
# Each target with its seed corpus in fuzz/corpus/.
declare -A corpus=([fuzz_wordlist_reader]=reader [fuzz_wordlist_converter]=converter [fuzz_wordlist_kvtml]=kvtml
                   [fuzz_help_reader]=help [fuzz_table_import]=table)
targets=(fuzz_wordlist_reader fuzz_wordlist_converter fuzz_wordlist_kvtml fuzz_help_reader fuzz_table_import)

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DHANGMAN_BUILD_FUZZ=ON -DHANGMAN_BUILD_TESTS=OFF -DHANGMAN_BUILD_BENCH=OFF
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"

for target in "${targets[@]}"; do
    # New inputs go to a working corpus in the build folder; the seeds stay as committed.
    seeds="${corpus[$target]}"
    work="$build/fuzz/corpus-$seeds"
    mkdir -p "$work"
    echo "== $target for ${seconds}s"
    "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
        -print_final_stats=1 -artifact_prefix="$build/fuzz/crash-$seeds-" "$work" "fuzz/corpus/$seeds"
done
echo "fuzzing: ${#targets[@]} targets ran ${seconds}s each with no crash"

#!/usr/bin/env bash
# Builds the core and widget tests with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs them, then fuzzes the INI store and what start-up reads for a minute each. Any
# sanitizer report or fuzzing finding fails the run. Run by .ci/run after ./test.sh.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/setup.sh

brelvan_phase "install packages" \
    brelvan_install_missing_packages "${BRELVAN_BUILD_PACKAGES[@]}" "${BRELVAN_TEST_PACKAGES[@]}"

# Every report stops the program that made it, so a test or fuzzer cannot go on past one.
export ASAN_OPTIONS=abort_on_error=1:halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/tools/sanitize/lsan.supp:print_suppressions=0"

sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"

echo "== Core and widget tests with AddressSanitizer and UndefinedBehaviorSanitizer"
brelvan_phase "sanitizer configure" brelvan_configure build-sanitize -DCMAKE_BUILD_TYPE=Debug \
    -DBRELVAN_BUILD_TESTS=ON -DBRELVAN_BUILD_BENCHMARKS=OFF -DBRELVAN_WERROR=ON \
    "-DCMAKE_CXX_FLAGS=-O1 $sanitizers" "-DCMAKE_EXE_LINKER_FLAGS=$sanitizers"
brelvan_phase "sanitizer build" cmake --build build-sanitize \
    --target brelvan_core_tests brelvan_app_tests --parallel "$(nproc)"
# Each binary runs whole, once: under the sanitizers a process start costs a second or more,
# which ctest's one process per test would pay some five hundred times.
brelvan_phase "sanitizer tests: core" build-sanitize/tests/brelvan_core_tests --gtest_brief=1
QT_QPA_PLATFORM=offscreen QT_QPA_PLATFORMTHEME= QT_STYLE_OVERRIDE=Fusion \
    brelvan_phase "sanitizer tests: app" build-sanitize/tests/app/brelvan_app_tests --gtest_brief=1

echo "== Fuzzing, ${BRELVAN_FUZZ_SECONDS:=60} seconds per target"
fuzzing="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
CC=clang CXX=clang++ brelvan_phase "fuzzer configure" brelvan_configure build-fuzz \
    -DCMAKE_BUILD_TYPE=Debug -DBRELVAN_BUILD_TESTS=OFF -DBRELVAN_BUILD_BENCHMARKS=OFF \
    -DBRELVAN_BUILD_FUZZERS=ON -DBRELVAN_WERROR=ON \
    "-DCMAKE_CXX_FLAGS=-O1 $fuzzing" "-DCMAKE_EXE_LINKER_FLAGS=$sanitizers"
brelvan_phase "fuzzer build" cmake --build build-fuzz \
    --target brelvan_fuzz_ini_store brelvan_fuzz_startup --parallel "$(nproc)"
for target in ini_store startup; do
    # New inputs go to the build folder; the seeds in the project stay as they are.
    mkdir -p "build-fuzz/corpus/$target" "build-fuzz/findings"
    brelvan_phase "fuzz: $target" "build-fuzz/tests/fuzz/brelvan_fuzz_$target" -max_total_time="$BRELVAN_FUZZ_SECONDS" \
        -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="build-fuzz/findings/$target-" \
        "build-fuzz/corpus/$target" "tests/fuzz/corpus/$target"
done

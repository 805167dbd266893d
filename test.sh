#!/usr/bin/env bash
# Installs what is missing, builds Brelvan with its tests and runs every test; options given
# go to ctest, which then runs once with them (./test.sh -L e2e, ./test.sh -R clang_format).
# Warnings fail the build. Benchmarks are not built: no test runs them.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

brelvan_phase "install packages" \
    brelvan_install_missing_packages "${BRELVAN_BUILD_PACKAGES[@]}" "${BRELVAN_TEST_PACKAGES[@]}"
brelvan_phase "configure" brelvan_configure build-test -DCMAKE_BUILD_TYPE=Release \
    -DBRELVAN_BUILD_TESTS=ON -DBRELVAN_BUILD_BENCHMARKS=OFF -DBRELVAN_WERROR=ON
brelvan_phase "build" cmake --build build-test --parallel "$(nproc)"
cd build-test
if [ "$#" -gt 0 ]; then
    exec ctest --output-on-failure --parallel 2 "$@"
fi
# In two groups, so that each one's time shows: the unit tests, which keep both cores busy,
# then the real program's tests (sound, windows under Xvfb, installing), which wait more
# than they compute.
brelvan_phase "tests: core and app" ctest --output-on-failure --parallel 2 -L 'core|app'
brelvan_phase "tests: audio, e2e and install" ctest --output-on-failure --parallel 2 -LE 'core|app|lint'
# The lint last and alone: it keeps both cores busy, which would slow the windows under test.
brelvan_phase "lint" ctest --output-on-failure -L lint

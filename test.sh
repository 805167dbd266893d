#!/usr/bin/env bash
# Installs what is missing, builds Brelvan with its tests and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

brelvan_install_missing_packages "${BRELVAN_BUILD_PACKAGES[@]}" "${BRELVAN_TEST_PACKAGES[@]}"
brelvan_build build-test -DBRELVAN_BUILD_TESTS=ON -DBRELVAN_BUILD_BENCHMARKS=ON
cd build-test
ctest --output-on-failure --parallel 2 "$@"

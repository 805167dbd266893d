#!/usr/bin/env bash
# Installs what is missing, builds Brelvan and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

brelvan_install_missing_packages "${BRELVAN_BUILD_PACKAGES[@]}"
brelvan_build build -DBRELVAN_BUILD_TESTS=OFF -DBRELVAN_BUILD_BENCHMARKS=OFF

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Brelvan needs a graphical desktop, and no display is available here (DISPLAY is not set)." >&2
    exit 1
fi
exec build/bin/brelvan "$@"

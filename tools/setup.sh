# Shared by run.sh and test.sh: installs the Debian packages Brelvan needs and builds it.
# Sourced, not run.

# What building and playing Brelvan needs: the compilers and build tools, the libraries and
# the sound font, voice data and fonts the program uses as it runs.
BRELVAN_BUILD_PACKAGES=(
    cmake g++ make ninja-build ccache pkg-config
    qt6-base-dev qt6-multimedia-dev qt6-svg-dev libgl-dev libx11-dev
    libfluidsynth-dev fluid-soundfont-gm
    libespeak-ng-dev espeak-ng-data
    librsvg2-bin
    fonts-liberation2 fonts-dejavu-core
)

# What the tests, benchmarks and sanitizer runs need besides: the test libraries, a sound
# server and tools to record it, a private X display and tools to drive it and take pictures,
# the validators and packaging tools of the install test, and the formatter and linter the
# layout and lint checks run.
BRELVAN_TEST_PACKAGES=(
    python3
    clang libclang-rt-14-dev clang-format clang-tidy
    libgtest-dev libgmock-dev libbenchmark-dev
    pulseaudio pulseaudio-utils sox fluidsynth
    xvfb xauth xdotool imagemagick x11-utils
    desktop-file-utils appstream dpkg-dev file
)

# Installs those of the packages given that are missing.
brelvan_install_missing_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    if [ "${#missing[@]}" -eq 0 ]; then
        return 0
    fi
    if [ "$(id -u)" -ne 0 ]; then
        echo "Brelvan needs some Debian packages that are not installed. Please run:" >&2
        echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The generator an existing build folder was made with, from its cache; nothing for a new one.
brelvan_cached_generator() {
    local cache=$1/CMakeCache.txt
    if [ -f "$cache" ]; then
        sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$cache"
    fi
}

# Configures a build folder with Ninja and ccache where both are installed, which make
# rebuilds quick. A folder keeps the generator it was made with, as CMake cannot change it;
# with no cache there the default generator is used. Options after the folder go to CMake.
brelvan_configure() {
    local build_dir=$1
    shift
    local options=()
    local generator
    generator=$(brelvan_cached_generator "$build_dir")
    if command -v ninja >/dev/null && command -v ccache >/dev/null; then
        options+=(-G "${generator:-Ninja}" -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
    cmake -S . -B "$build_dir" "${options[@]}" "$@"
}

brelvan_build() {
    local build_dir=$1
    shift
    brelvan_configure "$build_dir" -DCMAKE_BUILD_TYPE=Release "$@"
    cmake --build "$build_dir" --parallel "$(nproc)"
}

# Runs one phase of a run (the command after the name) and, when BRELVAN_PHASE_LOG names a
# file, notes there how long it took and whether it passed; .ci/run prints the notes at its end.
brelvan_phase() {
    local name=$1
    shift
    local started=$SECONDS
    local status=0
    "$@" || status=$?
    if [ -n "${BRELVAN_PHASE_LOG:-}" ]; then
        printf '%s\t%s\t%s\n' "$((SECONDS - started))" "$([ "$status" -eq 0 ] && echo ok || echo FAILED)" \
            "$name" >>"$BRELVAN_PHASE_LOG"
    fi
    return "$status"
}

# The phases noted in the file given, one a line, and their total.
brelvan_print_phases() {
    local seconds status name total=0
    echo "== Phases"
    while IFS=$'\t' read -r seconds status name; do
        printf '%6d s  %2d:%02d  %-6s  %s\n' "$seconds" "$((seconds / 60))" "$((seconds % 60))" \
            "$status" "$name"
        total=$((total + seconds))
    done <"$1"
    printf '%6d s  %2d:%02d          total\n' "$total" "$((total / 60))" "$((total % 60))"
}

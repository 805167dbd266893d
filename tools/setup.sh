# Shared by run.sh and test.sh: installs the Debian packages Brelvan needs and builds it.
# Sourced, not run.

BRELVAN_PACKAGES=(
    cmake g++ make pkg-config python3
    clang libclang-rt-14-dev
    qt6-base-dev qt6-multimedia-dev qt6-svg-dev libgl-dev libx11-dev
    libfluidsynth-dev fluid-soundfont-gm
    pulseaudio pulseaudio-utils sox fluidsynth
    libespeak-ng-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool imagemagick x11-utils
    librsvg2-bin desktop-file-utils appstream dpkg-dev file
    fonts-liberation2 fonts-dejavu-core
)

brelvan_install_missing_packages() {
    local missing=()
    local package
    for package in "${BRELVAN_PACKAGES[@]}"; do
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

brelvan_build() {
    local build_dir=$1
    shift
    cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release "$@"
    cmake --build "$build_dir" --parallel "$(nproc)"
}

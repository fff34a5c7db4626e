#!/usr/bin/env bash
# Set-up for a fresh Debian 12 machine.
#   scripts/kel.sh run   install what is missing, build, start kel in a working folder
#   scripts/kel.sh test  install what is missing, build, run every test
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${KEL_BUILD_DIR:-$here/build}"
workdir="${KEL_WORKDIR:-$here/run}"

packages=(
    g++ cmake ninja-build ccache pkg-config
    qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite
    qt6-svg-dev libqt6svgwidgets6 qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    libgl-dev libpoppler-qt6-dev poppler-utils
    fonts-noto-cjk xvfb xauth
    libminizip-dev libxlsxwriter-dev libfreexl-dev python3-openpyxl python3-xlrd
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_deps() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
    fi
}

build() {
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${KEL_BUILD_TYPE:-RelWithDebInfo}"
    cmake --build "$build" --parallel "$(nproc)"
}

# The program keeps its data folders and HostInfor.ini beside itself; a fresh
# working folder must never point the host link anywhere but this machine.
prepare_workdir() {
    cmake --install "$build" --prefix "$workdir" >/dev/null
    if [ ! -f "$workdir/HostInfor.ini" ]; then
        printf '[config]\nHostIP=127.0.0.1\nHostBackupIP=127.0.0.1\n' > "$workdir/HostInfor.ini"
    fi
}

case "${1:-}" in
    run)
        install_deps
        build
        prepare_workdir
        cd "$workdir"
        if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
            echo "No display found: starting kel under Xvfb."
            exec xvfb-run -a -s "-screen 0 1600x1000x24" ./kel
        fi
        exec ./kel
        ;;
    test)
        install_deps
        build
        cd "$build"
        ctest --output-on-failure --parallel "$(nproc)" --timeout 900
        ;;
    *)
        echo "usage: $0 run|test" >&2
        exit 2
        ;;
esac

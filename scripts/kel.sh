#!/usr/bin/env bash
# Set-up for a fresh Debian 12 machine.
#   scripts/kel.sh run   install what is missing, build, install kel into a working
#                        folder (run/bin, run/share/kel) and start it there
#   scripts/kel.sh test  install what is missing, build, run every test
#   scripts/kel.sh sanitize  build with Clang's address and undefined-behaviour
#                        checks into build-sanitize/, run every test with leak
#                        detection on (not part of CI: it takes long)
#   scripts/kel.sh fuzz [seconds]  build the fuzz targets with libFuzzer into
#                        build-fuzz/ and run each for the given time (60)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${KEL_BUILD_DIR:-$here/build}"
workdir="${KEL_WORKDIR:-$here/run}"

packages=(
    g++ cmake ninja-build ccache pkg-config lld
    qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libqt6sql6-sqlite
    qt6-svg-dev libqt6svgwidgets6 qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    libgl-dev libpoppler-qt6-dev poppler-utils libsqlite3-dev sqlite3
    fonts-noto-cjk fonts-dejavu-core xvfb xauth desktop-file-utils shared-mime-info
    libminizip-dev libxlsxwriter-dev python3-openpyxl python3-xlrd
    qt6-translations-l10n dpkg-dev file lintian appstream
)
# Only the sanitizer and fuzz builds need Clang and its run-time libraries.
clang_packages=(clang libclang-rt-14-dev)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_deps() {
    local missing=()
    for p in "${packages[@]}" "$@"; do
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

san_flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"

# A finding stops the program with a report and a failing exit status; leaks
# are reported when a test program ends.
export_sanitizer_options() {
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    export LSAN_OPTIONS="suppressions=$here/scripts/lsan.supp:print_suppressions=0"
}

# The working folder is an installed tree: the program in bin/, its data in
# share/kel/, which can be written, so the operator's work and the ini files
# are kept there too. A fresh working folder must never point the host link
# anywhere but this machine.
prepare_workdir() {
    local data="$workdir/share/kel"
    cmake --install "$build" --prefix "$workdir" >/dev/null
    # A working folder of the older flat layout: its work moves to share/kel
    # (nothing there is replaced), and its old programs go.
    if [ -f "$workdir/kel" ]; then
        for item in Project InstallerData HostInfor.ini CardReader.ini card.img bmpRc \
                    unreadable Language/KelSoftConfigure.ini; do
            if [ -e "$workdir/$item" ] && [ ! -e "$data/$item" ]; then
                mkdir -p "$(dirname "$data/$item")"
                mv "$workdir/$item" "$data/$item"
            fi
        done
        rm -f "$workdir/kel" "$workdir/bmp" "$workdir/testhost" "$workdir/testplate"
    fi
    if [ ! -f "$data/HostInfor.ini" ]; then
        printf '[config]\nHostIP=127.0.0.1\nHostBackupIP=127.0.0.1\n' > "$data/HostInfor.ini"
    fi
    # The member card reader is played by a 24C64 card image beside the data.
    if [ ! -f "$data/CardReader.ini" ]; then
        printf '[config]\nImageFile=card.img\n' > "$data/CardReader.ini"
    fi
    if [ ! -f "$data/card.img" ]; then
        head -c 8192 /dev/zero | tr '\0' '\377' > "$data/card.img"
    fi
}

# The package is dated by the source's last commit, so that the one the
# test command checks is the one any other build of that commit gives.
set_source_date() {
    if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
        SOURCE_DATE_EPOCH="$(git -C "$here" log -1 --format=%ct 2>/dev/null || true)"
        [ -n "$SOURCE_DATE_EPOCH" ] && export SOURCE_DATE_EPOCH || unset SOURCE_DATE_EPOCH
    fi
}

# The Debian package of the build, as a user would install it, must pass
# lintian without an error, and show none of the tags of a binary built
# without the platform's hardening or stripped less than Debian strips.
check_package() {
    rm -f "$build"/kel_*.deb
    (cd "$build" && cpack -G DEB >/dev/null)
    local report
    report="$(lintian --fail-on error --display-info --tag-display-limit 0 "$build"/kel_*.deb)" \
        || { echo "$report"; return 1; }
    echo "$report"
    if grep -E "hardening-no-|binary-has-unneeded-section" <<<"$report"; then
        echo "The package $(basename "$build"/kel_*.deb) is not built as Debian builds its packages." >&2
        return 1
    fi
    echo "The package $(basename "$build"/kel_*.deb) passes lintian."
}

case "${1:-}" in
    run)
        install_deps
        build
        prepare_workdir
        cd "$workdir"
        if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
            echo "No display found: starting kel under Xvfb."
            exec xvfb-run -a -s "-screen 0 1600x1000x24" ./bin/kel
        fi
        exec ./bin/kel
        ;;
    test)
        install_deps
        set_source_date
        build
        cd "$build"
        ctest --output-on-failure --parallel "$(nproc)" --timeout 900
        check_package
        ;;
    sanitize)
        install_deps "${clang_packages[@]}"
        sbuild="${KEL_SANITIZE_BUILD_DIR:-$here/build-sanitize}"
        CC=clang CXX=clang++ cmake -S "$here" -B "$sbuild" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
            -DCMAKE_CXX_FLAGS="-O1 $san_flags" -DCMAKE_EXE_LINKER_FLAGS="$san_flags"
        cmake --build "$sbuild" --parallel "$(nproc)"
        export_sanitizer_options
        cd "$sbuild"
        ctest --output-on-failure --parallel "$(nproc)" --timeout 1800
        ;;
    fuzz)
        seconds="${2:-60}"
        install_deps "${clang_packages[@]}"
        fbuild="${KEL_FUZZ_BUILD_DIR:-$here/build-fuzz}"
        CC=clang CXX=clang++ cmake -S "$here" -B "$fbuild" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKEL_FUZZ=ON \
            -DCMAKE_CXX_FLAGS="-O1 $san_flags -fsanitize=fuzzer-no-link" -DCMAKE_EXE_LINKER_FLAGS="$san_flags"
        targets=(fuzz_receive fuzz_package fuzz_database fuzz_xls)
        cmake --build "$fbuild" --parallel "$(nproc)" --target "${targets[@]}"
        export_sanitizer_options
        export QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="*.debug=false;kel.*=false"
        status=0
        for t in "${targets[@]}"; do
            # New inputs go to a corpus of the build; the seeds in the
            # repository are only read.
            corpus="$fbuild/corpus/$t"
            mkdir -p "$corpus" "$fbuild/findings/$t"
            echo "== $t for ${seconds}s"
            "$fbuild/tests/fuzz/$t" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
                -artifact_prefix="$fbuild/findings/$t/" -print_final_stats=1 \
                "$corpus" "$here/tests/fuzz/corpus/$t" || status=1
        done
        exit $status
        ;;
    *)
        echo "usage: $0 run|test|sanitize|fuzz [seconds]" >&2
        exit 2
        ;;
esac

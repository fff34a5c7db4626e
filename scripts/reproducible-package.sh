#!/usr/bin/env bash
# Builds the Debian package of one commit twice, from two folders of
# different names and depths, with the same SOURCE_DATE_EPOCH (the commit's
# time unless one is set), and compares the two .deb files byte for byte.
# Run by hand; it builds the program (without its tests) twice:
#   scripts/reproducible-package.sh [commit]     (default: HEAD)
# KEL_JOBS sets the parallel jobs of each build (default: all processors),
# KEL_KEEP=1 keeps the two folders. Exit status 0 when the packages are
# identical.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
commit="$(git -C "$here" rev-parse --verify "${1:-HEAD}^{commit}")"
export SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(git -C "$here" log -1 --format=%ct "$commit")}"
jobs="${KEL_JOBS:-$(nproc)}"
work="$(mktemp -d "${TMPDIR:-/tmp}/kel-reproducible.XXXXXX")"
if [ "${KEL_KEEP:-0}" != 1 ]; then
    trap 'rm -rf "$work"' EXIT
fi

debs=()
for place in one/kel "second place/much/deeper/kel-source"; do
    src="$work/$place"
    mkdir -p "$(dirname "$src")"
    git clone --quiet --no-checkout "$here" "$src"
    git -C "$src" checkout --quiet "$commit"
    echo "== building $commit in $src"
    cmake -S "$src" -B "$src/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKEL_BUILD_TESTS=OFF >/dev/null
    cmake --build "$src/build" --parallel "$jobs" >"$work/build-${#debs[@]}.log" 2>&1 \
        || { tail -n 40 "$work/build-${#debs[@]}.log"; exit 1; }
    (cd "$src/build" && cpack -G DEB >/dev/null)
    debs+=("$(ls "$src"/build/kel_*.deb)")
done

if cmp "${debs[0]}" "${debs[1]}"; then
    echo "Identical: $(basename "${debs[0]}") ($(sha256sum <"${debs[0]}" | cut -c1-16)…, SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH)"
    exit 0
fi
echo "The two packages differ (KEL_KEEP=1 keeps them for diffoscope)." >&2
exit 1

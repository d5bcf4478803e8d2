#!/usr/bin/env bash
# One entry point for setting up, building, testing and running the game on Debian 12.
#   ./build.sh run [ARGS]  install what building and playing need, build, start the game with ARGS
#   ./build.sh check   install what the build needs, build, run the unit tests (the quick loop)
#   ./build.sh test    install what is missing, build, run the whole test suite
#   ./build.sh fuzz [SECONDS]  install what is missing, fuzz the hall of fame reader with fresh seeds
#   ./build.sh bench   install what is missing, build in Release, run the benchmarks
#   ./build.sh package install what is missing, make the Debian packages with dpkg-buildpackage
#   ./build.sh art     install what is missing, redraw the pictures in resources/art
set -euo pipefail
cd "$(dirname "$0")"

# Everything the build, the tests and the benchmarks need, as Debian 12 packages.
packages=(
    cmake make g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libbenchmark-dev libx11-dev
    fonts-liberation2 fonts-dejavu-core fonts-urw-base35
    # The Chinese, Japanese and Arabic windows' fonts, and the CJK and Thai names in the hall of fame's tests.
    fonts-noto-cjk fonts-noto-ui-core fonts-tlwg-loma-otf
    # The pictures' words in the scripts the game's own font lacks, drawn by the art generator.
    fonts-noto-core
    xvfb xdotool openbox
    # The start-up benchmark counts instructions under callgrind.
    valgrind
    weston qt6-wayland
    dbus-daemon at-spi2-core python3-pyatspi
    # The desktop entry, the metainfo and the man page in every language, when building.
    gettext po4a appstream
    desktop-file-utils dpkg-dev file x11-utils man-db
    build-essential debhelper lintian
    clang libclang-rt-14-dev llvm
    acl e2fsprogs mount util-linux
)

install_missing() {
    local missing=() p
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

jobs=$(nproc 2>/dev/null || echo 2)

# Configures quietly, but shows everything cmake said when configuring fails.
build() {
    local dir=$1; shift
    local log
    log=$(mktemp)
    if ! cmake -S . -B "$dir" "$@" > "$log" 2>&1; then
        cat "$log" >&2
        rm -f "$log"
        return 1
    fi
    rm -f "$log"
    cmake --build "$dir" --parallel "$jobs"
}

case "${1:-}" in
    run)
        # Building and playing only: the compiler, Qt with its translation tools and catalogues,
        # the game's font and Qt's Wayland plugin, so that a Wayland session shows the game natively.
        packages=(
            cmake make g++ pkg-config
            qt6-base-dev qt6-base-dev-tools libgl-dev libx11-dev
            qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
            gettext po4a appstream
            fonts-liberation2 qt6-wayland
        )
        install_missing
        build build
        # The game keeps Halls.dat in its working folder; this one keeps it out of the sources.
        mkdir -p build/play
        cd build/play
        exec ../shell/marvolet "${@:2}"
        ;;
    check)
        # The unit tests run on the offscreen platform: no X server, compositor,
        # accessibility bus, packaging tools, benchmark library or second compiler.
        # Those that need root to mount or to act as other users are left to test.
        # The Noto fonts let the art's test redraw every language's pictures.
        packages=(
            cmake make g++ pkg-config
            qt6-base-dev qt6-base-dev-tools libgl-dev libx11-dev
            qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
            gettext po4a appstream
            fonts-liberation2 fonts-dejavu-core fonts-urw-base35 fonts-noto-core fonts-noto-cjk
            acl e2fsprogs mount util-linux
        )
        install_missing
        build build
        QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure --parallel "$jobs" -L '^unit$'
        ;;
    test)
        install_missing
        build build
        QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure --parallel "$jobs"
        # The same suite under the address and undefined-behaviour sanitizers, then the
        # hall of fame reader fuzzed from a fixed seed, so that a commit's run always
        # gives the same result. The Debian packages are built by dpkg-buildpackage
        # with Debian's own flags, whatever the tree's, so their tests have run once
        # already.
        CC=clang CXX=clang++ build build-asan \
            -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
        LSAN_OPTIONS="suppressions=$PWD/tests/lsan-qt.supp" UBSAN_OPTIONS=print_stacktrace=1 \
            QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure --parallel "$jobs" \
            --exclude-regex '^(package_build|package|lintian)$'
        tests/halls/fuzz/run-fuzz.sh check build-fuzz
        ;;
    fuzz)
        install_missing
        tests/halls/fuzz/run-fuzz.sh explore build-fuzz "${2:-60}"
        ;;
    bench)
        install_missing
        build build-release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DMARVOLET_BENCH=ON
        bench/run.sh build-release
        ;;
    package)
        install_missing
        packaging/build-deb.sh build-release
        ls build-release/*.deb
        ;;
    art)
        install_missing
        build build
        # A language's pictures are drawn afresh from its catalogue: none is left from an older word.
        find resources/art -mindepth 1 -maxdepth 1 -type d -exec rm -rf {} +
        QT_QPA_PLATFORM=offscreen ./build/resources/generator/artgen resources/art i18n
        ;;
    *)
        echo "usage: $0 run|check|test|fuzz [SECONDS]|bench|package|art" >&2
        exit 2
        ;;
esac

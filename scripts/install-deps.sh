#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, when any is missing.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    libgtest-dev libgmock-dev
    # the character files: JSON
    nlohmann-json3-dev
    qt6-base-dev
    # whether a printer took a job: asked of CUPS itself
    libcups2-dev
    fonts-liberation2
    xvfb xauth xdotool
    # the fuzz pass of scripts/test.sh: clang with libFuzzer and its sanitizer runtimes
    clang libclang-rt-14-dev
    # the layout and clang-tidy checks of scripts/lint.sh, which the suite runs
    clang-format clang-tidy
    # the benchmarks
    libbenchmark-dev
    # printing for real in the tests: a private CUPS server with a PDF queue, and its pages as images
    cups cups-client printer-driver-cups-pdf poppler-utils
    # the accessibility check over AT-SPI
    dbus dbus-x11 at-spi2-core python3-pyatspi
    # the desktop check: a window manager, and X's own tools to read windows and their frames
    openbox x11-utils
    # packaging: the desktop entry's check, the metainfo's and the MIME type's, and the .deb's dependencies
    desktop-file-utils appstream shared-mime-info dpkg-dev file
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
# Sourced by run.sh and test.sh; prints the exact command when it cannot install.
set -euo pipefail

# qt6-svg-dev and fonts-dejavu-core: the build draws the icon's PNG sizes from its SVG, whose
# display digits are set in DejaVu Sans Mono. openbox, i3-wm, xdotool, xclip, x11-utils and
# wmctrl: the desktop tests run the program under a stacking and a tiling window manager and
# drive it like a user. lintian: a
# test holds the Debian package to it. qt6-translations-l10n: Qt's own texts (message box
# buttons) in Italian and German. clang-format: CI holds the sources to .clang-format.
# libxcb1-dev: the host speaks to the X11 window manager where Qt has no word for it.
# fonts-noto-core, fonts-liberation2 and fonts-cantarell: the caption test sets each common
# desktop face in turn (DejaVu Sans too), so its verdict does not hang on the machine's fonts.
VEXIO_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-svg-dev fonts-dejavu-core
                libcanberra-dev libxcb1-dev libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth
                openbox i3-wm xdotool xclip x11-utils wmctrl lintian qt6-translations-l10n
                clang-format fonts-noto-core fonts-liberation2 fonts-cantarell)

vexio_missing_packages() {
    local missing=() p
    for p in "${VEXIO_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$p")
    done
    echo "${missing[@]}"
}

vexio_install_deps() {
    local missing
    missing=$(vexio_missing_packages)
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: $missing"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        # shellcheck disable=SC2086
        apt-get install -y -qq --no-install-recommends $missing
    else
        echo "Missing packages. Install them with:" >&2
        echo "  sudo apt-get install -y $missing" >&2
        exit 1
    fi
}

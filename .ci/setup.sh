# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by ./run, ./test, ./bench and ./fuzz: installs the Debian packages that are missing, then
# configures and builds. The command says what it needs before it sources this:
#   package_groups  which of the groups below to install
#   extra_packages  packages of its own (./bench, ./fuzz)
#   build_dir       the build folder, build/ unless told
#   cmake_options   options for configuring, after -DCMAKE_BUILD_TYPE=Release
#   build_targets   the targets to build, all unless told
#   configure       the command that configures, cmake unless told (the browser build: emcmake cmake)
# With POTERIN_NO_INSTALL=1, or where there is no apt-get, it installs nothing and leaves CMake to
# say what is missing.

# The packages, by what they are for. ./run installs build and play; ./test adds test. CMake names
# a group in its error when something of it is missing (poterin_missing), reading it from here: no
# comments inside the parentheses.
build_packages=(build-essential cmake qt6-l10n-tools)
play_packages=(
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-multimedia-dev libqt6sql6-sqlite
    libfontconfig-dev librsvg2-bin fonts-ipafont-gothic fonts-noto-cjk
)
test_packages=(
    libgtest-dev libgmock-dev
    xvfb xauth libxtst-dev
    desktop-file-utils appstream lintian
    pulseaudio pulseaudio-utils sox
    dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0
    nlohmann-json3-dev
)
web_packages=(
    emscripten nodejs googletest qt6-base-dev nlohmann-json3-dev
    librsvg2-bin optipng webp flac python3-fonttools python3-brotli python3-pil
    fonts-ipafont-gothic fonts-noto-cjk
    chromium
)

packages=()
for group in ${package_groups[@]+"${package_groups[@]}"}; do
    declare -n group_packages=${group}_packages
    packages+=("${group_packages[@]}")
done
packages+=(${extra_packages[@]+"${extra_packages[@]}"})

if [ "${POTERIN_NO_INSTALL:-}" = 1 ]; then
    :
elif ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "No apt-get here: installing nothing. CMake says what is missing." >&2
else
    missing=()
    for package in ${packages[@]+"${packages[@]}"}; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    # The site's build and its tests fetch their npm packages with npm, which some nodejs
    # packages carry and Debian's own ships apart.
    if [[ " ${packages[*]} " == *" nodejs "* ]] && ! command -v npm >/dev/null; then
        missing+=(npm)
    fi
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        sudo=""
        [ "$(id -u)" -eq 0 ] || sudo="sudo"
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
            "${missing[@]}"
    fi
fi

build_dir=${build_dir:-build}
configure=(${configure[@]+"${configure[@]}"})
[ ${#configure[@]} -gt 0 ] || configure=(cmake)
if ! command -v "${configure[0]}" >/dev/null; then
    echo "${configure[0]} is missing. On Debian: sudo apt-get install ${packages[*]}" >&2
    exit 1
fi
"${configure[@]}" -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release \
    ${cmake_options[@]+"${cmake_options[@]}"} >/dev/null
cmake --build "$build_dir" -j"$(nproc)" ${build_targets[@]+--target "${build_targets[@]}"}

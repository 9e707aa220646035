# Shared by ./run and ./test: installs the Debian packages that are missing, then configures and
# builds in Release into build/. ./bench adds its own packages, build folder and options through
# extra_packages, build_dir and cmake_options.
packages=(
    build-essential cmake
    qt6-base-dev qt6-base-dev-tools libgl-dev
    libgtest-dev libgmock-dev
    librsvg2-bin fonts-ipafont-gothic
    desktop-file-utils appstream
    xvfb xauth libxtst-dev
    ${extra_packages[@]+"${extra_packages[@]}"}
)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
        missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build_dir=${build_dir:-build}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release ${cmake_options[@]+"${cmake_options[@]}"} >/dev/null
cmake --build "$build_dir" -j"$(nproc)"

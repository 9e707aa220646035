#!/usr/bin/env bash
# The installed tree and the Debian package, checked as a desktop and apt would see them.
# Usage: packaging_test.sh tree|desktop-entry|metainfo|deb BUILD_DIR APP_ID
set -euo pipefail
what=$1
build=$2
id=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Every file the program installs, relative to the prefix; nothing more may come along.
expected_files() {
    echo usr/bin/poterin
    echo usr/lib/poterin/poterin_sound.so
    echo "usr/share/applications/$id.desktop"
    echo "usr/share/metainfo/$id.metainfo.xml"
    for size in 16 24 32 48 64 128; do
        echo "usr/share/icons/hicolor/${size}x$size/apps/$id.png"
    done
    echo "usr/share/icons/hicolor/scalable/apps/$id.svg"
}

install_tree() {
    DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
}

# The width and height a PNG file states in its header.
png_size() {
    local bytes
    bytes=$(od -An -tu1 -j16 -N8 "$1" | tr -s ' ' | sed 's/^ //')
    read -r w1 w2 w3 w4 h1 h2 h3 h4 <<<"$bytes"
    echo "$(((w1 << 24) | (w2 << 16) | (w3 << 8) | w4))x$(((h1 << 24) | (h2 << 16) | (h3 << 8) | h4))"
}

entry_value() { # entry_value FILE KEY: the value of KEY in the [Desktop Entry] group
    sed -n "s/^$2=//p" "$1" | head -n1
}

case $what in
tree)
    install_tree
    root=$work/root
    diff <(expected_files | sort) <(cd "$root" && find . -type f | sed 's|^\./||' | sort) ||
        fail "the installed files differ from the list above (< expected, > installed)"
    [ -x "$root/usr/bin/poterin" ] || fail "the program is not executable"
    for size in 16 24 32 48 64 128; do
        icon=$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png
        [ -f "$icon" ] && [ "$(png_size "$icon")" = "${size}x$size" ] ||
            fail "the ${size}px icon is not ${size} × ${size}"
    done
    # The names inside the files must point at what was installed beside them.
    entry=$root/usr/share/applications/$id.desktop
    [ -x "$root/usr/bin/$(entry_value "$entry" Exec)" ] || fail "Exec does not name the program"
    [ "$(entry_value "$entry" Icon)" = "$id" ] || fail "Icon is not $id"
    [ "$(entry_value "$entry" 'Name\[ja\]')" = "ぽてりん" ] || fail "the Japanese name is not ぽてりん"
    [ "$(entry_value "$entry" Categories)" = "Education;Game;KidsGame;" ] ||
        fail "the categories are not Education;Game;KidsGame;"
    metainfo=$root/usr/share/metainfo/$id.metainfo.xml
    grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "the metainfo does not launch $id.desktop"
    ;;
desktop-entry)
    install_tree
    out=$(desktop-file-validate "$work/root/usr/share/applications/$id.desktop" 2>&1) ||
        fail "desktop-file-validate: $out"
    # Hints are advice; an error or a warning fails.
    if grep -E 'error:|warning:' <<<"$out"; then fail "desktop-file-validate complains"; fi
    ;;
metainfo)
    install_tree
    # --no-net: CI has no network to check the homepage and screenshot addresses with.
    appstreamcli validate --no-net --pedantic "$work/root/usr/share/metainfo/$id.metainfo.xml" ||
        fail "appstreamcli validate"
    # The whole tree: the metainfo's launchable entry and icon are found where it says.
    appstreamcli validate-tree --no-net "$work/root" || fail "appstreamcli validate-tree"
    ;;
deb)
    cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/deb" >/dev/null
    debs=("$work"/deb/*.deb)
    [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { fail "cpack made no single .deb"; exit 1; }
    deb=${debs[0]}
    diff <(expected_files | sort) \
        <(dpkg-deb -c "$deb" | awk '$1 ~ /^-/ { print $6 }' | sed 's|^\./||' | sort) ||
        fail "the package holds other files than the install (< expected, > in the package)"
    [ "$(dpkg-deb -f "$deb" Package)" = poterin ] || fail "the package is not called poterin"
    [ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] ||
        fail "the package is not for $(dpkg --print-architecture)"
    [ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in games"
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $depends"
    # The names alone, one a line, without their versions.
    names=$(tr ',' '\n' <<<"$depends" | awk '{ print $1 }')
    for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 libc6 libstdc++6 \
        fonts-ipafont-gothic; do
        grep -qxF "$package" <<<"$names" || fail "Depends lacks $package"
    done
    # The tests' own libraries stay out of the package.
    if grep -E 'libqt6test|gtest' <<<"$names"; then fail "Depends names a test library"; fi
    ;;
*)
    echo "unknown check: $what" >&2
    exit 2
    ;;
esac

[ "$failures" -eq 0 ]

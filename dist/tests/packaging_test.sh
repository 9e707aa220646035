#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed tree and the Debian package, checked as a desktop and apt would see them.
# Usage: packaging_test.sh tree|desktop-entry|metainfo|licence|deb|lintian BUILD_DIR APP_ID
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
    echo usr/share/doc/poterin/copyright
}

root=$work/root
install_tree() {
    DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
}

# The package, as $deb.
make_deb() {
    cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/deb" >/dev/null
    local debs=("$work"/deb/*.deb)
    [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { fail "cpack made no single .deb"; exit 1; }
    deb=${debs[0]}
}

# The width and height a PNG file states in its header.
png_size() {
    local bytes
    bytes=$(od -An -tu1 -j16 -N8 "$1" | tr -s ' ' | sed 's/^ //')
    read -r w1 w2 w3 w4 h1 h2 h3 h4 <<<"$bytes"
    echo "$(((w1 << 24) | (w2 << 16) | (w3 << 8) | w4))x$(((h1 << 24) | (h2 << 16) | (h3 << 8) | h4))"
}

# How many bytes a PNG's pixels take stored raw: a filter byte and the samples of each row.
png_raw_size() {
    local bytes
    bytes=$(od -An -tu1 -j16 -N10 "$1" | tr -s ' ' | sed 's/^ //')
    read -r w1 w2 w3 w4 h1 h2 h3 h4 depth type <<<"$bytes"
    local width=$(((w1 << 24) | (w2 << 16) | (w3 << 8) | w4))
    local height=$(((h1 << 24) | (h2 << 16) | (h3 << 8) | h4))
    local channels
    case $type in
    0) channels=1 ;; # grey
    2) channels=3 ;; # RGB
    3) channels=1 ;; # palette
    4) channels=2 ;; # grey and alpha
    6) channels=4 ;; # RGBA
    esac
    echo $((height * (1 + (width * channels * depth + 7) / 8)))
}

entry_value() { # entry_value FILE KEY: the value of KEY in the [Desktop Entry] group
    sed -n "s/^$2=//p" "$1" | head -n1
}

case $what in
tree)
    install_tree
    diff <(expected_files | sort) <(cd "$root" && find . -type f | sed 's|^\./||' | sort) ||
        fail "the installed files differ from the list above (< expected, > installed)"
    [ -x "$root/usr/bin/poterin" ] || fail "the program is not executable"
    for size in 16 24 32 48 64 128; do
        icon=$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png
        [ -f "$icon" ] && [ "$(png_size "$icon")" = "${size}x$size" ] ||
            fail "the ${size}px icon is not ${size} × ${size}"
        # The program keeps its own copies stored raw for a fast start; the theme's are deflated.
        [ -f "$icon" ] && [ "$(stat -c %s "$icon")" -lt "$(png_raw_size "$icon")" ] ||
            fail "the ${size}px icon is not compressed: $(stat -c %s "$icon") bytes"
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
    out=$(desktop-file-validate "$root/usr/share/applications/$id.desktop" 2>&1) ||
        fail "desktop-file-validate: $out"
    # Hints are advice; an error or a warning fails.
    if grep -E 'error:|warning:' <<<"$out"; then fail "desktop-file-validate complains"; fi
    ;;
metainfo)
    install_tree
    # --no-net: CI has no network to check the homepage and screenshot addresses with.
    appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$id.metainfo.xml" ||
        fail "appstreamcli validate"
    # The whole tree: the metainfo's launchable entry and icon are found where it says.
    appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
    ;;
licence)
    install_tree
    # The licence the metainfo states for the program is the one the copyright file gives
    # everything of ours (its "Files: *" paragraph), and the metadata's is CC0, as AppStream asks.
    metainfo=$root/usr/share/metainfo/$id.metainfo.xml
    copyright=$root/usr/share/doc/poterin/copyright
    project=$(sed -n 's|.*<project_license>\(.*\)</project_license>.*|\1|p' "$metainfo")
    ours=$(awk '/^Files: \*$/ { ours = 1; next } /^$/ { ours = 0 }
                ours && /^License: / { print $2 }' "$copyright")
    [ -n "$project" ] || fail "the metainfo states no project_license"
    [ -n "$ours" ] || fail "the copyright file has no License for Files: *"
    [ "$project" = "$ours" ] ||
        fail "the metainfo says $project, the copyright file $ours"
    grep -q '<metadata_license>CC0-1.0</metadata_license>' "$metainfo" ||
        fail "the metainfo's metadata_license is not CC0-1.0"
    head -n1 "$copyright" |
        grep -qxF 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
        fail "the copyright file does not open with the machine-readable format's Format line"
    ;;
lintian)
    make_deb
    # A package made by CPack has more to mend for Debian's archive (no changelog, a maintainer
    # without an address); only what lintian says about the copyright file and the licence fails
    # here.
    status=0
    out=$(lintian --no-tag-display-limit "$deb" 2>&1) || status=$?
    echo "$out"
    [ "$status" -eq 0 ] || [ "$status" -eq 2 ] || fail "lintian did not run (exit $status)"
    if grep -E '^[EW]: poterin[^ ]*: [a-z0-9-]*(copyright|licen[cs]e|dep5)' <<<"$out"; then
        fail "lintian finds fault with the copyright file or the licence"
    fi
    ;;
deb)
    make_deb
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
    for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 \
        libqt6sql6-sqlite libc6 libstdc++6 fonts-ipafont-gothic; do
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

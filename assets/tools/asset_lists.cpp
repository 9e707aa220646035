// SPDX-License-Identifier: GPL-3.0-or-later
// Writes what the build renders, read from the game's tables, as CMake that assets.cmake includes:
// every picture of the picture table with its channels, the divisor a plate picture is drawn from
// and whether a face carries words; every size of the program's icon with its drawing and who
// shows it; every sound a cue answers with. So the tables stay the one place these are written.
//
// Usage: asset_lists > lists.cmake
#include <iostream>
#include <string>
#include <vector>

#include "cues.h"
#include "form.h"
#include "plate_layout.h"

namespace {

std::string joined(const std::vector<std::string>& items) {
    std::string list;
    for (const std::string& item : items) list += (list.empty() ? "" : ";") + item;
    return list;
}

}  // namespace

int main() {
    std::ostream& out = std::cout;
    out << "# Written by asset_lists from the tables in game/ at every configure.\n";

    std::vector<std::string> names;
    for (const game::PictureRow& row : game::pictures()) {
        names.push_back(row.name);
        const std::string prefix = "set(POTERIN_PICTURE_" + row.name;
        out << prefix << "_CHANNELS " << (row.alpha ? "rgba" : "rgb") << ")\n";
        if (!row.words.empty()) out << prefix << "_WORDS ON)\n";
        for (const game::PlateGroup& group : game::PlateLayout) {
            if (game::platePicture(group.divisor) == row.name) {
                out << prefix << "_DIVISOR " << group.divisor << ")\n";
            }
        }
    }
    out << "set(POTERIN_PICTURES " << joined(names) << ")\n";

    std::vector<std::string> desktop, page;
    for (const game::AppIconRow& icon : game::appIcons()) {
        const std::string size = std::to_string(icon.size);
        out << "set(POTERIN_APP_ICON_" << size << "_DRAWING " << icon.drawing << ")\n";
        if (icon.desktop) desktop.push_back(size);
        if (icon.page) page.push_back(size);
    }
    out << "set(POTERIN_DESKTOP_ICON_SIZES " << joined(desktop) << ")\n";
    out << "set(POTERIN_PAGE_ICON_SIZES " << joined(page) << ")\n";

    std::vector<std::string> sounds;
    for (const game::CueSound& row : game::kCueSounds) sounds.emplace_back(row.sound);
    out << "set(POTERIN_SOUNDS " << joined(sounds) << ")\n";

    return out ? 0 : 1;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_reader.h"

#include "sharing.h"

namespace game {

namespace {

// A place holds a fruit exactly when the count would say so: some fruit picture of the problem
// stands on it.
bool taken(const Game& game, const SlotRecord& place) {
    for (int n = 1; n <= game.kosuu && n <= kFruitCount; ++n) {
        const Control& fruit = *game.BerryImages[n];
        if (fruit.left() == place.X && fruit.top() == place.Y - Game::kPlaceOffset) return true;
    }
    return false;
}

// The plates of the current problem, or none before the first.
int plateCountOf(const Game& game) {
    const PlateGroup* group = plateGroup(game.Divisor);
    return group == nullptr ? 0 : group->plateCount;
}

}  // namespace

Reading readingOf(const FormRow& row) {
    if (row.kind == ControlKind::RadioButton) return Reading::Choice;
    if (row.kind == ControlKind::Label) {
        // The row's labels hold single digits and signs: only the row as a whole reads.
        if (row.layer == Layer::OverFruit)
            return row.name == "Label2" ? Reading::EquationRow : Reading::None;
        if (row.name == "Label11") return Reading::Heading;
        if (row.name == kVersionLine) return Reading::GrownUpsDoor;
        // The radio buttons' captions are read as the buttons' names.
        if (row.name == "Label12" || row.name == "Label13") return Reading::None;
        return Reading::Text;
    }
    if (row.fruit != 0) return Reading::Fruit;
    if (row.picture.starts_with("plate")) return Reading::Plate;
    if (row.onClick == &Game::toggleMute) return Reading::MuteSwitch;
    if (row.onClick == nullptr) return Reading::None;
    // The icon row shows the fruit; everything else that takes a click is a face.
    return row.iconRow ? Reading::FruitIcon : Reading::Button;
}

std::string_view captionOf(std::string_view radioName) {
    if (radioName == "RadioButton1") return "Label12";
    if (radioName == "RadioButton2") return "Label13";
    return {};
}

std::optional<PlateFill> plateFill(const Game& game, const Control& picture) {
    for (int k = 1; k <= plateCountOf(game); ++k) {
        if (game.PlateImages[k] != &picture) continue;
        if (!picture.visible()) return std::nullopt;
        PlateFill fill{k, 0, game.Divisor};
        for (int j = 1; j <= game.Divisor; ++j) fill.filled += taken(game, game.PlateSlots[k][j]);
        if (fill.filled == fill.places) fill.total = runningTotal(game.Divisor, k);
        return fill;
    }
    return std::nullopt;
}

bool isFree(const Game& game, int fruit) {
    return fruit >= 1 && fruit <= kFruitCount && game.BerryImages[fruit] != nullptr &&
           game.BerryImages[fruit]->visible() && game.BerryState[fruit].Locked == 0;
}

std::vector<std::string> equationWords(Window& window, bool shownOnly) {
    std::vector<std::string> words;
    for (int n = 3; n <= 10; ++n) {
        const Control* label = window.findControl("Label" + std::to_string(n));
        if (label == nullptr || (shownOnly && !label->visible())) continue;
        const std::string caption = label->caption();
        if (caption.empty()) continue;
        // Label3 holds the tens of N and Label4 its ones: one number.
        if (n == 4 && !words.empty()) {
            words.back() += caption;
        } else {
            words.push_back(caption);
        }
    }
    return words;
}

std::string equationText(Window& window, bool shownOnly) {
    std::string text;
    for (const std::string& word : equationWords(window, shownOnly)) {
        if (!text.empty()) text += ' ';
        text += word;
    }
    return text;
}

bool placeOnOpenPlate(Game& game, int fruit) {
    if (!isFree(game, fruit)) return false;
    const int open = game.CurrentPlate;
    if (open < 1 || open > plateCountOf(game) || !game.PlateImages[open]->visible()) return false;
    for (int k = 1; k <= game.Divisor; ++k) {
        const SlotRecord& place = game.PlateSlots[open][k];
        if (taken(game, place)) continue;
        // The pointer held at the drag anchor of a fruit whose corner lies on the place's point:
        // the judge finds the place at no distance.
        const Control& picture = *game.BerryImages[fruit];
        game.PressFruit(fruit);
        game.MoveFruit(fruit, place.X + Game::kDragAnchor - picture.left(),
                       place.Y + Game::kDragAnchor - picture.top());
        game.ReleaseFruit(fruit);
        return true;
    }
    return false;
}

}  // namespace game

// SPDX-License-Identifier: GPL-3.0-or-later
#include "invariants.h"

#include <sstream>

#include "form.h"

namespace game::testing {

namespace {

// Compares the game's records with what the window's controls show and reports the first
// contradiction as a rule and a detail text. The constructor looks the controls up once, and watch
// adds the keyboard and pointer to what is read. check then runs four groups of rules in a fixed
// order, since later groups use numbers the first has bounded. One piece of memory passes from
// check to check: whether the answer was already written, stored at the end of a run that found
// nothing broken.
template <class... Parts>
std::optional<BrokenInvariant> broken(std::string invariant, const Parts&... parts) {
    std::ostringstream detail;
    (detail << ... << parts);
    return BrokenInvariant{std::move(invariant), detail.str()};
}

// The result is never null, so the checks use the stored pointers without testing them.
Control* lookUp(Window& window, const std::string& name) {
    Control* control = window.findControl(name);
    // The checker reads only controls of the form table; a miss is a fault of the window.
    if (control == nullptr) std::abort();
    return control;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const BrokenInvariant& broken) {
    return out << "\"" << broken.invariant << "\": " << broken.detail;
}

InvariantChecker::InvariantChecker(const Game& game, Window& window) : m_game(game) {
    // The arrays are indexed by the numbers in the control names, so entry 0 stays null and the
    // loops over them start at 1.
    for (int n = 1; n <= kFruitCount; ++n) m_fruit[n] = lookUp(window, "Image" + std::to_string(n));
    for (const PlateGroup& group : PlateLayout) {
        for (int k = 1; k <= group.plateCount; ++k) {
            m_plates[group.divisor][k] =
                lookUp(window, std::string(group.namePrefix) + std::to_string(k));
        }
    }
    for (int n = 2; n <= 10; ++n) m_labels[n] = lookUp(window, "Label" + std::to_string(n));
    // Both lists grow together, so a control and its name share an index and a message can name
    // the icon that differs.
    for (const FormRow& row : formControls()) {
        if (!row.iconRow) continue;
        m_iconSet.push_back(lookUp(window, row.name));
        m_iconNames.push_back(row.name);
    }
    m_radios = {lookUp(window, "RadioButton1"), lookUp(window, "RadioButton2")};
    m_check = lookUp(window, kCheckLine);
    for (int k = 1; k <= kMaxPlates; ++k)
        m_badges[k] = lookUp(window, kBadgePrefix + std::to_string(k));
}

// Keeps addresses, not copies, so both objects must live as long as checks are made. They are set
// together because checkKeyboard tests only m_keyboard before it uses m_pointer.
void InvariantChecker::watch(const Keyboard& keyboard, const Pointer& pointer) {
    m_keyboard = &keyboard;
    m_pointer = &pointer;
}

std::optional<BrokenInvariant> InvariantChecker::check(bool leftButtonHeld) {
    // Must come first: it holds N to 0 … 64 and, once there is a divisor, CurrentPlate to 1 … N
    // div D. The groups after it use these numbers as array indexes without testing them again.
    if (auto found = checkFruitAndPlates(leftButtonHeld)) return found;
    if (auto found = checkPlaces(leftButtonHeld)) return found;
    if (auto found = checkKeyboard()) return found;
    return checkLabelsAndIcons();
}

// Judges the ring first and the lifted fruit after it; with no fruit lifted the later rules have
// nothing to judge. Without a call of watch the whole group passes.
std::optional<BrokenInvariant> InvariantChecker::checkKeyboard() const {
    if (m_keyboard == nullptr) return std::nullopt;
    const Game& g = m_game;
    const Control* ring = m_keyboard->ring();
    const Keyboard::Lift lift = m_keyboard->lifted();
    // Stays 0 when there is no ring or when it is on a control that is not a fruit.
    int ringFruit = 0;
    for (int n = 1; n <= kFruitCount; ++n) {
        if (m_fruit[n] == ring) ringFruit = n;
    }
    if (ring != nullptr && !ring->visible()) {
        return broken("the ring is only on a control that shows", "the ring is on a hidden control",
                      ringFruit != 0 ? " (fruit " + std::to_string(ringFruit) + ")" : "");
    }
    if (ringFruit != 0 && g.BerryState[ringFruit].Locked != 0) {
        return broken("the ring is on a free fruit", "the ring is on fruit ", ringFruit,
                      ", which stands on a plate");
    }
    // The Tab key and the arrows move the focus of a radio button with the ring.
    for (const Control* radio : m_radios) {
        // While a fruit is lifted this rule is skipped, because the ring then belongs on that
        // fruit and the test further down reports it anywhere else.
        if (ring == radio && lift.fruit == 0 && m_pointer->focused() != radio) {
            return broken("a radio button with the ring has the keyboard focus",
                          "the ring is on a radio button without the focus");
        }
    }
    if (lift.fruit == 0) return std::nullopt;
    if (ring != m_fruit[lift.fruit]) {
        return broken("the lifted fruit has the ring", "fruit ", lift.fruit,
                      " is lifted and the ring is elsewhere");
    }
    // A left press on the open plate keeps the fruit lifted until its release: a tap there puts
    // it down. The press then holds nothing that moves: no free fruit, no other button.
    const Control* grabbed = m_pointer->grabber();
    // Nothing grabbed gives false. A grabbed fruit counts only if it is free, so a press on a
    // fruit already standing on a plate is allowed. A grabbed control that is no fruit gives true,
    // and so breaks the rule below.
    const bool grabsFreeFruit = grabbed != nullptr && [&] {
        for (int n = 1; n <= kFruitCount; ++n) {
            if (m_fruit[n] == grabbed) return g.BerryState[n].Locked == 0;
        }
        return true;
    }();
    if (m_pointer->held(PointerButton::Right) || m_pointer->held(PointerButton::Middle) ||
        grabsFreeFruit) {
        return broken(
            "no fruit is lifted while a mouse button is held but for a press on the open plate",
            "fruit ", lift.fruit, " is lifted");
    }
    if (g.BerryState[lift.fruit].Locked != 0 || !m_fruit[lift.fruit]->visible()) {
        return broken("only a free fruit that shows is lifted", "fruit ", lift.fruit, " is lifted");
    }
    // The fruit may touch the edges: left = kClientWidth - kFruitSize still passes.
    if (lift.left < 0 || lift.top < 0 || lift.left + kFruitSize > kClientWidth ||
        lift.top + kFruitSize > kClientHeight) {
        return broken("a lifted fruit lies inside the window", "fruit ", lift.fruit,
                      " is lifted to (", lift.left, ", ", lift.top, ")");
    }
    // Over the open plate it hovers exactly over one of the free places.
    bool openPlate = false;
    bool overFreePlace = false;
    // A divisor without a plate group skips the loop, and the lifted fruit is then held only to
    // the window's bounds.
    for (int k = 1; k <= g.Divisor && plateGroup(g.Divisor) != nullptr; ++k) {
        const SlotRecord& slot = g.PlateSlots[g.CurrentPlate][k];
        if (slot.Occupied != 0) continue;
        openPlate = true;
        // The slot point lies kPlaceOffset below the fruit's corner. With an offset of 40, a free
        // slot at (100, 200) wants the fruit at (100, 160).
        overFreePlace |= lift.left == slot.X && lift.top == slot.Y - Game::kPlaceOffset;
    }
    // With each place of the current plate occupied there is nothing to hover over, and the
    // position is not judged.
    if (openPlate && !overFreePlace) {
        return broken("a lifted fruit hovers over a free place of the open plate", "fruit ",
                      lift.fruit, " is lifted to (", lift.left, ", ", lift.top, ")");
    }
    return std::nullopt;
}

// Lists the places of all plates the divisor has, also those not open yet, so callers must compare
// the plate number with CurrentPlate themselves. A divisor without a plate group gives an empty
// list.
std::vector<InvariantChecker::Place> InvariantChecker::placesOfDivisor() const {
    std::vector<Place> places;
    const PlateGroup* group = plateGroup(m_game.Divisor);
    if (group == nullptr) return places;
    // Taken from the plate pictures and the layout table, not from the game's slot records, so
    // that a slot record gone wrong shows up too.
    for (int k = 1; k <= group->plateCount; ++k) {
        const Control& plate = *m_plates[group->divisor][k];
        for (int j = 1; j <= group->divisor; ++j) {
            const Offset offset = group->slotOffsets[j - 1];
            places.push_back({k, j, plate.left() + offset.x, plate.top() + offset.y});
        }
    }
    return places;
}

// Reads the records, then the pictures, then the drag. The bound on N comes first because the
// loops and indexes below rely on it.
std::optional<BrokenInvariant> InvariantChecker::checkFruitAndPlates(bool leftButtonHeld) const {
    const Game& g = m_game;
    const int fruitCount = g.kosuu;
    const int divisor = g.Divisor;
    if (fruitCount < 0 || fruitCount > kFruitCount) {
        return broken("N is at most 64", "N is ", fruitCount);
    }
    for (int n = 1; n <= kFruitCount; ++n) {
        const BerryRecord& record = g.BerryState[n];
        // Runs over all the records, not just the first N, so a flag left over on an unused fruit
        // is found too.
        if (record.OnPlate != record.Locked) {
            return broken("OnPlate equals Locked", "fruit ", n, " has OnPlate ", record.OnPlate,
                          " and Locked ", record.Locked);
        }
    }

    // Before the first problem nothing of play shows.
    const int shown = divisor == 0 ? 0 : fruitCount;
    // With N = 10, fruit 1 to 10 must show and 11 to 64 must be hidden.
    for (int n = 1; n <= kFruitCount; ++n) {
        if (m_fruit[n]->visible() != (n <= shown)) {
            return broken("fruit 1 … N are shown and the rest hidden", "fruit ", n, " is ",
                          m_fruit[n]->visible() ? "shown" : "hidden", " with N = ", fruitCount,
                          divisor == 0 ? " before the first problem" : "");
        }
    }
    // The divisor is tested first, which keeps the division from being by zero. With N = 17 and D
    // = 5 the plate may be 1 to 3; with N below D no plate number passes.
    if (divisor != 0 && (g.CurrentPlate < 1 || g.CurrentPlate > fruitCount / divisor)) {
        return broken("CurrentPlate lies between 1 and N div D", "CurrentPlate is ", g.CurrentPlate,
                      " with N = ", fruitCount, " and D = ", divisor);
    }
    // Goes through the plates of the other divisors as well, so a plate left showing from an
    // earlier problem is caught.
    for (const PlateGroup& group : PlateLayout) {
        for (int k = 1; k <= group.plateCount; ++k) {
            const bool open = group.divisor == divisor && k <= g.CurrentPlate;
            if (m_plates[group.divisor][k]->visible() != open) {
                return broken("the plates shown are plates 1 … CurrentPlate of D", "plate ", k,
                              " of ÷", group.divisor, " is ", open ? "hidden" : "shown",
                              " with D = ", divisor, " and CurrentPlate = ", g.CurrentPlate);
            }
        }
    }

    if (g.Dragging != 0) {
        if (!leftButtonHeld) {
            return broken("a fruit is dragged only while the left button is held", "Dragging is ",
                          g.Dragging, " for fruit ", g.DragIndex, " with the button up");
        }
        // The range is tested before DragIndex is used as an index. Before the first problem shown
        // is 0, so no drag passes.
        if (g.DragIndex < 1 || g.DragIndex > shown || g.BerryState[g.DragIndex].Locked != 0) {
            return broken("only a free fruit that is shown is dragged", "fruit ", g.DragIndex,
                          " is dragged with N = ", fruitCount);
        }
    }
    // Hidden fruit are left out, and so is the time while the left button is down, when a dragged
    // fruit may be carried outside.
    if (!leftButtonHeld) {
        for (int n = 1; n <= shown; ++n) {
            const Control& picture = *m_fruit[n];
            const bool inside = picture.left() >= 0 && picture.top() >= 0 &&
                                picture.left() + kFruitSize <= kClientWidth &&
                                picture.top() + kFruitSize <= kClientHeight;
            if (!inside) {
                return broken("every fruit lies inside the window while no button is held",
                              "fruit ", n, " lies at (", picture.left(), ", ", picture.top(), ")");
            }
        }
    }
    return std::nullopt;
}

// Compares three accounts of where the fruit stand: the records, the pictures and the counters.
// First each locked fruit is matched to a place, then each place to the fruit on it, and last the
// totals.
std::optional<BrokenInvariant> InvariantChecker::checkPlaces(bool leftButtonHeld) const {
    const Game& g = m_game;
    const int divisor = g.Divisor;
    if (divisor == 0) return std::nullopt;
    const int fruitCount = g.kosuu;
    const std::vector<Place> places = placesOfDivisor();

    int locked = 0;
    for (int n = 1; n <= fruitCount; ++n) {
        const BerryRecord& record = g.BerryState[n];
        if (record.Locked == 0) continue;
        ++locked;
        const Control& picture = *m_fruit[n];
        // The record holds the slot point and the picture its own corner, so the two differ by
        // kPlaceOffset in height and must agree exactly.
        if (picture.left() != record.X || picture.top() != record.Y - Game::kPlaceOffset) {
            return broken("every locked fruit stands exactly on its place", "fruit ", n,
                          " is locked at (", record.X, ", ", record.Y, ") but its picture is at (",
                          picture.left(), ", ", picture.top(), ")");
        }
        bool onOpenPlate = false;
        for (const Place& place : places) {
            // A place on a plate not yet opened does not count, even when the point fits.
            onOpenPlate |=
                place.plate <= g.CurrentPlate && place.x == record.X && place.y == record.Y;
        }
        if (!onOpenPlate) {
            return broken("every locked fruit stands exactly on its place", "fruit ", n,
                          " is locked at (", record.X, ", ", record.Y,
                          "), which is no place of plates 1 … ", g.CurrentPlate);
        }
    }

    // Where each fruit of the problem stands, read once: the places are many, the fruit 64.
    std::array<std::pair<int, int>, kFruitCount + 1> corners{};
    for (int n = 1; n <= fruitCount; ++n) corners[n] = {m_fruit[n]->left(), m_fruit[n]->top()};

    // The fruit in the hand may pass over a taken place; it is judged where it is let go.
    const int inHand = leftButtonHeld && g.Dragging == 1 ? g.DragIndex : 0;
    int filled = 0;
    for (const Place& place : places) {
        const std::pair<int, int> placed{place.x, place.y - Game::kPlaceOffset};
        int first = 0;
        for (int n = 1; n <= fruitCount; ++n) {
            // Goes by the picture's corner, not by Locked, so a free fruit lying exactly on a
            // place counts as standing there.
            if (n == inHand || corners[n] != placed) continue;
            if (first != 0) {
                return broken("no place holds two fruit", "place ", place.slot, " of plate ",
                              place.plate, " holds fruit ", first, " and fruit ", n);
            }
            first = n;
        }
        // Two fruit on one place are looked for on every plate, but only places of the current
        // plate go into the count.
        if (place.plate == g.CurrentPlate && first != 0) ++filled;
    }
    if (g.FilledCount != filled) {
        return broken("FilledCount is the number of places of the current plate a fruit stands on",
                      "FilledCount is ", g.FilledCount, " but fruit stand on ", filled,
                      " places of plate ", g.CurrentPlate);
    }
    // Plates before the current one must be full. With D = 5, CurrentPlate 3 and FilledCount 2,
    // the locked fruit must number 2 × 5 + 2 = 12.
    if (locked != (g.CurrentPlate - 1) * divisor + g.FilledCount) {
        return broken("the locked fruit fill the full plates and the current plate's count", locked,
                      " fruit are locked with CurrentPlate = ", g.CurrentPlate,
                      ", FilledCount = ", g.FilledCount, " and D = ", divisor);
    }
    return std::nullopt;
}

// Not const, because the last step stores whether the answer is written. An early return leaves
// the stored value as it was.
std::optional<BrokenInvariant> InvariantChecker::checkLabelsAndIcons() {
    const Game& g = m_game;
    const int fruitCount = g.kosuu;
    const int divisor = g.Divisor;
    const auto caption = [this](int n) { return m_labels[n]->caption(); };

    if (divisor != 0) {
        // Label3 to Label6 in order. For 17 ÷ 5 they read "1", "7", the divide sign and "5"; for N
        // = 7 the tens label is empty rather than "0".
        const std::string expected[] = {fruitCount > 9 ? std::to_string(fruitCount / 10) : "",
                                        std::to_string(fruitCount % 10), g.answerWords().divide,
                                        std::to_string(divisor)};
        for (int n = 3; n <= 6; ++n) {
            if (caption(n) != expected[n - 3]) {
                return broken("the problem labels read N ÷ D", "Label", n, " reads \"", caption(n),
                              "\" with N = ", fruitCount, " and D = ", divisor);
            }
        }
    }

    const bool answered = caption(7) == g.answerWords().equals;
    // Fruit left over do not matter here: with N = 17 and D = 5 the last plate is plate 3, full at
    // 5, while 2 fruit stay free.
    const bool lastPlateFull =
        divisor != 0 && g.CurrentPlate == fruitCount / divisor && g.FilledCount == divisor;
    if (answered != lastPlateFull) {
        return broken("the answer is written exactly when the last plate is full",
                      answered ? "the answer is written" : "no answer is written",
                      " with CurrentPlate = ", g.CurrentPlate, ", FilledCount = ", g.FilledCount,
                      ", N = ", fruitCount, " and D = ", divisor);
    }
    if (answered) {
        const bool withRemainder = caption(9) == g.answerWords().remainder;
        // The divisor cannot be 0 here: an answer without a full last plate has already been
        // reported above, and that plate needs a divisor.
        const std::string quotient = std::to_string(fruitCount / divisor);
        // For 17 ÷ 5 the labels read "3", the remainder word and "2". For 15 ÷ 5 both "3" alone
        // and "3" with remainder "0" pass.
        const std::string remainder = withRemainder ? std::to_string(fruitCount % divisor) : "";
        if (caption(8) != quotient || (!withRemainder && !caption(9).empty()) ||
            caption(10) != remainder) {
            return broken("the answer labels agree with N and D", "the answer reads \"", caption(7),
                          caption(8), " ", caption(9), " ", caption(10), "\" with N = ", fruitCount,
                          " and D = ", divisor);
        }
        // Catches what the comparison above lets through: for 17 ÷ 5 a bare "3" fits the expected
        // captions but leaves out the remainder of 2.
        if (fruitCount % divisor != 0 && !withRemainder) {
            return broken("the answer is a true equation", "the answer reads \"", caption(7),
                          caption(8), "\" with N = ", fruitCount, " and D = ", divisor);
        }
    } else {
        for (int n = 7; n <= 10; ++n) {
            if (!caption(n).empty()) {
                return broken("the answer labels are empty until the answer", "Label", n,
                              " reads \"", caption(n), "\"");
            }
        }
    }

    // The labels follow ShowEquation even when their captions are empty, unlike the check and the
    // badges below, which must also have text to show.
    for (int n = 3; n <= 10; ++n) {
        if (m_labels[n]->visible() != (g.ShowEquation == 1)) {
            return broken("the equation row shows exactly when ShowEquation is 1", "Label", n,
                          " is ", m_labels[n]->visible() ? "shown" : "hidden",
                          " with ShowEquation = ", g.ShowEquation);
        }
    }

    // The check and the plates' totals show with the row, once written; a total only on a full
    // plate, the check only with the answer.
    const Control* check = m_check;
    {
        if (check->visible() != (g.ShowEquation == 1 && !check->caption().empty())) {
            return broken("the check shows with the row once written", "the check is ",
                          check->visible() ? "shown" : "hidden",
                          " with ShowEquation = ", g.ShowEquation);
        }
        // This holds one way only: an answer with an empty check passes.
        if (!check->caption().empty() && !answered) {
            return broken("the check is written only with the answer", "it reads \"",
                          check->caption(), "\" before the answer");
        }
    }
    // With D = 5, CurrentPlate 3 and FilledCount 2 there are 2 full plates; when FilledCount
    // reaches 5 there are 3.
    const int fullPlates =
        divisor == 0 ? 0 : g.CurrentPlate - 1 + (g.FilledCount == divisor ? 1 : 0);
    for (int k = 1; k <= kMaxPlates; ++k) {
        const Control* badge = m_badges[k];
        // The total runs on from plate to plate: with D = 5 the badges of three full plates read
        // 5, 10 and 15, and the others must be empty.
        const std::string expected = k <= fullPlates ? std::to_string(k * divisor) : "";
        if (badge->caption() != expected) {
            return broken("a plate's badge counts the fruit of the full plates", "Badge", k,
                          " reads \"", badge->caption(), "\" with ", fullPlates, " plates full");
        }
        if (badge->visible() != (g.ShowEquation == 1 && !expected.empty())) {
            return broken("a plate's badge shows with the row once its plate is full", "Badge", k,
                          " is ", badge->visible() ? "shown" : "hidden");
        }
    }

    // The first icon sets the standard for the rest, so the form table must have at least one icon
    // row.
    const bool iconsShown = m_iconSet.front()->visible();
    for (std::size_t i = 0; i < m_iconSet.size(); ++i) {
        if (m_iconSet[i]->visible() != iconsShown) {
            return broken("the icon set is shown and hidden together", m_iconNames[i], " is ",
                          iconsShown ? "hidden" : "shown", " while ", m_iconNames.front(),
                          " is not");
        }
    }
    if (iconsShown && divisor != 0 && !answered) {
        return broken("the icon set shows only before the first problem and after an answer",
                      "the icons are shown during a problem");
    }
    const bool mayChooseFruit = g.settings().childMayChooseFruit();
    // Applies just to the check in which the answer first appears, when m_answerWritten still
    // holds the earlier state. After that the icons may be hidden while the answer stays.
    if (answered && !m_answerWritten && !iconsShown && mayChooseFruit) {
        return broken("the icon set is shown with the answer",
                      "the answer was written and the "
                      "icons stayed hidden");
    }
    if (iconsShown && !mayChooseFruit) {
        return broken("the icon set never shows where the child may not choose the fruit",
                      "the icons are shown");
    }
    // Under any other rule CheckBox2 may have either state.
    const RemainderRule rule = g.settings().remainders;
    if ((rule == RemainderRule::Always && g.CheckBox2 != cbChecked) ||
        (rule == RemainderRule::Never && g.CheckBox2 != cbUnchecked)) {
        return broken("a grown-up's remainder rule holds", "CheckBox2 is ", g.CheckBox2);
    }
    // Must stay last: the icon rule above needs the value from the check before this one.
    m_answerWritten = answered;
    return std::nullopt;
}

}  // namespace game::testing

// SPDX-License-Identifier: GPL-3.0-or-later
#include "game.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

#include "form.h"
#include "sharing.h"

namespace game {

std::string controlKey(std::string_view name) {
    std::string key(name);
    // Control names are ASCII; only those letters fold.
    for (char& c : key) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return key;
}

namespace {

std::string numbered(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

}  // namespace

Game::Game(Window& window, RandomSource& random) : m_window(window), m_random(random) {}

void Game::setCueListener(CueListener* listener) { m_cues = listener; }

Control& Game::find(std::string_view name) {
    Control* control = m_window.findControl(name);
    // Every name the game builds belongs to the window; a miss is a fault in the form table.
    if (control == nullptr) std::abort();
    return *control;
}

Control& Game::image(int number) { return find(numbered("image", number)); }

void Game::FormCreate() {
    const Control& apple = image(67);
    for (int n = 1; n <= kFruitCount; ++n) {
        Control& fruit = image(n);
        BerryImages[n] = &fruit;
        fruit.setSize(kFruitSize, kFruitSize);
        fruit.setPicture(apple.pictureName());
        fruit.setVisible(false);
    }
    BerryState = {};
    PlateSlots = {};

    m_iconSet.clear();
    for (const FormRow& row : formControls()) {
        if (row.iconRow) m_iconSet.push_back(&find(row.name));
    }
    for (int n = 2; n <= 10; ++n) m_labels[n] = &find(numbered("label", n));
    m_check = &find(kCheckLine);
    for (int k = 1; k <= kMaxPlates; ++k) m_badges[k] = &find(numbered(kBadgePrefix, k));
}

// ---------------------------------------------------------------------------------------------
// The drag

void Game::PressFruit(int fruit) {
    Dragging = 1;
    DragIndex = fruit;
    m_dragFromLeft = BerryImages[fruit]->left();
    m_dragFromTop = BerryImages[fruit]->top();
    // A fruit on a plate stays put, but it still becomes the fruit the judge looks at.
    if (BerryState[fruit].Locked == 1) Dragging = 0;
}

void Game::MoveFruit(int fruit, int x, int y) {
    if (Dragging != 1) return;
    Control& picture = *BerryImages[fruit];
    // The picture jumps so that the pointer sits at the anchor, whatever spot was pressed.
    picture.setLeft(picture.left() + x - kDragAnchor);
    picture.setTop(picture.top() + y - kDragAnchor);
    DragX = picture.left();
    DragY = picture.top();
    BitBtn9Click();
}

void Game::ReleaseFruit(int fruit) {
    const bool dragged = Dragging == 1 && DragIndex == fruit;
    Dragging = 0;
    // A fruit left lying over a placed one would look shared and not be: before the answer it
    // goes back to where its drag began. The judge's snapping is untouched: this fruit took no
    // place.
    Control& picture = *BerryImages[fruit];
    if (dragged && BerryState[fruit].Locked == 0 && !answered() &&
        coversPlacedFruit(*this, fruit)) {
        m_glide = {fruit, picture.left(), picture.top(), m_dragFromLeft, m_dragFromTop};
        picture.setLeft(m_dragFromLeft);
        picture.setTop(m_dragFromTop);
        say(Cue::FruitGlidesBack);
        return;
    }
    // A fruit let go past the window's edge would be out of a child's reach for good, and the
    // problem could never be finished: it comes back inside, still free to be dragged.
    keepInsideWindow(*BerryImages[fruit]);
    if (BerryState[fruit].Locked == 0) keepOffPlaces(*BerryImages[fruit]);
}

void Game::settleTappedFruit(int fruit) {
    if (fruit < 1 || fruit > kFruitCount || DragIndex != fruit || BerryState[fruit].Locked != 0) {
        return;
    }
    Control& picture = *BerryImages[fruit];
    if (picture.left() != m_dragFromLeft) picture.setLeft(m_dragFromLeft);
    if (picture.top() != m_dragFromTop) picture.setTop(m_dragFromTop);
}

void Game::keepInsideWindow(Control& picture) {
    const int left = std::clamp(picture.left(), 0, kClientWidth - kFruitSize);
    const int top = std::clamp(picture.top(), 0, kClientHeight - kFruitSize);
    if (left != picture.left()) picture.setLeft(left);
    if (top != picture.top()) picture.setTop(top);
}

void Game::keepOffPlaces(Control& picture) {
    // The count takes a place as filled when any fruit picture stands exactly on it. A free fruit
    // let go right there would hide the fruit placed on it, or fill a place of a plate not yet open
    // without being locked, so that plate would open short. It comes to rest a pixel lower.
    const PlateGroup* group = plateGroup(Divisor);
    if (group == nullptr) return;
    for (int p = 1; p <= group->plateCount; ++p) {
        for (int k = 1; k <= Divisor; ++k) {
            const SlotRecord& slot = PlateSlots[p][k];
            if (picture.left() == slot.X && picture.top() == slot.Y - kPlaceOffset) {
                picture.setTop(picture.top() + 1);
                return;
            }
        }
    }
}

void Game::BitBtn9Click() {
    const int fruit = DragIndex;
    const int plate = CurrentPlate;
    const int fruitCount = kosuu;
    Control& picture = *BerryImages[fruit];
    picture.bringToFront();

    // The scan runs on to the end of the plate: the fruit comes to rest on the highest-numbered
    // free place within reach, and the places it passed through are free again after the count.
    // The child sees one snap, however many places the fruit passes on its way.
    bool snapped = false;
    for (int k = 1; k <= Divisor; ++k) {
        SlotRecord& slot = PlateSlots[plate][k];
        if (std::abs(DragX - slot.X) + std::abs(DragY - slot.Y) >= kReach) continue;
        if (slot.Occupied != 0) continue;

        picture.setLeft(slot.X);
        picture.setTop(slot.Y - kPlaceOffset);
        Dragging = 0;
        BerryState[fruit] = {slot.X, slot.Y, 1, 1};
        slot.Occupant = fruit;
        BitBtn11Click();
        if (!snapped) say(Cue::FruitSnapped);
        snapped = true;

        // Each place's fruit lies over the fruit of the lower-numbered places.
        for (int j = 2; j <= Divisor; ++j) {
            const SlotRecord& other = PlateSlots[CurrentPlate][j];
            if (other.Occupied == 1) BerryImages[other.Occupant]->bringToFront();
        }

        const int quotient = fruitCount / Divisor;
        if (quotient > CurrentPlate && FilledCount == Divisor) {
            ++CurrentPlate;
            PlateImages[CurrentPlate]->setVisible(true);
            FilledCount = 0;
            say(Cue::PlateFilled);
        }
        writeBadges();
        if (quotient == CurrentPlate && FilledCount == Divisor) showAnswer();
    }
}

void Game::writeBadges() {
    const int full = CurrentPlate - 1 + (FilledCount == Divisor ? 1 : 0);
    for (int k = 1; k <= full && k <= kMaxPlates; ++k) {
        if (!m_badges[k]->caption().empty()) continue;
        m_badges[k]->setCaption(std::to_string(runningTotal(Divisor, k)));
        m_badges[k]->setVisible(ShowEquation == 1);
    }
}

void Game::BitBtn11Click() {
    const int plate = CurrentPlate;
    int filled = 0;
    for (int k = 1; k <= Divisor; ++k) {
        SlotRecord& slot = PlateSlots[plate][k];
        // A place is taken exactly when some fruit picture stands on it.
        slot.Occupied = 0;
        for (int n = 1; n <= kosuu; ++n) {
            const Control& fruit = *BerryImages[n];
            if (fruit.left() == slot.X && fruit.top() == slot.Y - kPlaceOffset) slot.Occupied = 1;
        }
        filled += slot.Occupied;
    }
    FilledCount = filled;
}

void Game::showAnswer() {
    m_labels[2]->setVisible(false);
    m_labels[7]->setLeft(m_answerPlaces.equalsLeft);
    m_labels[8]->setLeft(m_answerPlaces.quotientLeft);
    m_labels[9]->setLeft(m_answerPlaces.remainderWordLeft);
    m_labels[10]->setLeft(m_answerPlaces.remainderLeft);
    m_labels[7]->setCaption(m_answerWords.equals);
    m_labels[7]->setVisible(true);
    m_labels[8]->setCaption(std::to_string(CurrentPlate));
    m_labels[8]->setVisible(true);
    // Fruit left over are always written as a remainder: remainder mode switched off during such
    // a problem would otherwise make the row read a false equation such as 59 ÷ 8 ＝ 7. In
    // remainder mode a problem without fruit left over reads "あまり 0".
    const int remainder = kosuu % Divisor;
    if (CheckBox2 == cbChecked || remainder != 0) {
        m_labels[9]->setCaption(m_answerWords.remainder);
        m_labels[9]->setVisible(true);
        m_labels[10]->setCaption(std::to_string(remainder));
        m_labels[10]->setVisible(true);
    }
    // The check under the row gives back the number shared: 5 × 3 ＋ 4 ＝ 19.
    m_check->setCaption(checkText(Divisor, CurrentPlate, remainder, m_answerWords));
    m_check->setVisible(ShowEquation == 1);
    // Written but hidden: the equation picture can show the whole equation later.
    if (ShowEquation == 0) {
        for (int n = 7; n <= 10; ++n) m_labels[n]->setVisible(false);
    }
    for (int n = 1; n <= 8; ++n) BitBtnEnabled[n] = true;
    Button2Enabled = true;
    showIconSet(true);
    ++answerCount;
    say(remainder != 0 ? Cue::AnsweredWithRemainder : Cue::Answered);
}

// ---------------------------------------------------------------------------------------------
// Problems

void Game::BitBtn10Click() {
    const PlateGroup* group = plateGroup(Divisor);
    if (group == nullptr) return;  // before the first set-up there is nothing to hide
    for (int k = 1; k <= group->plateCount; ++k) PlateImages[k]->setVisible(false);
}

void Game::SetUpDivisor(int divisor) {
    const PlateGroup* group = plateGroup(divisor);
    if (group == nullptr) return;

    BitBtn10Click();
    PlateSlots = {};
    Divisor = divisor;
    MaxQuotient = group->plateCount;
    CurrentPlate = 1;
    FilledCount = 0;

    for (int k = 1; k <= group->plateCount; ++k) {
        PlateImages[k] = &find(numbered(group->namePrefix, k));
    }
    for (int k = 2; k <= group->plateCount; ++k) PlateImages[k]->setVisible(false);
    PlateImages[1]->setVisible(true);

    // Each badge waits on its plate's rim until the plate is full.
    for (int k = 1; k <= kMaxPlates; ++k) {
        m_badges[k]->setVisible(false);
        m_badges[k]->setCaption("");
        if (const std::optional<Rect> place = badgePlace(divisor, k)) {
            m_badges[k]->setLeft(place->left);
            m_badges[k]->setTop(place->top);
        }
    }

    // The slots follow wherever the plates stand.
    for (int k = 1; k <= group->plateCount; ++k) {
        const int left = PlateImages[k]->left();
        const int top = PlateImages[k]->top();
        for (int j = 1; j <= divisor; ++j) {
            const Offset offset = group->slotOffsets[j - 1];
            PlateSlots[k][j] = {left + offset.x, top + offset.y, 0, 0};
        }
    }

    // The difficulty's quotients, 2 to 5 or 4 and up, as far as the grown-up's choice allows. With
    // a remainder the largest N is q × D + D - 1; ÷8 with q = 8 would need up to 71 fruit, more
    // pictures than the game has, so the greatest quotient comes down to what fits.
    const int least = CheckBox4 == cbChecked ? 4 : 2;
    const int most = CheckBox3 == cbChecked ? 5 : kGreatestQuotient;
    QuotientRange range = quotientsToDraw(divisor, least, most, CheckBox2 == cbChecked, m_settings);
    // Settings that leave ÷divisor no quotient never reach here from a difficulty; a direct set-up
    // draws the least quotient rather than none.
    if (range.empty()) range = {1, 1};
    MaxQuotient = range.high;

    const int quotient = range.low + m_random.Random(range.high - range.low + 1);
    int fruitCount = quotient * divisor;
    if (CheckBox2 == cbChecked) fruitCount += 1 + m_random.Random(divisor - 1);
    kosuu = fruitCount;

    for (int n = 1; n <= 8; ++n) BitBtnEnabled[n] = false;
}

void Game::Button2Click() {
    MinGap = 0;
    ScatterHeight = 0;
    ScatterWidth = 0;
    Dragging = 0;
    DragX = 0;
    DragY = 0;
    DragIndex = 0;
    CurrentPlate = 1;
    FilledCount = 0;
    for (int n = 1; n <= kFruitCount; ++n) BerryState[n] = {};
    // Each problem starts with the row hidden until the child asks, or showing where a grown-up
    // chose so.
    ShowEquation = m_settings.rowFromStart ? 1 : 0;

    for (int n = 3; n <= 10; ++n) m_labels[n]->setCaption("");
    m_check->setCaption("");
    for (int k = 1; k <= kMaxPlates; ++k) m_badges[k]->setCaption("");
    showEquationRow(false);
    showIconSet(false);

    const int fruitCount = kosuu;
    if (fruitCount > 9) m_labels[3]->setCaption(std::to_string(fruitCount / 10));
    m_labels[4]->setCaption(std::to_string(fruitCount % 10));
    m_labels[5]->setCaption(m_answerWords.divide);
    m_labels[6]->setCaption(std::to_string(Divisor));
    if (ShowEquation == 1) showEquationRow(true);

    for (int n = 1; n <= kFruitCount; ++n) BerryImages[n]->setVisible(false);

    m_random.reseedFromClock();
    ScatterHeight = 200;
    ScatterWidth = 1000;
    const std::int32_t startGap = dstspin;

    // The corners placed so far, side by side. The spacing test runs through them tens of
    // thousands of times in a scatter of 64 and did most of its work; inside the band every
    // squared distance fits 32 bits.
    std::array<std::int32_t, kFruitCount> placedLeft{};
    std::array<std::int32_t, kFruitCount> placedTop{};
    for (int k = 1; k <= fruitCount; ++k) {
        MinGap = startGap;
        int tries = 0;
        int left = 0;
        int top = 0;
        bool passed = false;
        while (!passed) {
            ++tries;
            top = kScatterTop + m_random.Random(ScatterHeight);
            left = kScatterLeft + m_random.Random(ScatterWidth);
            // A spacing whose square passes 32 bits lets no candidate through either way.
            const std::int64_t gap = MinGap;
            const auto gapSquared = static_cast<std::int32_t>(
                std::min<std::int64_t>(gap * gap, std::numeric_limits<std::int32_t>::max()));
            passed = true;
            for (int j = 0; j < k - 1; ++j) {
                const std::int32_t dx = placedLeft[j] - left;
                const std::int32_t dy = placedTop[j] - top;
                if (dx * dx + dy * dy < gapSquared) {
                    passed = false;
                    break;
                }
            }
            // The band holds far fewer than 64 fruit at the start spacing: a fruit that finds no
            // place relaxes its spacing by a pixel after tries 100, 150, 200, … until it fits.
            if (tries > 50 && tries % 50 == 0) --MinGap;
        }
        Control& picture = *BerryImages[k];
        picture.setLeft(left);
        picture.setTop(top);
        picture.setVisible(true);
        picture.bringToFront();
        BerryState[k] = {left, top, 0, 0};
        placedLeft[k - 1] = left;
        placedTop[k - 1] = top;
    }

    Button2Enabled = false;
    ++scatterCount;
    say(Cue::ProblemScattered);
}

bool Game::answered() const {
    return Divisor > 0 && kosuu / Divisor == CurrentPlate && FilledCount == Divisor;
}

void Game::startDifficulty(const Difficulty& difficulty) {
    for (std::size_t i = 0; i < kDifficulties.size(); ++i) {
        if (kDifficulties[i].name == difficulty.name) playedDifficulty = static_cast<int>(i);
    }
    CheckBox3 = difficulty.quotientCap;
    CheckBox4 = difficulty.quotientFloor;
    applyRemainderRule();
    const std::vector<int> divisors =
        divisorsToDraw(difficulty, CheckBox2 == cbChecked, m_settings);
    // The settings are checked drawable when they are made; should none be, the difficulty's own
    // first divisor keeps the game going.
    const int count = divisors.empty() ? 1 : static_cast<int>(divisors.size());
    const int drawn = m_random.Random(count);
    SetUpDivisor(divisors.empty() ? difficulty.divisors[0] : divisors[drawn]);
    Button2Click();
}

// ---------------------------------------------------------------------------------------------
// What a grown-up chose

void Game::setSettings(const Settings& settings) {
    m_settings = settings;
    applyChildControls();
}

void Game::applyRemainderRule() {
    if (m_settings.remainders == RemainderRule::ChildChooses) return;
    // The mode a grown-up fixed is set as it stands, not as the child's change of it: the icon row
    // a change by the radio buttons hides stays where it is.
    showRemainderMode(m_settings.remainders == RemainderRule::Always ? cbChecked : cbUnchecked);
}

void Game::showRemainderMode(std::int32_t state) {
    CheckBox2 = state;
    find("RadioButton1").setChecked(state != cbChecked);
    find("RadioButton2").setChecked(state == cbChecked);
}

void Game::applyChildControls() {
    applyRemainderRule();
    const bool remainders = m_settings.childChoosesRemainders();
    for (const char* radio : {"RadioButton1", "RadioButton2"}) find(radio).setEnabled(remainders);
    const bool row = m_settings.childMayChooseRow();
    for (const char* face : {"Image77", "Image79"}) find(face).setVisible(row);
    // The fruit pictures wait for the next answer; they go at once when the child may not choose.
    if (!m_settings.childMayChooseFruit()) showIconSet(false);
}

// ---------------------------------------------------------------------------------------------
// Display options

void Game::showIconSet(bool visible) {
    if (visible && !m_settings.childMayChooseFruit()) return;
    for (Control* icon : m_iconSet) icon->setVisible(visible);
}

void Game::showEquationRow(bool visible) {
    for (int n = 3; n <= 10; ++n) m_labels[n]->setVisible(visible);
    // The check and the running totals come and go with the row, once written.
    m_check->setVisible(visible && !m_check->caption().empty());
    for (int k = 1; k <= kMaxPlates; ++k) {
        m_badges[k]->setVisible(visible && !m_badges[k]->caption().empty());
    }
}

void Game::chooseFruitPicture(int iconNumber) {
    const Control& icon = image(iconNumber);
    for (int n = 1; n <= kFruitCount; ++n) BerryImages[n]->setPicture(icon.pictureName());
    showIconSet(false);
}

void Game::Image77Click() {
    ShowEquation = 1;
    showEquationRow(true);
}

void Game::Image79Click() {
    ShowEquation = 0;
    showEquationRow(false);
}

void Game::setCheckBox2(std::int32_t state) {
    if (CheckBox2 == state) return;
    // The radio buttons show the mode however it changed: a click, the R key, or a grown-up's rule.
    showRemainderMode(state);
    CheckBox2Click();
}

void Game::CheckBox2Click() { showIconSet(false); }

void Game::toggleMute() {
    setMuted(!muted);
    say(Cue::MuteToggled);
}

void Game::setMuted(bool muted) {
    this->muted = muted;
    find("Speaker").setPicture(muted ? "speaker-off" : "speaker-on");
}

}  // namespace game

// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboard.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>

#include "celebration.h"
#include "form.h"
#include "record_view.h"

namespace game {

namespace {

// The column's controls a click does something with, in the order a child reads them. After them
// the ring goes along the icon row below the plates, left to right as the form table places it; the
// icons take the ring only while they show.
constexpr const char* kColumn[] = {
    "Image72",      "Image73",      "Image74",  // easy, normal, hard
    "Image77",      "Image79",                  // 式あり, 式なし
    "RadioButton1", "RadioButton2",             // あまり なし, あり
    "Speaker",                                  // the sound
};

// The icons a click chooses a fruit picture with, left to right.
std::vector<const FormRow*> iconsLeftToRight() {
    std::vector<const FormRow*> icons;
    for (const FormRow& row : formControls()) {
        if (row.iconRow && row.onClick != nullptr) icons.push_back(&row);
    }
    std::stable_sort(icons.begin(), icons.end(),
                     [](const FormRow* a, const FormRow* b) { return a->left < b->left; });
    return icons;
}

Control& lookUp(Window& window, const std::string& name) {
    Control* control = window.findControl(name);
    // The names are the form table's; a miss is a fault of the window.
    if (control == nullptr) std::abort();
    return *control;
}

bool isArrow(Key key) {
    return key == Key::Left || key == Key::Right || key == Key::Up || key == Key::Down;
}

int manhattan(int x1, int y1, int x2, int y2) { return std::abs(x1 - x2) + std::abs(y1 - y2); }

}  // namespace

std::string_view keyName(Key key) {
    // No default: a key added to the enum without a name is a warning here.
    switch (key) {
        case Key::Tab:
            return "Tab";
        case Key::Enter:
            return "Enter";
        case Key::Space:
            return "Space";
        case Key::Escape:
            return "Escape";
        case Key::Left:
            return "Left";
        case Key::Right:
            return "Right";
        case Key::Up:
            return "Up";
        case Key::Down:
            return "Down";
        case Key::Digit1:
            return "1";
        case Key::Digit2:
            return "2";
        case Key::Digit3:
            return "3";
        case Key::E:
            return "E";
        case Key::R:
            return "R";
        case Key::M:
            return "M";
    }
    return {};
}

std::optional<Key> keyOfNumber(int number) {
    if (number < 0) return std::nullopt;
    const auto key = static_cast<Key>(number);
    if (keyName(key).empty()) return std::nullopt;
    return key;
}

bool isShortcut(bool control, bool alt, bool system) { return control || alt || system; }

// The child's button and the chooser's cells are drawn by the front end outside the form: the ring
// goes round them as round a control of their size.
class Keyboard::Spot final : public Control {
public:
    explicit Spot(const Rect& rect) { place(rect); }
    void place(const Rect& rect) { m_rect = rect; }
    int left() const override { return m_rect.left; }
    int top() const override { return m_rect.top; }
    void setLeft(int left) override { m_rect.left = left; }
    void setTop(int top) override { m_rect.top = top; }
    void setSize(int width, int height) override {
        m_rect.width = width;
        m_rect.height = height;
    }
    int width() const override { return m_rect.width; }
    int height() const override { return m_rect.height; }
    bool visible() const override { return m_visible; }
    void setVisible(bool visible) override { m_visible = visible; }
    bool enabled() const override { return true; }
    void setEnabled(bool) override {}
    void bringToFront() override {}
    double stacking() const override { return 0; }
    std::string caption() const override { return {}; }
    void setCaption(const std::string&) override {}
    std::string pictureName() const override { return {}; }
    void setPicture(const std::string&) override {}

private:
    Rect m_rect;
    bool m_visible = false;
};

Keyboard::Keyboard(Game& game, Window& window, Pointer& pointer)
    : m_game(game),
      m_pointer(pointer),
      m_scattersSeen(game.scatterCount),
      m_childButton(std::make_unique<Spot>(kChildButton)),
      m_cell(std::make_unique<Spot>(Rect{})) {
    for (const char* name : kColumn) m_stops.push_back(&lookUp(window, name));
    // Under the speaker, the button that shows who plays, while it shows.
    m_stops.push_back(m_childButton.get());
    for (const FormRow* icon : iconsLeftToRight()) m_stops.push_back(&lookUp(window, icon->name));
    // Last, the version line in the window's lower right corner: held, it opens the grown-up's
    // page (grown_ups_door.h); a key that merely passes over it does nothing.
    m_stops.push_back(&lookUp(window, kVersionLine));
    for (int n = 1; n <= kFruitCount; ++n)
        m_fruit[n] = &lookUp(window, "Image" + std::to_string(n));
    m_difficulties = {m_stops[0], m_stops[1], m_stops[2]};
    m_showEquation = m_stops[3];
    m_hideEquation = m_stops[4];
    m_radios = {m_stops[5], m_stops[6]};
    m_focusSeen = pointer.focused();
    m_answersSeen = game.answerCount;
    m_pointer.setListener(this);
}

Keyboard::~Keyboard() { m_pointer.setListener(nullptr); }

int Keyboard::scanEveryMs() const {
    const Settings& settings = m_game.settings();
    return settings.scan == Scanning::Auto ? settings.scanEverySeconds * 1000 : 0;
}

void Keyboard::noteTime(std::optional<double> ms) {
    if (ms && *ms == *ms) m_now = *ms;
}

bool Keyboard::tick(double ms) {
    noteTime(ms);
    const Control* ringBefore = ring();
    const Lift liftBefore = m_lift;
    sync();
    // A child who scans sees the ring from the start.
    if (m_game.settings().scan != Scanning::Off) m_shown = true;
    const int every = scanEveryMs();
    if (every > 0 && m_now && !holdingAnswer() && !m_pointer.anyHeld() &&
        *m_now - m_lastStep >= every) {
        scanStep();
        m_lastStep = *m_now;
        keepFocusInStep();
    }
    return ring() != ringBefore || m_lift != liftBefore;
}

bool Keyboard::press(Key key, bool shift, bool repeated, std::optional<double> ms) {
    // Held down, only the arrows repeat: a held Enter would pick a fruit up and put it down over
    // and over, and a held 1 would scatter problem after problem.
    if (repeated && !isArrow(key)) return true;
    noteTime(ms);
    // The sound switches at any moment, as it always has.
    if (key == Key::M) {
        m_game.toggleMute();
        return true;
    }
    // A fruit dragged with the mouse is the mouse's: nothing else moves until every button is up.
    if (m_pointer.anyHeld()) return true;
    sync();
    m_shown = true;
    const Scanning scan = m_game.settings().scan;
    // Two switches: Space steps the ring on, Enter chooses.
    const bool steps = key == Key::Space && scan == Scanning::Keys;
    // The answer is seen whole: the keys that would start the next problem wait for the end of
    // the celebration, however fast the child keeps the rhythm. A fruit left over is still
    // lifted and put down.
    const bool chooses = key == Key::Enter || (key == Key::Space && !steps);
    const bool startsSomething = key == Key::Digit1 || key == Key::Digit2 || key == Key::Digit3 ||
                                 (chooses && ringOnDifficulty());
    if (chooserOpen()) {
        chooserKey(key, shift, steps);
        if (m_now) m_lastStep = *m_now;
        return true;
    }
    if (holdingAnswer() && startsSomething) return true;
    switch (key) {
        case Key::Tab:
            tab(shift);
            break;
        case Key::Enter:
        case Key::Space:
            press(steps);
            if (m_now) m_lastStep = *m_now;
            break;
        case Key::Escape:
            putBack();
            break;
        case Key::Left:
            arrow(Direction::Left, shift);
            break;
        case Key::Right:
            arrow(Direction::Right, shift);
            break;
        case Key::Up:
            arrow(Direction::Up, shift);
            break;
        case Key::Down:
            arrow(Direction::Down, shift);
            break;
        case Key::Digit1:
        case Key::Digit2:
        case Key::Digit3:
            putBack();
            click(*m_difficulties[static_cast<int>(key) - static_cast<int>(Key::Digit1)]);
            break;
        case Key::E:
            click(m_game.ShowEquation == 1 ? *m_hideEquation : *m_showEquation);
            break;
        case Key::R:
            // The radio button not yet checked: the check moves over, as a click on it does.
            click(*m_radios[m_game.CheckBox2 == cbChecked ? 0 : 1]);
            break;
        case Key::M:
            break;
    }
    sync();
    keepFocusInStep();
    return true;
}

void Keyboard::pointerUsed() {
    // A child who scans keeps the ring whatever the mouse does.
    if (m_game.settings().scan == Scanning::Off) m_shown = false;
}

bool Keyboard::pointerPressed(int x, int y, PointerButton button, double ms) {
    noteTime(ms);
    if (m_game.settings().scan == Scanning::Auto) {
        // One switch scanning by itself: any button, anywhere, is the switch that chooses.
        sync();
        m_shown = true;
        if (!(holdingAnswer() && ringOnDifficulty()) && !m_pointer.anyHeld()) activate();
        m_lastStep = ms;
        sync();
        keepFocusInStep();
        return true;
    }
    // A press on the open plate may be a tap that puts the lifted fruit down there; any other
    // press puts it back at once.
    m_liftAtPress = m_lift.fruit;
    // A free fruit lying there takes the press: its drag or its tap, not the plate's.
    const auto onFreeFruit = [&] {
        for (int n = 1; n <= kFruitCount; ++n) {
            if (freeFruit(n) && m_pointer.pressableArea(*m_fruit[n]).contains(x, y)) return true;
        }
        return false;
    };
    m_keepLiftOnRelease =
        m_lift.fruit != 0 && button == PointerButton::Left && onOpenPlate(x, y) && !onFreeFruit();
    // The lifted fruit keeps its ring until the release says where it goes.
    if (m_keepLiftOnRelease) {
        m_shown = true;
    } else {
        putBack();
    }
    return false;
}

void Keyboard::leftReleased(const PointerRelease& release) {
    // The keyboard's own hand at work: its press and release are no child's.
    if (m_handAtWork) return;
    noteTime(release.ms);
    const bool onPlate = m_keepLiftOnRelease;
    const int liftedBefore = m_liftAtPress;
    m_keepLiftOnRelease = false;
    m_liftAtPress = 0;
    sync();
    if (!release.tap || m_pointer.anyHeld()) {
        if (onPlate) putBack();
        return;
    }
    if (release.fruit != 0 && freeFruit(release.fruit)) {
        // A tap on a free fruit lifts it as Enter does; a second tap on the fruit lifted leaves
        // it where it lies.
        if (release.fruit == liftedBefore) {
            putBack();
            return;
        }
        m_zone = Zone::Play;
        m_ringFruit = release.fruit;
        pickUp(release.fruit);
        m_shown = true;
        return;
    }
    if (onPlate && m_lift.fruit != 0 && onOpenPlate(release.x, release.y)) {
        m_place = nearestFreePlace(release.x, release.y);
        if (m_place != 0) {
            putDown();
            // A child who taps goes on with the pointer: the ring goes until a key brings it.
            if (m_game.settings().scan == Scanning::Off) m_shown = false;
            return;
        }
    }
    putBack();
}

bool Keyboard::ringOnDifficulty() const {
    return m_lift.fruit == 0 && m_zone == Zone::Controls &&
           std::find(m_difficulties.begin(), m_difficulties.end(), m_stops[m_stop]) !=
               m_difficulties.end();
}

bool Keyboard::onOpenPlate(int x, int y) const {
    const PlateGroup* group = plateGroup(m_game.Divisor);
    if (group == nullptr || m_game.answered() || m_game.CurrentPlate < 1 ||
        m_game.CurrentPlate > group->plateCount) {
        return false;
    }
    const Control* plate = m_game.PlateImages[m_game.CurrentPlate];
    if (plate == nullptr || !plate->visible()) return false;
    return x >= plate->left() && x < plate->left() + group->width && y >= plate->top() &&
           y < plate->top() + group->height;
}

int Keyboard::nearestFreePlace(int x, int y) const {
    int best = 0;
    long bestDistance = 0;
    for (int k = 1; k <= m_game.Divisor; ++k) {
        const SlotRecord& slot = m_game.PlateSlots[m_game.CurrentPlate][k];
        if (slot.Occupied != 0) continue;
        // The middle of a fruit standing on the place.
        const long dx = x - (slot.X + kFruitSize / 2);
        const long dy = y - (slot.Y - Game::kPlaceOffset + kFruitSize / 2);
        const long distance = dx * dx + dy * dy;
        if (best == 0 || distance < bestDistance) {
            best = k;
            bestDistance = distance;
        }
    }
    return best;
}

std::vector<int> Keyboard::freeFruitInOrder() const {
    // As a child reads: row by row from the top, each row from the left.
    std::vector<int> fruit;
    for (int n = 1; n <= kFruitCount; ++n) {
        if (freeFruit(n)) fruit.push_back(n);
    }
    const auto row = [this](int n) { return m_fruit[n]->top() / (kFruitSize / 2); };
    std::stable_sort(fruit.begin(), fruit.end(), [&](int a, int b) {
        return std::tuple(row(a), m_fruit[a]->left()) < std::tuple(row(b), m_fruit[b]->left());
    });
    return fruit;
}

void Keyboard::scanStep() {
    m_shown = true;
    if (chooserOpen()) {
        // Through the cells, round and round.
        m_cellOn = (m_cellOn + 1) % m_cells;
        m_cell->place(chooserCell(m_cellOn, m_cells));
        return;
    }
    if (m_lift.fruit != 0) {
        // Among the open plate's free places, round and round; the switch puts the fruit down.
        if (m_place == 0) return;
        int next = openPlateFreePlace(m_place);
        if (next == 0) next = openPlateFreePlace(0);
        if (next == 0) return;
        m_place = next;
        const SlotRecord& slot = m_game.PlateSlots[m_game.CurrentPlate][m_place];
        m_lift.left = slot.X;
        m_lift.top = slot.Y - Game::kPlaceOffset;
        return;
    }
    // The free fruit, then the controls, round and round. The version line is held, not chosen:
    // the scan passes it by.
    const std::vector<int> fruit = freeFruitInOrder();
    const int stops = static_cast<int>(m_stops.size()) - 1;
    const auto firstStopFrom = [&](int from) {
        for (int i = from; i < stops; ++i) {
            if (stopShown(i)) {
                ringOnStop(i);
                return true;
            }
        }
        return false;
    };
    const auto firstFruit = [&] {
        if (fruit.empty()) return false;
        m_zone = Zone::Play;
        m_ringFruit = fruit.front();
        return true;
    };
    if (m_zone == Zone::Play) {
        const auto at = std::find(fruit.begin(), fruit.end(), m_ringFruit);
        if (at != fruit.end() && at + 1 != fruit.end()) {
            m_ringFruit = *(at + 1);
            return;
        }
        if (!firstStopFrom(0)) firstFruit();
        return;
    }
    if (m_zone == Zone::Controls) {
        if (!firstStopFrom(m_stop + 1) && !firstFruit()) firstStopFrom(0);
        return;
    }
    if (!firstFruit()) firstStopFrom(0);
}

void Keyboard::endAnswerHold() {
    m_answerAt.reset();
    // The ring waits on the difficulty the child last played, for the next problem.
    const int played = m_game.playedDifficulty;
    if (played >= 0 && played < static_cast<int>(m_difficulties.size())) {
        const auto stop = std::find(m_stops.begin(), m_stops.end(), m_difficulties[played]);
        if (stop != m_stops.end() && m_lift.fruit == 0) {
            ringOnStop(static_cast<int>(stop - m_stops.begin()));
        }
    }
    if (m_game.settings().scan != Scanning::Off) m_shown = true;
    if (m_now) m_lastStep = *m_now;
}

const Control* Keyboard::ring() const {
    if (!m_shown) return nullptr;
    if (chooserOpen()) return m_cell.get();
    if (m_lift.fruit != 0) return m_fruit[m_lift.fruit];
    switch (m_zone) {
        case Zone::Controls:
            return m_stops[m_stop];
        case Zone::Play:
            return m_fruit[m_ringFruit];
        case Zone::None:
            break;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Where the ring is

void Keyboard::sync() {
    // The mouse gives a radio button the focus or takes it away: the ring follows.
    const Control* focus = m_pointer.focused();
    if (focus != m_focusSeen) {
        m_focusSeen = focus;
        const auto radio = std::find(m_stops.begin(), m_stops.end(), focus);
        if (radio != m_stops.end()) {
            ringOnStop(static_cast<int>(radio - m_stops.begin()));
        } else if (m_zone == Zone::Controls &&
                   (m_stops[m_stop] == m_radios[0] || m_stops[m_stop] == m_radios[1])) {
            m_zone = Zone::None;
        }
    }
    // A new problem, from a key or a click, brings the ring onto its first fruit, so that the
    // next Enter picks it up.
    if (m_game.scatterCount != m_scattersSeen) {
        m_scattersSeen = m_game.scatterCount;
        m_answerAt.reset();
        putBack();
        ringOnFirstFruit();
    }
    // The answer's hold counts from the first call with a time that sees it.
    if (m_game.answerCount != m_answersSeen) {
        m_answersSeen = m_game.answerCount;
        if (m_now) m_answerAt = m_now;
    }
    if (m_answerAt && m_now && *m_now - *m_answerAt >= Celebration::kDurationMs) endAnswerHold();
    if (m_lift.fruit != 0 && !freeFruit(m_lift.fruit)) putBack();
    keepRingOnShown();
}

void Keyboard::keepRingOnShown() {
    if (m_zone == Zone::Controls && !stopShown(m_stop)) {
        // The icons hide once one is chosen: the ring goes on as the next Tab would.
        tab(false);
    }
    if (m_zone == Zone::Play && m_lift.fruit == 0 && !freeFruit(m_ringFruit)) {
        ringOnFirstFruit();
    }
}

void Keyboard::keepFocusInStep() {
    // A radio button with the ring has the keyboard focus too, and no other control has it.
    Control* wanted = nullptr;
    if (m_zone == Zone::Controls && m_lift.fruit == 0) {
        Control* stop = m_stops[m_stop];
        if (stop == m_radios[0] || stop == m_radios[1]) wanted = stop;
    }
    if (m_pointer.focused() != wanted) m_pointer.focus(wanted);
    m_focusSeen = m_pointer.focused();
}

bool Keyboard::freeFruit(int n) const {
    return n >= 1 && n <= kFruitCount && m_fruit[n]->visible() && m_game.BerryState[n].Locked == 0;
}

bool Keyboard::hasFreeFruit() const {
    for (int n = 1; n <= kFruitCount; ++n) {
        if (freeFruit(n)) return true;
    }
    return false;
}

bool Keyboard::stopShown(int stop) const {
    // A control a grown-up's settings disabled is passed by, as a disabled widget is.
    return m_stops[stop]->visible() && m_stops[stop]->enabled();
}

void Keyboard::ringOnStop(int stop) {
    m_zone = Zone::Controls;
    m_stop = stop;
}

void Keyboard::ringOnFirstFruit() {
    // The free fruit nearest the window's upper left corner, where a child starts reading.
    int best = 0;
    long bestDistance = 0;
    for (int n = 1; n <= kFruitCount; ++n) {
        if (!freeFruit(n)) continue;
        const long left = m_fruit[n]->left();
        const long top = m_fruit[n]->top();
        const long distance = left * left + top * top;
        if (best == 0 || distance < bestDistance) {
            best = n;
            bestDistance = distance;
        }
    }
    if (best == 0) {
        // Every fruit is shared: the ring waits on the first difficulty for the next problem.
        ringOnStop(0);
        return;
    }
    m_zone = Zone::Play;
    m_ringFruit = best;
}

void Keyboard::tab(bool backwards) {
    putBack();
    // The stops and, after the last, the play area, in a circle.
    const int count = static_cast<int>(m_stops.size());
    const int play = count;
    int at = m_zone == Zone::Controls ? m_stop : m_zone == Zone::Play ? play : backwards ? 0 : play;
    for (int i = 0; i <= count; ++i) {
        at = (at + (backwards ? count : 1)) % (count + 1);
        if (at == play) {
            if (!hasFreeFruit()) continue;
            ringOnFirstFruit();
            return;
        }
        if (stopShown(at)) {
            ringOnStop(at);
            return;
        }
    }
}

int Keyboard::nearest(Centre from, const std::vector<Centre>& candidates, Direction direction) {
    // The nearest candidate within 45° of the arrow's direction; failing that, the nearest one
    // on that side at all.
    int best = -1;
    std::tuple<bool, long> bestRank{};
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const long dx = candidates[i].x - from.x;
        const long dy = candidates[i].y - from.y;
        long along = 0;
        long across = 0;
        switch (direction) {
            case Direction::Left:
                along = -dx;
                across = dy;
                break;
            case Direction::Right:
                along = dx;
                across = dy;
                break;
            case Direction::Up:
                along = -dy;
                across = dx;
                break;
            case Direction::Down:
                along = dy;
                across = dx;
                break;
        }
        if (along <= 0) continue;
        const std::tuple<bool, long> rank{std::abs(across) > along, dx * dx + dy * dy};
        if (best < 0 || rank < bestRank) {
            best = static_cast<int>(i);
            bestRank = rank;
        }
    }
    return best;
}

void Keyboard::arrow(Direction direction, bool shift) {
    if (m_lift.fruit != 0) {
        if (m_place != 0) {
            // Among the free places of the open plate.
            std::vector<Centre> places;
            std::vector<int> numbers;
            for (int k = 1; k <= m_game.Divisor; ++k) {
                if (m_game.PlateSlots[m_game.CurrentPlate][k].Occupied != 0) continue;
                places.push_back(placeCentre(k));
                numbers.push_back(k);
            }
            const int chosen = nearest(placeCentre(m_place), places, direction);
            if (chosen < 0) return;
            m_place = numbers[chosen];
            const SlotRecord& slot = m_game.PlateSlots[m_game.CurrentPlate][m_place];
            m_lift.left = slot.X;
            m_lift.top = slot.Y - Game::kPlaceOffset;
            return;
        }
        // No plate to go to: the fruit moves freely, and stays inside the window.
        const int step = shift ? kShiftStep : kStep;
        const int dx = direction == Direction::Left    ? -step
                       : direction == Direction::Right ? step
                                                       : 0;
        const int dy = direction == Direction::Up ? -step : direction == Direction::Down ? step : 0;
        m_lift.left = std::clamp(m_lift.left + dx, 0, kClientWidth - kFruitSize);
        m_lift.top = std::clamp(m_lift.top + dy, 0, kClientHeight - kFruitSize);
        return;
    }
    const auto centre = [](const Control& control) {
        return Centre{control.left() + control.width() / 2, control.top() + control.height() / 2};
    };
    switch (m_zone) {
        case Zone::None:
            if (hasFreeFruit()) {
                ringOnFirstFruit();
            } else {
                ringOnStop(0);
            }
            return;
        case Zone::Play: {
            std::vector<Centre> fruit;
            std::vector<int> numbers;
            for (int n = 1; n <= kFruitCount; ++n) {
                if (!freeFruit(n) || n == m_ringFruit) continue;
                fruit.push_back(centre(*m_fruit[n]));
                numbers.push_back(n);
            }
            const int chosen = nearest(centre(*m_fruit[m_ringFruit]), fruit, direction);
            if (chosen >= 0) m_ringFruit = numbers[chosen];
            return;
        }
        case Zone::Controls: {
            Control* stop = m_stops[m_stop];
            if (stop == m_radios[0] || stop == m_radios[1]) {
                // The arrows move the choice between the two, and the focus with it, as the
                // system's radio buttons do.
                m_pointer.focus(stop);
                m_pointer.arrowKey();
                const auto focused = std::find(m_stops.begin(), m_stops.end(), m_pointer.focused());
                if (focused != m_stops.end()) m_stop = static_cast<int>(focused - m_stops.begin());
                return;
            }
            std::vector<Centre> stops;
            std::vector<int> numbers;
            for (int i = 0; i < static_cast<int>(m_stops.size()); ++i) {
                if (i == m_stop || !stopShown(i)) continue;
                stops.push_back(centre(*m_stops[i]));
                numbers.push_back(i);
            }
            const int chosen = nearest(centre(*stop), stops, direction);
            if (chosen >= 0) m_stop = numbers[chosen];
            return;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The child's button and the chooser

void Keyboard::setChildButtonShown(bool shown) {
    m_childButton->setVisible(shown);
    keepRingOnShown();
}

void Keyboard::chooserOpened(int cells, int chosen) {
    putBack();
    m_cells = std::max(cells, 0);
    m_cellOn = m_cells > 0 ? std::clamp(chosen, 0, m_cells - 1) : 0;
    m_cell->place(chooserCell(m_cellOn, m_cells));
    m_cell->setVisible(chooserOpen());
}

void Keyboard::chooserClosed() {
    if (!chooserOpen()) return;
    m_cells = 0;
    m_cell->setVisible(false);
    // The ring comes back to the button that opened the chooser.
    if (m_childButton->visible()) {
        const auto button = std::find(m_stops.begin(), m_stops.end(), m_childButton.get());
        ringOnStop(static_cast<int>(button - m_stops.begin()));
    }
}

const Control& Keyboard::childButton() const { return *m_childButton; }

int Keyboard::ringCell() const { return chooserOpen() && m_shown ? m_cellOn : -1; }

void Keyboard::stepCell(int by) {
    const int to = m_cellOn + by;
    if (to < 0 || to >= m_cells) return;
    m_cellOn = to;
    m_cell->place(chooserCell(m_cellOn, m_cells));
}

void Keyboard::chooserKey(Key key, bool shift, bool steps) {
    // The game under the chooser hears no key: only the ring among the cells, choosing and
    // Escape.
    switch (key) {
        case Key::Tab:
            // Round and round, as the ring goes through the controls.
            stepCell(shift ? (m_cellOn == 0 ? m_cells - 1 : -1)
                           : (m_cellOn + 1 == m_cells ? 1 - m_cells : 1));
            break;
        case Key::Left:
            stepCell(-1);
            break;
        case Key::Right:
            stepCell(1);
            break;
        case Key::Up:
            stepCell(-kChooserColumns);
            break;
        case Key::Down:
            stepCell(kChooserColumns);
            break;
        case Key::Enter:
        case Key::Space:
            press(steps);
            break;
        case Key::Escape:
            m_word = ChooserWord{ChooserWord::Kind::Close, 0};
            chooserClosed();
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------------------------------------
// What the keys do

void Keyboard::press(bool steps) {
    if (steps) {
        scanStep();
    } else {
        activate();
    }
}

void Keyboard::activate() {
    if (chooserOpen()) {
        m_word = ChooserWord{ChooserWord::Kind::Choose, m_cellOn};
        chooserClosed();
    } else if (m_lift.fruit != 0) {
        putDown();
    } else if (m_zone == Zone::Controls && m_stops[m_stop] == m_childButton.get()) {
        m_word = ChooserWord{ChooserWord::Kind::Open, 0};
    } else if (m_zone == Zone::Controls) {
        click(*m_stops[m_stop]);
    } else if (m_zone == Zone::Play) {
        pickUp(m_ringFruit);
    }
}

void Keyboard::click(const Control& control) {
    // A press and release in the middle, which the control takes whatever lies over it there.
    const int x = control.left() + control.width() / 2;
    const int y = control.top() + control.height() / 2;
    m_handAtWork = true;
    m_pointer.pressOn(control, x, y);
    m_pointer.release(x, y, PointerButton::Left);
    m_handAtWork = false;
}

int Keyboard::openPlateFreePlace(int after) const {
    if (plateGroup(m_game.Divisor) == nullptr) return 0;
    for (int k = after + 1; k <= m_game.Divisor; ++k) {
        if (m_game.PlateSlots[m_game.CurrentPlate][k].Occupied == 0) return k;
    }
    return 0;
}

Keyboard::Centre Keyboard::placeCentre(int place) const {
    const SlotRecord& slot = m_game.PlateSlots[m_game.CurrentPlate][place];
    return {slot.X, slot.Y};
}

void Keyboard::pickUp(int fruit) {
    if (!freeFruit(fruit)) return;
    m_lift.fruit = fruit;
    // Over the first free place of the open plate; after the answer there is none, and the fruit
    // is lifted where it lies.
    m_place = openPlateFreePlace(0);
    if (m_place != 0) {
        const SlotRecord& slot = m_game.PlateSlots[m_game.CurrentPlate][m_place];
        m_lift.left = slot.X;
        m_lift.top = slot.Y - Game::kPlaceOffset;
    } else {
        m_lift.left = m_fruit[fruit]->left();
        m_lift.top = m_fruit[fruit]->top();
    }
}

std::array<int, 2> Keyboard::dropCorner(int place) const {
    // The judge snaps a fruit onto the highest-numbered free place in reach of its corner: the
    // fruit is let go nearest the place where no free place numbered above it is in reach.
    const auto& slots = m_game.PlateSlots[m_game.CurrentPlate];
    const SlotRecord& target = slots[place];
    const auto alone = [&](int x, int y) {
        for (int k = place + 1; k <= m_game.Divisor; ++k) {
            if (slots[k].Occupied == 0 && manhattan(x, y, slots[k].X, slots[k].Y) < Game::kReach) {
                return false;
            }
        }
        return true;
    };
    for (int distance = 0; distance < Game::kReach; ++distance) {
        for (int dx = -distance; dx <= distance; ++dx) {
            for (int sign : {-1, 1}) {
                const int x = target.X + dx;
                const int y = target.Y + sign * (distance - std::abs(dx));
                if (alone(x, y)) return {x, y};
            }
        }
    }
    return {target.X, target.Y};
}

void Keyboard::putDown() {
    const Control& picture = *m_fruit[m_lift.fruit];
    const std::array<int, 2> corner =
        m_place != 0 ? dropCorner(m_place) : std::array<int, 2>{m_lift.left, m_lift.top};
    const int toX = corner[0] + Game::kDragAnchor;
    const int toY = corner[1] + Game::kDragAnchor;
    int fromX = picture.left() + Game::kDragAnchor;
    const int fromY = picture.top() + Game::kDragAnchor;
    // The judge looks only at a fruit that moves: one pixel aside, the press still makes a move.
    if (m_place != 0 && fromX == toX && fromY == toY) --fromX;
    putBack();
    m_place = 0;
    // The same hand as the mouse's: pressed where the fruit lies, moved there and let go.
    m_handAtWork = true;
    m_pointer.pressOn(picture, fromX, fromY);
    m_pointer.move(toX, toY);
    m_pointer.release(toX, toY, PointerButton::Left);
    m_handAtWork = false;
    ringOnFirstFruit();
}

}  // namespace game

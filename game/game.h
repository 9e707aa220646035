// SPDX-License-Identifier: GPL-3.0-or-later
// The game state and every rule of play: start-up, divisor set-up, difficulties, the scatter, the
// drag with its judge and count, the answer, and the display options. It sees the window only
// through `Window` and draws random numbers only from `RandomSource`.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "answer_row.h"
#include "cues.h"
#include "glide.h"
#include "plate_layout.h"
#include "random.h"
#include "settings.h"
#include "window_interface.h"

namespace game {

inline constexpr std::int32_t cbUnchecked = 0;
inline constexpr std::int32_t cbChecked = 1;

struct BerryRecord {
    std::int32_t X = 0;  // where the game last put the fruit: its Left after the scatter, or
    std::int32_t Y = 0;  // the slot point once placed (Y is then the picture's Top + 40)
    std::int32_t OnPlate = 0;
    std::int32_t Locked = 0;  // a locked fruit cannot be dragged
    bool operator==(const BerryRecord&) const = default;
};

struct SlotRecord {
    std::int32_t X = 0;         // the Left a fruit placed here gets
    std::int32_t Y = 0;         // the Top + 40 of a fruit placed here
    std::int32_t Occupied = 0;  // some fruit picture stands exactly on the slot
    std::int32_t Occupant = 0;  // the fruit last placed here
    bool operator==(const SlotRecord&) const = default;
};

struct Difficulty {
    std::string_view name;
    std::int32_t quotientCap;    // CheckBox3: the quotient is at most 5
    std::int32_t quotientFloor;  // CheckBox4: the quotient is at least 4
    int divisorCount;
    std::array<int, 6> divisors;  // the divisor for each value drawn from 0 … divisorCount - 1
};

inline constexpr std::array<Difficulty, 3> kDifficulties = {{
    {"かんたん", cbChecked, cbUnchecked, 4, {6, 5, 4, 3}},
    {"ふつう", cbChecked, cbUnchecked, 5, {8, 7, 6, 5, 4}},
    {"むずかしい", cbUnchecked, cbChecked, 6, {9, 8, 7, 6, 5, 4}},
}};

// Tables are numbered from 1, as the game counts fruit, plates and slots; entry 0 is never used.
class Game {
public:
    static constexpr int kReach = 80;        // Manhattan distance, strictly less, to snap
    static constexpr int kDragAnchor = 45;   // the pointer sits this far right of and below the
                                             // corner of a dragged fruit
    static constexpr int kPlaceOffset = 40;  // a placed fruit's Top is the slot's Y - 40
    static constexpr int kScatterTop = 15;
    static constexpr int kScatterLeft = 30;

    Game(Window& window, RandomSource& random);

    // Who hears the cues from now on; nullptr for nobody, as at the start.
    void setCueListener(CueListener* listener);

    // The answer row's words in the child's language, Japanese until told, and how wide the
    // front end draws them: the answer puts each word where it reads right (answer_row.h).
    void setAnswerWords(AnswerWords words, AnswerRowWidths widths = {}) {
        m_answerWords = std::move(words);
        m_answerPlaces = answerRowPlaces(m_answerWords, widths);
    }
    const AnswerWords& answerWords() const { return m_answerWords; }

    // What a grown-up chose (settings.h). The child's controls follow at once: the remainder
    // choice checked and fixed, the fruit pictures and the 式 faces shown or not. The draws follow
    // from the next problem, and so does the equation row's showing from the start.
    void setSettings(const Settings& settings);
    const Settings& settings() const { return m_settings; }

    // ---- state ----
    std::array<Control*, 101> BerryImages{};
    std::array<BerryRecord, 101> BerryState{};
    std::array<Control*, kMaxPlates + 1> PlateImages{};
    std::array<std::array<SlotRecord, kMaxSlots + 1>, kMaxPlates + 1> PlateSlots{};

    std::int32_t CurrentPlate = 0;
    std::int32_t FilledCount = 0;
    std::int32_t Divisor = 0;
    std::int32_t MaxQuotient = 0;
    std::int32_t Dragging = 0;
    std::int32_t DragIndex = 0;
    std::int32_t DragX = 0;
    std::int32_t DragY = 0;
    std::int32_t ShowEquation = 0;
    std::int32_t MinGap = 0;
    std::int32_t ScatterHeight = 0;
    std::int32_t ScatterWidth = 0;

    // Values the window's hidden controls held; no widget is ever made for them.
    std::int32_t kosuu = 56;               // N, the number of fruit of the problem
    std::int32_t dstspin = 80;             // the start spacing of the scatter
    std::int32_t CheckBox2 = cbUnchecked;  // remainder mode
    std::int32_t CheckBox3 = cbUnchecked;  // quotient cap
    std::int32_t CheckBox4 = cbUnchecked;  // quotient floor
    std::array<bool, 15> BitBtnEnabled = {true, true, true, true, true, true, true, true,
                                          true, true, true, true, true, true, true};
    bool Button2Enabled = true;

    // The child switched the sounds off with the speaker picture or the M key.
    bool muted = false;

    // How many problems have been scattered: the keyboard sees a new problem by it, however the
    // child started it.
    std::int32_t scatterCount = 0;
    // How many answers have been written, and the difficulty last played (0 easy, 1 normal,
    // 2 hard; -1 before the first): the keyboard's ring waits there after an answer.
    std::int32_t answerCount = 0;
    int playedDifficulty = -1;
    // The last plate is full and the answer written.
    bool answered() const;
    // The last fruit that glided back (glide.h), told by Cue::FruitGlidesBack.
    const Glide& glide() const { return m_glide; }

    // ---- start-up ----
    void FormCreate();

    // ---- the drag: one handler family bound to all 64 fruit pictures ----
    void PressFruit(int fruit);
    void MoveFruit(int fruit, int x, int y);  // x, y: the pointer relative to the picture
    void ReleaseFruit(int fruit);
    // The release of a tap: a fruit the tap nudged without placing goes back where it was
    // pressed, so that a tap lifts a fruit and never drags it.
    void settleTappedFruit(int fruit);
    void BitBtn9Click();   // the judge
    void BitBtn11Click();  // the count

    // ---- problems ----
    void SetUpDivisor(int divisor);
    void BitBtn10Click();  // hides the plates of the current divisor
    void BitBtn1Click() { SetUpDivisor(9); }
    void BitBtn2Click() { SetUpDivisor(8); }
    void BitBtn3Click() { SetUpDivisor(7); }
    void BitBtn4Click() { SetUpDivisor(6); }
    void BitBtn5Click() { SetUpDivisor(5); }
    void BitBtn6Click() { SetUpDivisor(4); }
    void BitBtn7Click() { SetUpDivisor(3); }
    void Button2Click();  // the scatter: a new problem on the screen
    void startDifficulty(const Difficulty& difficulty);
    void BitBtn12Click() { startDifficulty(kDifficulties[0]); }
    void BitBtn13Click() { startDifficulty(kDifficulties[1]); }
    void BitBtn14Click() { startDifficulty(kDifficulties[2]); }
    void Image72Click() { BitBtn12Click(); }
    void Image73Click() { BitBtn13Click(); }
    void Image74Click() { BitBtn14Click(); }

    // ---- display options ----
    // Every fruit takes the picture of icon `Image<iconNumber>`; the icons hide until the next
    // answer.
    void chooseFruitPicture(int iconNumber);
    void Image65Click() { chooseFruitPicture(65); }
    void Image66Click() { chooseFruitPicture(66); }
    void Image67Click() { chooseFruitPicture(67); }
    void Image68Click() { chooseFruitPicture(68); }
    void Image69Click() { chooseFruitPicture(69); }
    void Image70Click() { chooseFruitPicture(70); }
    void Image71Click() { chooseFruitPicture(71); }
    void Image75Click() { chooseFruitPicture(75); }
    void Image77Click();  // shows the equation row
    void Image79Click();  // hides it
    void RadioButton1Click() { setCheckBox2(cbUnchecked); }
    void RadioButton2Click() { setCheckBox2(cbChecked); }
    void CheckBox2Click();
    // Setting a different state raises CheckBox2Click, as a check box does.
    void setCheckBox2(std::int32_t state);
    // The speaker picture: sound off, or on again.
    void toggleMute();
    // The choice the front end remembered from the last run: the speaker shows it, no cue.
    void setMuted(bool muted);

    // The greatest N a problem may have: every fruit needs a picture of its own.
    static constexpr std::int32_t kMaxFruit = kFruitCount;

private:
    Control& find(std::string_view name);
    Control& image(int number);
    void showAnswer();
    // The remainder mode a grown-up fixed, if any; the controls the settings leave the child.
    void applyRemainderRule();
    // CheckBox2 and the radio buttons' check marks, without the click a change by the child raises.
    void showRemainderMode(std::int32_t state);
    void applyChildControls();
    void showIconSet(bool visible);
    void showEquationRow(bool visible);
    // The running totals of the plates full so far, shown with the equation row.
    void writeBadges();
    void keepInsideWindow(Control& picture);
    void keepOffPlaces(Control& picture);
    void say(Cue cue) {
        if (m_cues != nullptr) m_cues->cue(cue);
    }

    Window& m_window;
    RandomSource& m_random;
    Glide m_glide;
    int m_dragFromLeft = 0;  // where the fruit being dragged lay when it was pressed
    int m_dragFromTop = 0;
    CueListener* m_cues = nullptr;
    Settings m_settings;
    AnswerWords m_answerWords = kAnswerWords;
    AnswerRowPlaces m_answerPlaces = answerRowPlaces(kAnswerWords, {});
    std::vector<Control*> m_iconSet;                  // the form table's icon row
    std::array<Control*, 11> m_labels{};              // Label2 … Label10 at their own numbers
    Control* m_check = nullptr;                       // the check under the answer
    std::array<Control*, kMaxPlates + 1> m_badges{};  // by plate, from 1
};

}  // namespace game

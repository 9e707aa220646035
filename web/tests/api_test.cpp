// SPDX-License-Identifier: GPL-3.0-or-later
// The module's C functions played as the page plays them: it reads the form once, keeps its own
// copy of the controls up to date from the changes alone, and drags fruit with the pointer, aiming
// at the places its copy shows. Runs natively and, in the browser build, under node.
#include "api.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "form.h"
#include "hand_hint.h"
#include "keyboard.h"
#include "look.h"
#include "plate_layout.h"
#include "record.h"
#include "session.h"
#include "session_started.h"
#include "sharing.h"
#include "testing/check.h"

namespace web::testing {
namespace {

constexpr int kPress = 0;
constexpr int kMove = 2;
constexpr int kRelease = 3;
constexpr int kLeft = 0;

using Json = nlohmann::json;

// The module's answer as the page's JSON.parse reads it; text that is not JSON throws, and fails
// the test.
Json read(const char* text) { return Json::parse(text); }

int keyNumber(const char* name);

// The page: what it drew, kept from poterin_form() and poterin_changes() only.
class Page {
public:
    explicit Page(double seed) {
        poterin_start(seed);
        m_controls = read(poterin_form());
        for (std::size_t i = 0; i < m_controls.size(); ++i) {
            m_index[m_controls[i].at("name").get<std::string>()] = i;
        }
    }

    const Json& control(const std::string& name) const { return m_controls.at(m_index.at(name)); }

    // One pointer event, then the changes it made, as the page draws them, and the checker. The
    // page's clock moves on a frame with each event.
    void pointer(int op, int x, int y) {
        m_ms += kFrameMs;
        poterin_pointer(op, x, y, kLeft, m_ms);
        drawChanges();
        const std::string broken = poterin_check();
        EXPECT_EQ(broken, "");
    }
    // One key, then its changes as the page draws them; whether the module took it.
    bool key(int key, bool shift = false) {
        m_ms += kFrameMs;
        const bool taken = poterin_key(key, shift ? 1 : 0, 0, m_ms) != 0;
        drawChanges();
        const std::string broken = poterin_check();
        EXPECT_EQ(broken, "");
        return taken;
    }
    const Json& controlAt(int index) const { return m_controls.at(index); }
    int indexOf(const std::string& name) const { return static_cast<int>(m_index.at(name)); }

    // The changes since the last reading, drawn onto the page's copy.
    void drawChanges() { drawChanges(read(poterin_changes())); }
    void drawChanges(const Json& changes) {
        for (const Json& change : changes) {
            m_controls.at(change.at(0).get<std::size_t>()).update(change.at(1));
        }
    }

    void click(const std::string& name) {
        const Json& c = control(name);
        const int x = c.at("left").get<int>() + c.at("width").get<int>() / 2;
        const int y = c.at("top").get<int>() + c.at("height").get<int>() / 2;
        pointer(kPress, x, y);
        pointer(kRelease, x, y);
    }

    std::vector<std::string> cues() {
        std::vector<std::string> names;
        for (const Json& cue : read(poterin_cues()))
            names.push_back(cue.at("cue").get<std::string>());
        return names;
    }

    // Drags a fruit that lies on no plate to `slot` of the open plate, with its corner exactly
    // on the place as the plate picture shows it; the fruit dragged, or 0.
    int dragToSlot(int slot) {
        const Json state = read(poterin_state());
        const game::PlateGroup& group = *game::plateGroup(state.at("divisor").get<int>());
        const Json& plate = control("sImage" + std::to_string(group.divisor) +
                                    std::to_string(state.at("currentPlate").get<int>()));
        const int cornerX = plate.at("left").get<int>() + group.slotOffsets[slot - 1].x;
        const int cornerY = plate.at("top").get<int>() + group.slotOffsets[slot - 1].y - 40;
        for (int n = 1; n <= state.at("fruit").get<int>(); ++n) {
            const Json& fruit = control("Image" + std::to_string(n));
            if (!fruit.at("visible").get<bool>() || onPlate(fruit)) continue;
            // The fruit's middle, where a child takes it; another fruit may lie over it and be
            // taken instead.
            pointer(kPress, fruit.at("left").get<int>() + 40, fruit.at("top").get<int>() + 40);
            const int dragged = read(poterin_state()).at("dragging").get<int>();
            pointer(kMove, cornerX + 45, cornerY + 45);
            pointer(kRelease, cornerX + 45, cornerY + 45);
            if (dragged != 0) return dragged;
        }
        return 0;
    }

    // Fills the open plate, its highest place first, so that each fruit lands on the place it
    // is dropped on: the judge takes the highest free place in reach.
    void fillOpenPlate(int divisor) {
        for (int slot = divisor; slot >= 1; --slot) ASSERT_NE(dragToSlot(slot), 0);
    }

    bool onPlate(const Json& fruit) const {
        for (const Json& c : m_controls) {
            const std::string& name = c.at("name").get<std::string>();
            if (!name.starts_with("sImage") || !c.at("visible").get<bool>()) continue;
            if (fruit.at("left").get<int>() >= c.at("left").get<int>() &&
                fruit.at("left").get<int>() < c.at("left").get<int>() + c.at("width").get<int>() &&
                fruit.at("top").get<int>() + 40 >= c.at("top").get<int>() &&
                fruit.at("top").get<int>() + 40 <
                    c.at("top").get<int>() + c.at("height").get<int>()) {
                return true;
            }
        }
        return false;
    }

    // The page's copy against a fresh reading of the whole form.
    void expectDrawnAsTheFormStands() {
        const Json now = read(poterin_form());
        ASSERT_EQ(now.size(), m_controls.size());
        for (std::size_t i = 0; i < now.size(); ++i) {
            for (const auto& [key, value] : now[i].items()) {
                if (value.is_object()) continue;
                EXPECT_EQ(m_controls[i].at(key), value)
                    << now[i].at("name") << "." << key << " drawn out of date";
            }
        }
    }

    // A press and a release `heldMs` later, `slide` stage pixels to the right, with `button`.
    void tap(int x, int y, double heldMs = 60, int slide = 0, int button = kLeft) {
        m_ms += kFrameMs;
        poterin_pointer(kPress, x, y, button, m_ms);
        if (slide != 0) poterin_pointer(kMove, x + slide, y, button, m_ms);
        m_ms += heldMs;
        poterin_pointer(kRelease, x + slide, y, button, m_ms);
        drawChanges();
        const std::string broken = poterin_check();
        EXPECT_EQ(broken, "");
    }
    // The middle of a control as the page last drew it.
    std::pair<int, int> middle(const std::string& name) const {
        const Json& c = control(name);
        return {c.at("left").get<int>() + c.at("width").get<int>() / 2,
                c.at("top").get<int>() + c.at("height").get<int>() / 2};
    }
    // The open plate's picture, by the state's divisor and plate.
    std::string openPlate() const {
        const Json state = read(poterin_state());
        return "sImage" + std::to_string(state.at("divisor").get<int>()) +
               std::to_string(state.at("currentPlate").get<int>());
    }
    // A fruit that lies free with no other fruit over its middle, or "" for none.
    std::string freeFruit() const {
        const int fruit = read(poterin_state()).at("fruit").get<int>();
        const auto covers = [](const Json& over, const Json& under) {
            const int x = under.at("left").get<int>() + under.at("width").get<int>() / 2;
            const int y = under.at("top").get<int>() + under.at("height").get<int>() / 2;
            return over.at("visible").get<bool>() &&
                   over.at("stacking").get<double>() > under.at("stacking").get<double>() &&
                   x >= over.at("left").get<int>() &&
                   x < over.at("left").get<int>() + over.at("width").get<int>() &&
                   y >= over.at("top").get<int>() &&
                   y < over.at("top").get<int>() + over.at("height").get<int>();
        };
        for (int n = 1; n <= fruit; ++n) {
            const Json& c = control("Image" + std::to_string(n));
            if (!c.at("visible").get<bool>() || onPlate(c)) continue;
            bool covered = false;
            for (int m = 1; m <= fruit; ++m)
                covered |= m != n && covers(control("Image" + std::to_string(m)), c);
            if (!covered) return "Image" + std::to_string(n);
        }
        return "";
    }
    // Plays the problem the digit `difficulty` starts to its answer with Enter alone.
    void playByKeys(const char* difficulty) {
        ASSERT_TRUE(key(keyNumber(difficulty)));
        for (int presses = 0; !read(poterin_state()).at("answered").get<bool>(); ++presses) {
            ASSERT_LT(presses, 200);
            ASSERT_TRUE(key(keyNumber("Enter")));
        }
    }

    // The page's clock, ms.
    double now() const { return m_ms; }
    // Time passes without an event: the page's timer ticks the module meanwhile.
    void wait(double ms) {
        for (const double until = m_ms + ms; m_ms < until;) {
            m_ms += game::Keyboard::kTickEveryMs;
            poterin_tick(m_ms);
        }
        drawChanges();
    }
    static constexpr double kFrameMs = 16;

private:
    double m_ms = 1000;
    Json m_controls;
    std::map<std::string, std::size_t> m_index;
};

TEST(ModuleApi, ThePageDrawsTheFormAsTheTableHasIt) {
    Page page(7);
    const Json& fruit = page.control("Image1");
    EXPECT_EQ(fruit.at("kind").get<std::string>(), "picture");
    EXPECT_EQ(fruit.at("fruit").get<int>(), 1);
    EXPECT_FALSE(fruit.at("visible").get<bool>());  // no problem yet
    EXPECT_EQ(fruit.at("width").get<int>(), game::kFruitSize);
    const Json& digit = page.control("Label3");
    EXPECT_EQ(digit.at("kind").get<std::string>(), "label");
    EXPECT_EQ(digit.at("layer").get<std::string>(), "overFruit");
    EXPECT_EQ(digit.at("style").at("px").get<int>(), 29);
    EXPECT_EQ(digit.at("style").at("color").get<std::string>(), "#ffffff");
    EXPECT_FALSE(digit.at("style").at("faces").empty());
    EXPECT_EQ(page.control("RadioButton1").at("kind").get<std::string>(), "radio");
    // The form was read: nothing is new since.
    EXPECT_EQ(std::string(poterin_changes()), "[]");

    const Json stage = read(poterin_stage());
    EXPECT_EQ(stage.at("width").get<int>(), game::kClientWidth);
    EXPECT_EQ(stage.at("height").get<int>(), game::kClientHeight);
    // The page paints the stage in the game's own colour, written as CSS writes it.
    const std::string background = stage.at("background").get<std::string>();
    ASSERT_EQ(background.size(), 7u);
    EXPECT_EQ(background[0], '#');
    const game::Colour painted{std::stoi(background.substr(1, 2), nullptr, 16),
                               std::stoi(background.substr(3, 2), nullptr, 16),
                               std::stoi(background.substr(5, 2), nullptr, 16)};
    EXPECT_EQ(painted, game::kBackground);
    bool found = false;
    for (const Json& picture : stage.at("pictures"))
        found |= picture.at("name").get<std::string>() == "apple";
    EXPECT_TRUE(found);
}

TEST(ModuleApi, TheAnswersCueCarriesTheProblemForTheRecordAndHowItsLastFruitCame) {
    struct Case {
        const char* name;
        std::vector<const char*> said;  // before the problem's every event
        const char* kept;
    };
    const Case cases[] = {
        {"a mouse", {"mouse"}, "mouse"},
        {"a finger", {"touch"}, "touch"},
        {"a name the record does not know leaves the last one", {"touch", "pen"}, "touch"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Page page(20101205);
        for (const char* input : each.said) poterin_input_is(input);
        page.click("Image72");  // かんたん
        const Json state = read(poterin_state());
        const int divisor = state.at("divisor").get<int>();
        const int fruit = state.at("fruit").get<int>();
        for (int plate = 1; plate <= fruit / divisor; ++plate) page.fillOpenPlate(divisor);
        const Json cues = read(poterin_cues());
        ASSERT_FALSE(cues.empty());
        // Only the answer's cue carries a row, and it is read once.
        for (std::size_t i = 0; i + 1 < cues.size(); ++i) EXPECT_FALSE(cues[i].contains("row"));
        // The columns of the record's line, by name; the page fills in the identity, the time
        // and the child.
        std::map<std::string, std::string> row;
        std::stringstream line(cues.back().at("row").get<std::string>());
        for (std::string_view column : game::kRecordColumns) {
            std::getline(line, row[std::string(column)], '\t');
        }
        EXPECT_TRUE(line.eof());
        EXPECT_EQ(row["id"] + row["ended_at"] + row["child"], "");
        EXPECT_EQ(row["n"], std::to_string(fruit));
        EXPECT_EQ(row["d"], std::to_string(divisor));
        EXPECT_EQ(row["quotient"], std::to_string(fruit / divisor));
        EXPECT_EQ(row["remainder"], std::to_string(fruit % divisor));
        EXPECT_EQ(row["input"], each.kept);
        EXPECT_GT(std::stod(row["seconds"]), 0);
        EXPECT_EQ(row["misses"], "0");
        EXPECT_TRUE(read(poterin_cues()).empty());
    }
}

TEST(ModuleApi, AChildPlaysAProblemToTheAnswerThroughThePointerAlone) {
    Page page(20101205);
    page.click("Image72");  // かんたん
    EXPECT_EQ(page.cues(), std::vector<std::string>{"ProblemScattered"});
    Json state = read(poterin_state());
    const int divisor = state.at("divisor").get<int>();
    const int fruit = state.at("fruit").get<int>();
    ASSERT_GT(divisor, 0);
    ASSERT_GE(fruit, divisor);
    EXPECT_EQ(state.at("quotient").get<int>(), fruit / divisor);
    EXPECT_FALSE(state.at("answered").get<bool>());

    // The first fruit snaps with its sound.
    ASSERT_NE(page.dragToSlot(divisor), 0);
    const Json snapped = read(poterin_cues());
    ASSERT_EQ(snapped.size(), 1u);
    EXPECT_EQ(snapped.at(0).at("cue").get<std::string>(), "FruitSnapped");
    EXPECT_EQ(snapped.at(0).at("sound").get<std::string>(), "snap");
    EXPECT_EQ(read(poterin_state()).at("placed").get<int>(), 1);
    for (int slot = divisor - 1; slot >= 1; --slot) ASSERT_NE(page.dragToSlot(slot), 0);

    const int quotient = fruit / divisor;
    for (int plate = 2; plate <= quotient; ++plate) page.fillOpenPlate(divisor);
    state = read(poterin_state());
    EXPECT_TRUE(state.at("answered").get<bool>());
    EXPECT_EQ(state.at("placed").get<int>(), quotient * divisor);
    std::string equation =
        std::to_string(fruit) + " ÷ " + std::to_string(divisor) + " ＝ " + std::to_string(quotient);
    if (fruit % divisor != 0) equation += " あまり " + std::to_string(fruit % divisor);
    EXPECT_EQ(state.at("equation").get<std::string>(), equation);

    const std::vector<std::string> heard = page.cues();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), fruit % divisor == 0 ? "Answered" : "AnsweredWithRemainder");
    // The celebration bursts from the plates and is over at its end.
    EXPECT_TRUE(read(poterin_sparks(0)).empty());
    const Json sparks = read(poterin_sparks(400));
    ASSERT_FALSE(sparks.empty());
    EXPECT_TRUE(sparks.at(0).at("picture").get<std::string>() == "star" ||
                sparks.at(0).at("picture").get<std::string>() == "sparkle");
    EXPECT_TRUE(
        read(poterin_sparks(read(poterin_stage()).at("celebrationMs").get<double>())).empty());

    page.expectDrawnAsTheFormStands();
}

// A phrase as a page without translations says it: the Japanese, its %1, %2 … filled in order.
std::string said(const Json& phrase) {
    std::string text = phrase.at("text").get<std::string>();
    const Json args = phrase.value("args", Json::array());
    for (std::size_t n = args.size(); n >= 1; --n) {
        const std::string mark = "%" + std::to_string(n);
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark))
            text.replace(at, mark.size(), said(args[n - 1]));
    }
    return text;
}

// What a reader hears of each control, by its name in the form; a control whose reading did not
// change since the last call is absent.
std::map<std::string, Json> readings(const Page& page, bool everything = false) {
    std::map<std::string, Json> byName;
    const Json told = read(poterin_readings(everything ? 1 : 0));
    for (const Json& entry : told.at("controls")) {
        byName[page.controlAt(entry.at(0).get<int>()).at("name").get<std::string>()] = entry.at(1);
    }
    return byName;
}

// The reading of the control `name` among `heard`; a failure, and null, when it is not there.
Json readingOf(const std::map<std::string, Json>& heard, const std::string& name) {
    const auto found = heard.find(name);
    if (found != heard.end()) return found->second;
    ADD_FAILURE() << "no reading of " << name;
    return Json::object({{"reading", ""}, {"shown", false}, {"name", {{"text", ""}}}});
}

// The page is told what a reader hears once, and then only what changed: a placed fruit leaves
// the reader's screen for its plate's count, and the answer's notice stays until the next problem.
TEST(ModuleApi, AReaderIsToldWhatChangedAndHearsTheAnswerUntilTheNextProblem) {
    Page page(20101205);
    std::map<std::string, Json> heard = readings(page);
    EXPECT_EQ(readingOf(heard, "Image72").at("reading"), "button");
    EXPECT_EQ(said(readingOf(heard, "Image72").at("name")), "かんたん");
    EXPECT_EQ(readingOf(heard, "RadioButton2").at("reading"), "choice");
    EXPECT_EQ(said(readingOf(heard, "RadioButton2").at("name")), "あり");
    EXPECT_EQ(readingOf(heard, "Label11").at("reading"), "heading");
    EXPECT_EQ(readingOf(heard, "Image1").at("shown"), false) << "no fruit before a problem";
    EXPECT_EQ(heard.count("Label3"), 0u) << "a digit of the row is read in the row";
    EXPECT_TRUE(readings(page).empty()) << "nothing changed";

    page.click("Image72");  // かんたん
    const Json state = read(poterin_state());
    const int divisor = state.at("divisor").get<int>();
    heard = readings(page);
    EXPECT_EQ(said(readingOf(heard, "Image1").at("name")), "りんご 1");
    EXPECT_EQ(readingOf(heard, "Image1").at("shown"), true);
    const std::string plate = "sImage" + std::to_string(divisor) + "1";
    EXPECT_EQ(said(readingOf(heard, plate).at("name")), "さら 1: 0 / " + std::to_string(divisor));

    const int placed = page.dragToSlot(divisor);
    ASSERT_NE(placed, 0);
    heard = readings(page);
    EXPECT_EQ(said(readingOf(heard, plate).at("name")), "さら 1: 1 / " + std::to_string(divisor));
    EXPECT_EQ(readingOf(heard, "Image" + std::to_string(placed)).at("shown"), false);
    EXPECT_EQ(heard.size(), 2u) << "only the plate and the fruit changed";

    for (int slot = divisor - 1; slot >= 1; --slot) ASSERT_NE(page.dragToSlot(slot), 0);
    const int quotient = state.at("fruit").get<int>() / divisor;
    for (int k = 2; k <= quotient; ++k) page.fillOpenPlate(divisor);
    const Json told = read(poterin_readings(0));
    ASSERT_TRUE(told.contains("notice"));
    EXPECT_EQ(said(told.at("notice")),
              "こたえ: " + read(poterin_state()).at("equation").get<std::string>());
    EXPECT_EQ(said(readingOf(readings(page, true), plate).at("name")),
              "さら 1: " + std::to_string(divisor) + " / " + std::to_string(divisor) + "（" +
                  std::to_string(divisor) + "）");
    EXPECT_FALSE(read(poterin_readings(0)).contains("notice")) << "told once, and kept";
    EXPECT_TRUE(read(poterin_readings(1)).at("notice").is_object());

    page.click("Image72");
    EXPECT_TRUE(read(poterin_readings(0)).at("notice").is_null()) << "a new problem takes it away";
}

// The page hands over whatever numbers its events carry. A fruit dragged however far goes the way
// the pointer went and comes to rest inside the stage at the edge it left by; the checker sees
// every step.
TEST(ModuleApi, AFruitDraggedFarOutsideTheStageRestsAtTheEdgeItLeftBy) {
    constexpr int kRightmost = game::kClientWidth - game::kFruitSize;
    constexpr int kLowest = game::kClientHeight - game::kFruitSize;
    struct Case {
        const char* name;
        int x, y;
        int left, top;  // where the fruit comes to rest
    };
    const std::vector<Case> cases = {
        {"far top left", INT_MIN, INT_MIN, 0, 0},
        {"far bottom right", INT_MAX, INT_MAX, kRightmost, kLowest},
        {"far right and up", INT_MAX, INT_MIN, kRightmost, 0},
        {"far left and below", INT_MIN, INT_MAX, 0, kLowest},
        {"straight down", 600, INT_MAX, 600 - 45, kLowest},
    };
    Page page(20101205);
    page.click("Image72");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Json& fruit = page.control("Image1");
        page.pointer(kPress, fruit.at("left").get<int>() + 40, fruit.at("top").get<int>() + 40);
        const int dragged = read(poterin_state()).at("dragging").get<int>();
        ASSERT_GT(dragged, 0);
        page.pointer(kMove, INT_MIN, INT_MIN);
        page.pointer(kMove, INT_MAX, INT_MAX);
        page.pointer(kMove, c.x, c.y);
        page.pointer(kRelease, c.x, c.y);
        const Json& rest = page.control("Image" + std::to_string(dragged));
        EXPECT_EQ(rest.at("left").get<int>(), c.left);
        EXPECT_EQ(rest.at("top").get<int>(), c.top);
    }
    // Every op and button far away, a double press too: nothing taken, nothing broken.
    for (int button = 0; button <= 2; ++button) {
        for (int op = 0; op <= 4; ++op) {
            poterin_pointer(op, INT_MIN, INT_MAX, button, 0);
            poterin_pointer(op, INT_MAX, INT_MIN, button, 0);
            EXPECT_EQ(std::string(poterin_check()), "");
        }
    }
    EXPECT_EQ(read(poterin_state()).at("dragging").get<int>(), 0);
    page.expectDrawnAsTheFormStands();
}

TEST(ModuleApi, MutedCuesCarryNoSound) {
    Page page(3);
    EXPECT_EQ(poterin_muted(), 0);
    page.click("Speaker");
    EXPECT_EQ(poterin_muted(), 1);
    page.click("Image73");
    page.dragToSlot(read(poterin_state()).at("divisor").get<int>());
    const Json cues = read(poterin_cues());
    std::vector<std::string> names;
    for (const Json& cue : cues) {
        names.push_back(cue.at("cue").get<std::string>());
        EXPECT_FALSE(cue.contains("sound")) << cue.at("cue").get<std::string>();
    }
    EXPECT_EQ(names, (std::vector<std::string>{"MuteToggled", "ProblemScattered", "FruitSnapped"}));
    poterin_set_muted(0);
    EXPECT_EQ(poterin_muted(), 0);
    EXPECT_EQ(page.control("Speaker").at("picture").get<std::string>(), "speaker-off");
    EXPECT_EQ(read(poterin_changes()).at(0).at(1).at("picture").get<std::string>(), "speaker-on");
}

// A key's number for poterin_key, as poterin_keys() gives it to the page; -1, which no key has, for
// a name it lacks. Asked in the tests, never before main: the module's text lives in a static.
int keyNumber(const char* name) {
    const Json keys = read(poterin_keys());
    return keys.contains(name) ? keys.at(name).get<int>() : -1;
}

// Whether the rectangle {left, top, width, height} `outer` holds `inner` whole, edges apart.
bool encloses(const Json& outer, const Json& inner) {
    return outer.at("left").get<double>() < inner.at("left").get<double>() &&
           outer.at("top").get<double>() < inner.at("top").get<double>() &&
           outer.at("left").get<double>() + outer.at("width").get<double>() >
               inner.at("left").get<double>() + inner.at("width").get<double>() &&
           outer.at("top").get<double>() + outer.at("height").get<double>() >
               inner.at("top").get<double>() + inner.at("height").get<double>();
}

TEST(ModuleApi, TheKeysPutAFruitOnThePlateAndTheRingMovesOn) {
    Page page(20101205);
    // No ring before the first key.
    EXPECT_EQ(read(poterin_focus()).at("ring").get<int>(), -1);
    ASSERT_TRUE(page.key(keyNumber("2")));
    EXPECT_EQ(page.cues(), std::vector<std::string>{"ProblemScattered"});
    ASSERT_GT(read(poterin_state()).at("divisor").get<int>(), 0);

    Json focus = read(poterin_focus());
    ASSERT_GE(focus.at("ring").get<int>(), 0);
    const Json first = page.controlAt(focus.at("ring").get<int>());
    EXPECT_GT(first.at("fruit").get<int>(), 0);
    EXPECT_EQ(focus.at("lifted").get<int>(), -1);
    // Both lines of the ring go round the fruit, clear of it, and the bounds round the lines.
    ASSERT_EQ(focus.at("ringLines").size(), 2u);
    for (const Json& line : focus.at("ringLines")) EXPECT_TRUE(encloses(line, first));
    EXPECT_TRUE(encloses(focus.at("ringBounds"), focus.at("ringLines").at(0)));

    ASSERT_TRUE(page.key(keyNumber("Enter")));
    focus = read(poterin_focus());
    ASSERT_EQ(focus.at("lifted").get<int>(), focus.at("ring").get<int>());
    EXPECT_EQ(page.controlAt(focus.at("lifted").get<int>()).at("name").get<std::string>(),
              first.at("name").get<std::string>());
    // Lifted, it is drawn larger where it is taken to, over its shadow, the ring round it as
    // drawn; it still lies where it was.
    const Json& lift = focus.at("lift");
    EXPECT_GT(lift.at("width").get<double>(), first.at("width").get<double>());
    EXPECT_FALSE(encloses(lift, first));
    for (const Json& line : focus.at("ringLines")) EXPECT_TRUE(encloses(line, lift));
    EXPECT_GT(focus.at("shadow").at("alpha").get<double>(), 0);
    EXPECT_LT(focus.at("shadow").at("top").get<double>(),
              lift.at("top").get<double>() + lift.at("height").get<double>());
    EXPECT_EQ(read(poterin_state()).at("placed").get<int>(), 0);

    ASSERT_TRUE(page.key(keyNumber("Enter")));
    EXPECT_EQ(read(poterin_state()).at("placed").get<int>(), 1);
    EXPECT_EQ(page.cues(), std::vector<std::string>{"FruitSnapped"});
    focus = read(poterin_focus());
    EXPECT_EQ(focus.at("lifted").get<int>(), -1);
    ASSERT_GE(focus.at("ring").get<int>(), 0);
    const Json& next = page.controlAt(focus.at("ring").get<int>());
    EXPECT_GT(next.at("fruit").get<int>(), 0);
    EXPECT_NE(next.at("name").get<std::string>(), first.at("name").get<std::string>());
    EXPECT_FALSE(page.onPlate(next));

    // A press of the pointer hides the ring, and a fruit lifted meanwhile goes back.
    ASSERT_TRUE(page.key(keyNumber("Enter")));
    ASSERT_GE(read(poterin_focus()).at("lifted").get<int>(), 0);
    page.pointer(kPress, 5, 760);
    page.pointer(kRelease, 5, 760);
    focus = read(poterin_focus());
    EXPECT_EQ(focus.at("ring").get<int>(), -1);
    EXPECT_EQ(focus.at("lifted").get<int>(), -1);
    EXPECT_EQ(read(poterin_state()).at("placed").get<int>(), 1);
    page.expectDrawnAsTheFormStands();
}

// The page reads one text after each event, holding only what changed: a drag's step costs it
// one fruit's corner, and a step that changes nothing costs it nothing.
TEST(ModuleApi, AnUpdateTellsOnlyWhatChanged) {
    Page page(20101205);
    Json told = read(poterin_update());
    // The form told the controls; the first update tells the reader everything, the ring (none
    // yet) and the motion.
    EXPECT_FALSE(told.contains("changes"));
    EXPECT_FALSE(told.contains("cues"));
    EXPECT_FALSE(told.at("readings").at("controls").empty());
    EXPECT_EQ(told.at("focus").at("ring").get<int>(), -1);
    EXPECT_EQ(told.at("reducedMotion"), false);
    EXPECT_EQ(read(poterin_update()), Json::object()) << "nothing happened since";

    ASSERT_EQ(poterin_key(keyNumber("2"), 0, 0, 16), 1);
    told = read(poterin_update());
    EXPECT_EQ(told.at("cues").at(0).at("cue"), "ProblemScattered");
    EXPECT_FALSE(told.at("readings").at("controls").empty()) << "the fruit are read by name";
    EXPECT_GE(told.at("focus").at("ring").get<int>(), 0) << "the key showed the ring";
    EXPECT_FALSE(told.contains("reducedMotion")) << "told once, and unchanged";
    page.drawChanges(told.value("changes", Json::array()));

    // A fruit pressed: the ring hides and the fruit comes over the others.
    const Json ringed = page.controlAt(told.at("focus").at("ring").get<int>());
    const int x = ringed.at("left").get<int>() + 40;
    const int y = ringed.at("top").get<int>() + 40;
    poterin_pointer(kPress, x, y, kLeft, 32);
    const int dragged = read(poterin_state()).at("dragging").get<int>();
    ASSERT_GT(dragged, 0);
    told = read(poterin_update());
    EXPECT_EQ(told.at("focus").at("ring").get<int>(), -1);
    page.drawChanges(told.value("changes", Json::array()));

    // The first move takes the fruit up over the others.
    const int index = page.indexOf("Image" + std::to_string(dragged));
    poterin_pointer(kMove, x + 20, y, kLeft, 40);
    told = read(poterin_update());
    EXPECT_TRUE(told.at("changes").at(0).at(1).contains("stacking"));
    page.drawChanges(told.at("changes"));

    // Each step of the drag then: the dragged fruit's corner, and nothing else at all. The
    // pointer keeps its way from the fruit's corner.
    const int wayX = x + 20 - page.controlAt(index).at("left").get<int>();
    const int wayY = y - page.controlAt(index).at("top").get<int>();
    for (const auto& [dx, dy] : {std::pair{27, 5}, {17, 0}, {20, -9}}) {
        const int left = page.controlAt(index).at("left").get<int>();
        const int top = page.controlAt(index).at("top").get<int>();
        poterin_pointer(kMove, x + dx, y + dy, kLeft, 48);
        told = read(poterin_update());
        Json corner = Json::object();
        if (x + dx - wayX != left) corner["left"] = x + dx - wayX;
        if (y + dy - wayY != top) corner["top"] = y + dy - wayY;
        EXPECT_EQ(told, Json({{"changes", Json::array({Json::array({index, corner})})}}))
            << "a step by " << dx << ", " << dy;
        page.drawChanges(told.value("changes", Json::array()));
    }
}

TEST(ModuleApi, OnlyTheGamesKeysAreTaken) {
    Page page(5);
    struct Case {
        int key;
        bool taken;
    };
    for (const Case& c : std::vector<Case>{{keyNumber("Tab"), true},
                                           {keyNumber("Escape"), true},
                                           {keyNumber("M"), true},
                                           {-1, false},
                                           {static_cast<int>(read(poterin_keys()).size()), false},
                                           {1000, false}}) {
        EXPECT_EQ(page.key(c.key), c.taken) << c.key;
    }
    // M switched the sound off, as the speaker does.
    EXPECT_EQ(poterin_muted(), 1);
}

TEST(ModuleApi, AKeyWithCtrlAltOrTheSystemKeyIsTheBrowsersShortcut) {
    struct Case {
        const char* held;
        int control, alt, meta;
        int shortcut;
    };
    for (const Case& c : std::vector<Case>{{"nothing", 0, 0, 0, 0},
                                           {"Ctrl", 1, 0, 0, 1},
                                           {"Alt", 0, 1, 0, 1},
                                           {"the system key", 0, 0, 1, 1},
                                           {"Ctrl and Alt", 1, 1, 0, 1}}) {
        EXPECT_EQ(poterin_is_shortcut(c.control, c.alt, c.meta), c.shortcut) << c.held;
    }
}

TEST(ModuleApi, TheRingOfARadioButtonTakesInItsCaptionAtTheWidthThePageMeasured) {
    Page page(5);
    const Json& radio = page.control("RadioButton1");
    const Json& caption = page.control("Label12");
    // Tab goes through the controls until it reaches the first radio button.
    Json focus;
    for (int presses = 0; presses < 40; ++presses) {
        ASSERT_TRUE(page.key(keyNumber("Tab")));
        focus = read(poterin_focus());
        if (page.controlAt(focus.at("ring").get<int>()).at("name").get<std::string>() ==
            "RadioButton1")
            break;
    }
    ASSERT_EQ(page.controlAt(focus.at("ring").get<int>()).at("name").get<std::string>(),
              "RadioButton1");
    const auto ringRight = [] {
        const Json line = read(poterin_focus()).at("ringLines").at(0);
        return line.at("left").get<double>() + line.at("width").get<double>();
    };
    EXPECT_TRUE(encloses(read(poterin_focus()).at("ringLines").at(0), radio));
    // Unmeasured, the caption takes no room; measured, the ring reaches past its end.
    EXPECT_LT(ringRight(), caption.at("left").get<double>() + 4);
    for (const double width : {32.0, 40.5}) {
        poterin_label_width(page.indexOf("Label12"), width);
        EXPECT_GT(ringRight(), caption.at("left").get<double>() + width) << width;
        EXPECT_LT(ringRight(), caption.at("left").get<double>() + width + 4) << width;
    }
    // Another label's width is not this caption's.
    poterin_label_width(page.indexOf("Label13"), 200);
    EXPECT_LT(ringRight(), caption.at("left").get<double>() + 40.5 + 4);
}

TEST(ModuleApi, ALabelThePageMeasuresTooWideMovesInsideTheStage) {
    struct Case {
        const char* what;
        double width;
        int left;  // where Label11 (あまり, Leftover in English) then stands
    };
    const int edge = game::kClientWidth - game::kEdgeMargin;
    for (const Case& c :
         std::vector<Case>{{"narrow enough for its place", 40, 1199},
                           {"just fits", edge - 1199, 1199},
                           {"a pixel too wide", edge - 1199 + 1, 1198},
                           {"Leftover's width, part of a pixel over", 64.2, edge - 65},
                           {"as wide as the stage", 1e9, edge - 100000},
                           {"no width", -5, 1199},
                           {"not a number", std::nan(""), 1199}}) {
        Page page(5);
        poterin_label_width(page.indexOf("Label11"), c.width);
        page.drawChanges();
        EXPECT_EQ(page.control("Label11").at("left").get<int>(), c.left) << c.what;
    }
}

TEST(ModuleApi, TheAnswerRowStaysWhereTheGamePlacedItWhenThePageMeasuresIt) {
    Page page(20101205);
    // English words, narrower than あまり: the game draws the remainder closer in.
    poterin_set_answer_words("÷", "=", "r", 1, "x", "+", 16, 16, 12);
    page.click("Image72");
    const Json state = read(poterin_state());
    for (int plate = 1; plate <= state.at("quotient").get<int>(); ++plate) {
        page.fillOpenPlate(state.at("divisor").get<int>());
    }
    ASSERT_TRUE(read(poterin_state()).at("answered").get<bool>());
    page.drawChanges();
    for (const char* name : {"Label9", "Label10"}) {
        const int placed = page.control(name).at("left").get<int>();
        poterin_label_width(page.indexOf(name), 16);
        page.drawChanges();
        EXPECT_EQ(page.control(name).at("left").get<int>(), placed) << name;
    }
}

TEST(ModuleApi, TheAnswerRowIsWrittenAsThePagesSchoolWritesIt) {
    Page page(20101205);
    const game::AnswerWords german = game::notationOf("de");
    poterin_set_answer_words(german.divide.c_str(), german.equals.c_str(), german.remainder.c_str(),
                             1, german.times.c_str(), german.plus.c_str(), 15, 15, 40);
    page.click("Image72");
    const int divisor = read(poterin_state()).at("divisor").get<int>();
    const int quotient = read(poterin_state()).at("quotient").get<int>();
    for (int plate = 1; plate <= quotient; ++plate) page.fillOpenPlate(divisor);
    const Json state = read(poterin_state());
    EXPECT_TRUE(state.at("answered").get<bool>());
    const std::string equation = state.at("equation").get<std::string>();
    EXPECT_NE(equation.find(" : " + std::to_string(divisor) + " = "), std::string::npos)
        << equation;
    EXPECT_EQ(equation.find("＝"), std::string::npos) << equation;
    EXPECT_EQ(equation.find("÷"), std::string::npos) << equation;
    // The check under it in the same school's signs: "5 · 3 + 4 = 19".
    page.drawChanges();
    const int remainder = state.at("remainder").get<int>();
    EXPECT_EQ(page.control(game::kCheckLine).at("caption").get<std::string>(),
              game::checkText(divisor, quotient, remainder, german));
}

TEST(ModuleApi, TheSameSeedScattersTheSameProblem) {
    std::vector<std::string> scatters;
    for (double seed : {42.0, 42.0, 43.0}) {
        Page page(seed);
        page.click("Image74");
        std::string scatter = poterin_state();
        scatter += poterin_changes();
        scatters.push_back(scatter);
    }
    EXPECT_EQ(scatters[0], scatters[1]);
    EXPECT_NE(scatters[0], scatters[2]);
}

// The tests' module hangs the invariant checker on every game: a fault put into the game behind
// the rules' back is found at the next change, whichever call makes it.
TEST(ModuleApi, TheTestsCheckerLooksAfterEveryChange) {
    const std::vector<std::pair<std::string, std::function<void(Session&)>>> changes = {
        {"a pointer move", [](Session& s) { s.pointer(PointerOp::Move, 10, 10, 0); }},
        {"a press", [](Session& s) { s.pointer(PointerOp::Press, 10, 10, 0); }},
        {"a key", [](Session& s) { s.key(static_cast<int>(game::Key::Tab), false, false); }},
        {"the sound switched off", [](Session& s) { s.setMuted(true); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        Session session(7);
        sessionStarted(session);
        ASSERT_EQ(std::string(poterin_check()), "");
        session.game().kosuu = game::kFruitCount + 1;
        change(session);
        EXPECT_NE(std::string(poterin_check()).find("at most 64"), std::string::npos)
            << poterin_check();
    }
}

// The settings as the page starts with them: the kept ones with a link's over them. What is
// kept for the next visit holds no value that came from the link alone.
TEST(ModuleApi, ALinksSettingsWinWhileItsPageIsOpenAndAreNotKept) {
    struct Case {
        const char* name;
        const char* link;
        const char* kept;
        const char* query;   // the class link of the settings played
        const char* stored;  // what the page keeps
        std::vector<std::string> ignored;
    };
    const std::vector<Case> cases = {
        {"nothing kept and no link", "", "", "", "", {}},
        {"a link's settings, its seed passed over",
         "?seed=5&divisors=3,4&lock=1",
         "",
         "divisors=3,4&lock=1",
         "",
         {}},
        {"kept settings alone", "", "remainders=never", "remainders=never", "remainders=never", {}},
        {"a link over kept settings",
         "?remainders=always",
         "divisors=5&remainders=never",
         "divisors=5&remainders=always",
         "divisors=5&remainders=never",
         {}},
        {"a bad link value, the kept one played",
         "?quotients=9-1",
         "quotients=2-5",
         "quotients=2-5",
         "quotients=2-5",
         {"quotients"}},
        {"a bad kept value, the default played", "", "remainders=maybe", "", "", {"remainders"}},
        {"a bad value of each", "?divisors=0,99", "lock=perhaps", "", "", {"lock", "divisors"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Page page(3);
        const Json settings = read(poterin_start_settings(c.link, c.kept));
        EXPECT_EQ(settings.at("query").get<std::string>(), c.query);
        EXPECT_EQ(settings.at("stored").get<std::string>(), c.stored);
        std::vector<std::string> ignored;
        for (const Json& problem : settings.at("problems")) {
            ignored.push_back(problem.at("key").get<std::string>());
            EXPECT_FALSE(problem.at("reason").get<std::string>().empty());
        }
        EXPECT_EQ(ignored, c.ignored);
        // The line the grown-up reads names the value and the reason the page gives it.
        if (!c.ignored.empty()) {
            const std::string line = poterin_problem_line(0, "REASON");
            EXPECT_TRUE(line.starts_with(c.ignored[0])) << line;
            EXPECT_NE(line.find("REASON"), std::string::npos) << line;
        }
        EXPECT_EQ(std::string(poterin_problem_line(static_cast<int>(c.ignored.size()), "x")), "");
        EXPECT_EQ(std::string(poterin_check()), "");
    }
}

// A link's value is outside input, and the page reads it back as the link had it, whatever letters
// it holds: quotes, a backslash, a line break, a control letter, Japanese.
TEST(ModuleApi, ALinksBadValueComesBackWholeInTheJson) {
    Page page(3);
    const Json settings = read(poterin_start_settings("?quotients=%22a%5Cb%0Ac%01d%2F%E3%81%82%22", ""));
    ASSERT_EQ(settings.at("problems").size(), 1u);
    EXPECT_EQ(settings.at("problems")[0].at("key").get<std::string>(), "quotients");
    EXPECT_EQ(settings.at("problems")[0].at("value").get<std::string>(), "\"a\\b\nc\x01" "d/\xE3\x81\x82\"");
}

// A change on the grown-up's page is played and kept; a bad one is neither, and is named.
TEST(ModuleApi, AChangeOnTheGrownUpsPageIsKeptAndABadOneIsNamed) {
    Page page(3);
    read(poterin_start_settings("?lock=1", "divisors=5"));
    Json settings = read(poterin_change_setting("remainders", "never"));
    EXPECT_EQ(settings.at("stored").get<std::string>(), "divisors=5&remainders=never");
    EXPECT_EQ(settings.at("query").get<std::string>(), "divisors=5&remainders=never&lock=1");
    EXPECT_EQ(settings.at("settings").at("remainders").get<std::string>(), "never");
    EXPECT_TRUE(settings.at("problems").empty());

    settings = read(poterin_change_setting("divisors", "2"));
    EXPECT_EQ(settings.at("settings").at("divisors").get<std::string>(), "5");
    EXPECT_EQ(settings.at("stored").get<std::string>(), "divisors=5&remainders=never");
    ASSERT_EQ(settings.at("problems").size(), 1u);
    EXPECT_EQ(settings.at("problems")[0].at("key").get<std::string>(), "divisors");
    EXPECT_EQ(settings.at("problems")[0].at("fault").get<std::string>(), "OutOfRange");

    // A range that ends before it begins, a key that is no setting and a value far too long are
    // refused as a whole and named, the value cut to a readable length.
    const std::string longValue(500, 'x');
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"quotients", "9-1"}, {"colour", "red"}, {"remainders", longValue}};
    for (const auto& [key, value] : refused) {
        SCOPED_TRACE(key);
        const std::size_t before = read(poterin_settings()).at("problems").size();
        settings = read(poterin_change_setting(key.c_str(), value.c_str()));
        EXPECT_EQ(settings.at("stored").get<std::string>(), "divisors=5&remainders=never");
        ASSERT_EQ(settings.at("problems").size(), before + 1);
        const Json& named = settings.at("problems").back();
        EXPECT_EQ(named.at("key").get<std::string>(), key);
        EXPECT_LT(named.at("value").get<std::string>().size(), 100u) << "cut to a readable length";
    }

    // ÷9 has six plates: with ÷9 alone, quotients 7-9 would leave no problem to draw, and the
    // range stays as it was rather than going back to its default behind the grown-up's back.
    read(poterin_change_setting("quotients", "2-5"));
    read(poterin_change_setting("divisors", "9"));
    settings = read(poterin_change_setting("quotients", "7-9"));
    EXPECT_EQ(settings.at("settings").at("quotients").get<std::string>(), "2-5");
    EXPECT_EQ(settings.at("problems").back().at("key").get<std::string>(), "quotients");
    read(poterin_change_setting("divisors", "5"));
    read(poterin_change_setting("quotients", "1-9"));

    // The problems come from the settings played: a new problem keeps to them.
    page.click("Image73");  // ふつう
    const Json state = read(poterin_state());
    EXPECT_EQ(state.at("divisor").get<int>(), 5);
    EXPECT_EQ(state.at("remainder").get<int>(), 0);
}

// The in-memory window's labels have no size of their own: the ring round the version line goes
// round its text as the page measured it, not round a point at its corner.
TEST(ModuleApi, TheRingOnTheVersionLineGoesRoundItsTextAsThePageMeasuredIt) {
    Page page(5);
    const int line = page.indexOf(game::kVersionLine);
    poterin_label_width(line, 230);
    page.drawChanges();
    for (int tabs = 0; tabs < 60 && read(poterin_focus()).at("ring").get<int>() != line; ++tabs)
        page.key(keyNumber("Tab"));
    const Json focus = read(poterin_focus());
    ASSERT_EQ(focus.at("ring").get<int>(), line);
    const Json& label = page.controlAt(line);
    const Json text = {{"left", label.at("left").get<double>()},
                       {"top", label.at("top").get<double>()},
                       {"width", 230.0},
                       {"height", label.at("style").at("px").get<double>()}};
    EXPECT_TRUE(encloses(focus.at("ringBounds"), text)) << focus.at("ringBounds");
}

// The door to the grown-up's page on the version line: a hold of the pointer or of Enter or Space
// opens it once three seconds have passed, and nothing shorter or elsewhere does.
TEST(ModuleApi, OnlyAHoldOnTheVersionLineOpensTheGrownUpsPage) {
    struct Hold {
        const char* name;
        std::function<bool(Page&, const Json& line)> begin;  // at 1000 ms; whether the door took it
        std::function<void(Page&, const Json& line)> meanwhile;  // at 2000 ms
        bool taken;  // the door heard the press or the key, and nobody else may
        bool opens;
    };
    const auto middle = [](const Json& line, int& x, int& y) {
        x = line.at("left").get<int>() + 20;
        y = line.at("top").get<int>() + 6;
    };
    const auto pressLine = [&](Page&, const Json& line) {
        int x, y;
        middle(line, x, y);
        return poterin_door_press(x, y, 1000) != 0;
    };
    const auto ringToLine = [](Page& page, int door) {
        for (int tabs = 0; tabs < 60 && read(poterin_focus()).at("ring").get<int>() != door; ++tabs)
            page.key(keyNumber("Tab"));
        return read(poterin_focus()).at("ring").get<int>() == door;
    };
    const std::vector<Hold> holds = {
        {"the pointer held on it", pressLine, [](Page&, const Json&) {}, true, true},
        {"the pointer let go before the time", pressLine,
         [](Page&, const Json&) { poterin_door_release(); }, true, false},
        {"the pointer moved off it", pressLine,
         [&](Page&, const Json& line) {
             int x, y;
             middle(line, x, y);
             poterin_door_move(x, y - 100);
         },
         true, false},
        {"the pointer pressed on a difficulty picture",
         [](Page& page, const Json&) {
             const Json& picture = page.control("Image72");
             return poterin_door_press(picture.at("left").get<int>() + 10,
                                       picture.at("top").get<int>() + 10, 1000) != 0;
         },
         [](Page&, const Json&) {}, false, false},
        {"Enter held with the ring on it",
         [&](Page& page, const Json&) {
             if (!ringToLine(page, page.indexOf(game::kVersionLine))) return false;
             return poterin_door_key(keyNumber("Enter"), 0, 1000) != 0;
         },
         // The system's repeats of the held key do not start the hold again.
         [](Page&, const Json&) { poterin_door_key(keyNumber("Enter"), 1, 2000); }, true, true},
        {"Space held with the ring on it",
         [&](Page& page, const Json&) {
             if (!ringToLine(page, page.indexOf(game::kVersionLine))) return false;
             return poterin_door_key(keyNumber("Space"), 0, 1000) != 0;
         },
         [](Page&, const Json&) {}, true, true},
        {"Enter held with the ring on a picture",
         [](Page& page, const Json&) {
             page.key(keyNumber("Tab"));
             return poterin_door_key(keyNumber("Enter"), 0, 1000) != 0;
         },
         [](Page&, const Json&) {}, false, false},
    };
    for (const Hold& hold : holds) {
        SCOPED_TRACE(hold.name);
        Page page(11);
        const Json pageRows = read(poterin_grown_ups_page());
        const int door = pageRows.at("door").get<int>();
        ASSERT_GE(door, 0);
        EXPECT_EQ(page.controlAt(door).at("name").get<std::string>(), game::kVersionLine);
        // The page measures the version line's text as it measures every label's.
        poterin_label_width(door, 300);
        page.drawChanges();
        const Json& line = page.controlAt(door);
        const int holdMs = pageRows.at("holdMs").get<int>();
        const bool taken = hold.begin(page, line);
        EXPECT_EQ(taken, hold.taken);
        if (taken) {
            EXPECT_NEAR(read(poterin_door(1000 + holdMs / 2)).at("progress").get<double>(), 0.5,
                        0.01);
        }
        hold.meanwhile(page, line);
        EXPECT_EQ(poterin_door_tick(1000 + holdMs - 1), 0);
        EXPECT_EQ(poterin_door_tick(1000 + holdMs) != 0, hold.opens);
        // Once: a page that opened is not opened again by the same hold.
        EXPECT_EQ(poterin_door_tick(1000 + 2 * holdMs), 0);
        poterin_door_release();
        EXPECT_FALSE(read(poterin_door(1000 + 3 * holdMs)).contains("progress"));
        const Json ring = read(poterin_door(0)).at("ring");
        EXPECT_GT(ring.at("radius").get<int>(), 0);
    }
}

// A colour as the page reads it, "#rrggbb".
game::Colour colourOf(const Json& text) {
    const std::string css = text.get<std::string>();
    EXPECT_EQ(css.size(), 7u) << css;
    if (css.size() != 7u) return {};
    return {std::stoi(css.substr(1, 2), nullptr, 16), std::stoi(css.substr(3, 2), nullptr, 16),
            std::stoi(css.substr(5, 2), nullptr, 16)};
}

TEST(ModuleApi, EachLabelSaysWhatItsTextStandsOn) {
    Page page(7);
    struct Case {
        const char* name;
        const char* backing;
    };
    for (const Case& c : std::vector<Case>{{game::kCheckLine, "soft"},
                                           {"Badge1", "badge"},
                                           {"Badge9", "badge"},
                                           {"Label8", "none"},
                                           {game::kVersionLine, "none"},
                                           {"Image1", "none"}}) {
        EXPECT_EQ(page.control(c.name).at("backing").get<std::string>(), c.backing) << c.name;
    }
    // A badge's box is its disc, whatever total it shows.
    EXPECT_EQ(page.control("Badge1").at("width").get<int>(), game::kBadgeDiameter);
    EXPECT_EQ(page.control("Badge1").at("height").get<int>(), game::kBadgeDiameter);

    const Json look = read(poterin_stage()).at("look");
    EXPECT_EQ(colourOf(look.at("softBacking")), game::kLook.softBacking);
    EXPECT_EQ(colourOf(look.at("badgeFill")), game::kLook.badgeFill);
    EXPECT_EQ(colourOf(look.at("badgeEdge")), game::kLook.badgeEdge);
    EXPECT_DOUBLE_EQ(look.at("softBackingOpacity").get<double>(), game::kLook.softBackingOpacity);
    EXPECT_DOUBLE_EQ(look.at("softBackingPad").get<double>(), game::kLook.softBackingPad);
    EXPECT_DOUBLE_EQ(look.at("softBackingRadius").get<double>(), game::kLook.softBackingRadius);
    EXPECT_DOUBLE_EQ(look.at("badgeEdgeWidth").get<double>(), game::kLook.badgeEdgeWidth);
}

// The hand on the page's clock: a problem at 1000 ms, then what the child does, then the hand
// asked for at `at` ms after the problem.
TEST(ModuleApi, TheHandShowsOnTheDevicesFirstProblemAndAfterAWaitAndGoesAtAPress) {
    using Hint = game::HandHint;
    constexpr double kStart = 1000;
    struct Case {
        const char* what;
        bool firstOfDevice;
        double actedAt;  // after the problem, or below 0 for no act
        double at;
        bool shown;
    };
    for (const Case& c : std::vector<Case>{
             {"the device's first problem, at once", true, -1, 400, true},
             {"the device's first problem, once shown", true, -1, Hint::kShowMs, false},
             {"a later visit's first problem, before the wait", false, -1, Hint::kIdleMs - 1,
              false},
             {"a later visit's first problem, after the wait", false, -1, Hint::kIdleMs + 400,
              true},
             {"a press takes a showing hand away at once", false, Hint::kIdleMs + 400,
              Hint::kIdleMs + 401, false},
             {"a press starts the wait again", false, 10000, Hint::kIdleMs + 400, false},
             {"and after the wait from the press it comes back", false, 10000,
              10000 + Hint::kIdleMs + 400, true},
         }) {
        SCOPED_TRACE(c.what);
        Page page(20101205);
        page.click("Image72");
        poterin_hand_problem(kStart, c.firstOfDevice ? 1 : 0);
        if (c.actedAt >= 0) poterin_hand_acted(kStart + c.actedAt);
        const Json hand = read(poterin_hand(kStart + c.at, 0));
        EXPECT_TRUE(hand.at("active").get<bool>());
        EXPECT_EQ(hand.contains("shown"), c.shown) << hand;
        if (!c.shown || !hand.contains("shown")) continue;
        // The picture it carries is a fruit of the problem's, lying free on the stage.
        const Json& fruit = hand.at("shown").at("fruit");
        bool ofTheProblem = false;
        for (int n = 1; n <= game::kFruitCount; ++n) {
            const Json& control = page.control("Image" + std::to_string(n));
            ofTheProblem |= control.at("visible").get<bool>() &&
                            control.at("picture") == fruit.at("picture") && !page.onPlate(control);
        }
        EXPECT_TRUE(ofTheProblem) << fruit;
        EXPECT_EQ(hand.at("shown").at("hand").at("picture").get<std::string>(), game::kHandPicture);
    }
}

TEST(ModuleApi, TheHandsFingertipIsOnTheFruitItCarriesAndPressesItDown) {
    using Hint = game::HandHint;
    struct Case {
        const char* what;
        double at;  // after the problem
        bool reducedMotion;
        double lower;  // the fingertip below the carried picture's middle
    };
    for (const Case& c : std::vector<Case>{
             {"coming to the fruit", Hint::kPressMs / 2.0, false, 0},
             {"holding it", (Hint::kPressMs + Hint::kArriveMs) / 2.0, false,
              game::kLook.handPressedLower},
             {"still, with reduced motion", Hint::kPressMs / 2.0, true,
              game::kLook.handPressedLower},
         }) {
        SCOPED_TRACE(c.what);
        Page page(20101205);
        page.click("Image72");
        poterin_hand_problem(0, 1);
        const Json shown = read(poterin_hand(c.at, c.reducedMotion ? 1 : 0)).at("shown");
        const Json& fruit = shown.at("fruit");
        const Json& hand = shown.at("hand");
        EXPECT_EQ(fruit.at("width").get<int>(), game::kFruitSize);
        EXPECT_EQ(hand.at("width").get<int>(), Hint::kHandWidth);
        EXPECT_EQ(hand.at("height").get<int>(), Hint::kHandHeight);
        EXPECT_NEAR(hand.at("left").get<double>() + Hint::kTipX,
                    fruit.at("left").get<double>() + game::kFruitSize / 2.0, 0.01);
        EXPECT_NEAR(hand.at("top").get<double>() + Hint::kTipY,
                    fruit.at("top").get<double>() + game::kFruitSize / 2.0 + c.lower, 0.01);
        EXPECT_GT(shown.at("opacity").get<double>(), 0);
    }
    // With reduced motion the hand stands still through the first half, where it would move.
    Page page(20101205);
    page.click("Image72");
    poterin_hand_problem(0, 1);
    const auto fruitAt = [](double ms, int reduced) {
        return read(poterin_hand(ms, reduced)).at("shown").at("fruit");
    };
    EXPECT_NE(fruitAt(Hint::kPressMs + 100, 0), fruitAt(Hint::kPressMs + 500, 0));
    EXPECT_EQ(fruitAt(Hint::kPressMs + 100, 1), fruitAt(Hint::kPressMs + 500, 1));
}

// 式あり the digits glow with what they count; 式なし only what they count, the row being hidden.
TEST(ModuleApi, TheAnswerEndsTheHandAndGlowsRoundItsDigitsAndWhatTheyCount) {
    for (const auto& [seed, rowShown] : std::vector<std::pair<double, bool>>{
             {20101205, true}, {7, true}, {11, true}, {42, true}, {20101205, false}, {11, false}}) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed << (rowShown ? " 式あり" : " 式なし"));
        Page page(seed);
        page.click("Image72");
        page.click(rowShown ? "Image77" : "Image79");
        poterin_hand_problem(0, 1);
        const Json problem = read(poterin_state());
        const int divisor = problem.at("divisor").get<int>();
        const int quotient = problem.at("quotient").get<int>();
        const int remainder = problem.at("remainder").get<int>();
        for (int plate = 1; plate <= quotient; ++plate) page.fillOpenPlate(divisor);
        ASSERT_TRUE(read(poterin_state()).at("answered").get<bool>());
        page.cues();
        // No hand after the answer, however long the child waits.
        EXPECT_FALSE(read(poterin_hand(100000, 0)).at("active").get<bool>());

        // The page measured the digits as it measures every label.
        page.drawChanges();
        for (const char* digit : {"Label8", "Label10"})
            poterin_label_width(page.indexOf(digit), 15);
        page.drawChanges();
        constexpr game::LightingTimes kTimes = game::kLightingTimes;
        const Json quotientLit = read(poterin_glow((kTimes.quotientFrom + kTimes.quotientTo) / 2));
        ASSERT_EQ(quotientLit.at("parts").size(), 1u);
        const Json& part = quotientLit.at("parts").at(0);
        EXPECT_EQ(part.at("ovals").size(), static_cast<std::size_t>(quotient));
        ASSERT_EQ(part.at("rings").size(), rowShown ? 1u : 0u);
        if (!rowShown) continue;
        // The ring goes round the quotient's digit, clear of it.
        const Json& ring = part.at("rings").at(0);
        const Json& digit = page.control("Label8");
        EXPECT_LT(ring.at("left").get<double>(), digit.at("left").get<double>());
        EXPECT_GT(ring.at("left").get<double>() + ring.at("width").get<double>(),
                  digit.at("left").get<double>() + 15);
        EXPECT_EQ(part.at("strokes").size(), static_cast<std::size_t>(game::kLook.glowStrokes));
        EXPECT_EQ(colourOf(quotientLit.at("colour")), game::kLook.glow);

        const Json remainderLit =
            read(poterin_glow((kTimes.remainderFrom + kTimes.remainderTo) / 2));
        if (remainder == 0) {
            EXPECT_TRUE(remainderLit.at("parts").empty());
        } else {
            ASSERT_EQ(remainderLit.at("parts").size(), 1u);
            const Json& left = remainderLit.at("parts").at(0);
            EXPECT_EQ(left.at("ovals").size(), static_cast<std::size_t>(remainder));
            EXPECT_LT(left.at("rings").at(0).at("left").get<double>(),
                      page.control("Label10").at("left").get<double>());
        }
        EXPECT_TRUE(read(poterin_glow(read(poterin_stage()).at("celebrationMs").get<double>()))
                        .at("parts")
                        .empty());
    }
}

// A tap is quick and still at the page's scale: the page tells the module how many stage pixels a
// CSS pixel is, and a finger's wobble of 8 CSS px is still a tap on a stage drawn at half size.
TEST(ModuleApi, ATapLiftsAFruitAndATapOnTheOpenPlatePutsItDown) {
    struct Case {
        const char* name;
        double stagePxPerCssPx;
        int slide;  // stage px between press and release
        double heldMs;
        bool tap;
    };
    for (const Case& c : std::vector<Case>{
             {"a still tap at full size", 1, 0, 60, true},
             {"a tap sliding 8 CSS px on a stage drawn at half size", 2, 16, 60, true},
             {"a slide of 16 px at full size", 1, 16, 60, false},
             {"a press held 600 ms", 1, 0, 600, false},
         }) {
        SCOPED_TRACE(c.name);
        Page page(20101205);
        poterin_set_pixel_scale(c.stagePxPerCssPx);
        page.click("Image72");
        const std::string fruit = page.freeFruit();
        ASSERT_NE(fruit, "");
        const auto [x, y] = page.middle(fruit);
        page.tap(x, y, c.heldMs, c.slide);
        const Json focus = read(poterin_focus());
        EXPECT_EQ(focus.at("lifted").get<int>(), c.tap ? page.indexOf(fruit) : -1);
        if (!c.tap) continue;
        // Lifted as Enter lifts it: drawn raised, the ring on it, still lying where it was.
        EXPECT_EQ(focus.at("ring").get<int>(), page.indexOf(fruit));
        EXPECT_TRUE(focus.contains("lift"));
        EXPECT_EQ(read(poterin_state()).at("placed").get<int>(), 0);
        const auto [plateX, plateY] = page.middle(page.openPlate());
        page.tap(plateX, plateY);
        EXPECT_EQ(read(poterin_state()).at("placed").get<int>(), 1);
        EXPECT_EQ(read(poterin_focus()).at("lifted").get<int>(), -1);
        EXPECT_TRUE(page.onPlate(page.control(fruit))) << fruit << " put on the plate";
    }
}

// The answer is seen: after the last fruit the keys that would start a problem wait until the
// celebration has ended, on the page's clock as its timer ticks the module; then the ring waits
// on the difficulty just played.
TEST(ModuleApi, TheKeysThatStartAProblemWaitForTheCelebrationsEnd) {
    Page page(20101205);
    page.playByKeys("2");
    const Json answered = read(poterin_state());
    ASSERT_TRUE(answered.at("answered").get<bool>());
    EXPECT_TRUE(answered.at("holdingAnswer").get<bool>());
    for (const char* key : {"Enter", "Space", "1", "2", "3", "Enter"}) {
        page.key(keyNumber(key));
        EXPECT_EQ(read(poterin_state()).at("problems"), answered.at("problems")) << key;
    }
    const double celebration = read(poterin_stage()).at("celebrationMs").get<double>();
    page.wait(celebration - 200);
    page.key(keyNumber("Enter"));
    EXPECT_EQ(read(poterin_state()).at("problems"), answered.at("problems"));
    page.wait(200);
    const Json after = read(poterin_state());
    EXPECT_FALSE(after.at("holdingAnswer").get<bool>());
    EXPECT_EQ(read(poterin_focus()).at("ring").get<int>(), page.indexOf("Image73"));
    page.key(keyNumber("Enter"));
    const Json next = read(poterin_state());
    EXPECT_EQ(next.at("problems").get<int>(), answered.at("problems").get<int>() + 1);
    EXPECT_EQ(next.at("played").get<int>(), 1);
}

// One switch: the ring steps on by the page's timer, and any button anywhere chooses; two
// switches: Space steps and Enter chooses.
TEST(ModuleApi, ASwitchScansTheRingByTheClockOrBySpaceAndChooses) {
    {
        SCOPED_TRACE("one switch");
        Page page(20101205);
        poterin_start_settings("?scan=auto&scan-every=1", "");
        std::vector<int> rings;
        for (int step = 0; step < 4; ++step) {
            page.wait(1000);
            rings.push_back(read(poterin_focus()).at("ring").get<int>());
        }
        for (std::size_t i = 1; i < rings.size(); ++i) EXPECT_NE(rings[i], rings[i - 1]);
        // The timer brings the ring to the easy picture; the right button far off chooses it.
        for (int steps = 0; read(poterin_focus()).at("ring").get<int>() != page.indexOf("Image72");
             ++steps) {
            ASSERT_LT(steps, 100);
            page.wait(1000);
        }
        page.tap(5, 757, 60, 0, 1);
        EXPECT_EQ(read(poterin_state()).at("problems").get<int>(), 1);
        EXPECT_EQ(read(poterin_state()).at("played").get<int>(), 0);
    }
    {
        SCOPED_TRACE("two switches");
        Page page(20101205);
        poterin_start_settings("?scan=keys", "");
        int ring = read(poterin_focus()).at("ring").get<int>();
        for (int steps = 0; ring != page.indexOf("Image74"); ++steps) {
            ASSERT_LT(steps, 100);
            ASSERT_TRUE(page.key(keyNumber("Space")));
            const int next = read(poterin_focus()).at("ring").get<int>();
            EXPECT_NE(next, ring);
            ring = next;
        }
        // Time alone moves nothing with two switches.
        page.wait(5000);
        EXPECT_EQ(read(poterin_focus()).at("ring").get<int>(), ring);
        EXPECT_EQ(read(poterin_state()).at("problems").get<int>(), 0);
        ASSERT_TRUE(page.key(keyNumber("Enter")));
        EXPECT_EQ(read(poterin_state()).at("played").get<int>(), 2);
    }
}

// Less motion, asked by the browser or by the settings: no stars, but a glow round each full
// plate that brightens and fades where it stands.
TEST(ModuleApi, LessMotionTurnsTheStarsIntoACalmGlowRoundTheFullPlates) {
    struct Case {
        const char* name;
        bool asked;
        const char* link;
        bool calm;
    };
    for (const Case& c : std::vector<Case>{
             {"full motion", false, "", false},
             {"the browser asks for less", true, "", true},
             {"a link asks for less", false, "?motion=reduced", true},
         }) {
        SCOPED_TRACE(c.name);
        Page page(20101205);
        poterin_start_settings(c.link, "");
        poterin_set_reduced_motion_asked(c.asked ? 1 : 0);
        EXPECT_EQ(poterin_reduced_motion(), c.calm ? 1 : 0);
        page.playByKeys("1");
        page.cues();
        const Json state = read(poterin_state());
        const double duration = read(poterin_stage()).at("celebrationMs").get<double>();
        std::size_t stars = 0;
        for (double ms = 0; ms < duration; ms += 100) stars += read(poterin_sparks(ms)).size();
        EXPECT_EQ(stars > 0, !c.calm);
        const Json early = read(poterin_calm_glow(duration / 4));
        const Json middle = read(poterin_calm_glow(duration / 2));
        EXPECT_TRUE(read(poterin_calm_glow(duration)).empty());
        if (!c.calm) {
            EXPECT_TRUE(middle.empty());
            continue;
        }
        ASSERT_EQ(middle.size(), state.at("quotient").get<std::size_t>());
        ASSERT_EQ(early.size(), middle.size());
        for (std::size_t plate = 0; plate < middle.size(); ++plate) {
            // The same ring at both moments, round a full plate, brighter in the middle.
            for (const char* side : {"left", "top", "width", "height"}) {
                EXPECT_EQ(early[plate].at(side), middle[plate].at(side)) << side;
            }
            EXPECT_LT(early[plate].at("strength").get<double>(),
                      middle[plate].at("strength").get<double>());
            const Json& full =
                page.control("sImage" + std::to_string(state.at("divisor").get<int>()) +
                             std::to_string(plate + 1));
            EXPECT_TRUE(encloses(middle[plate], full));
        }
    }
}

// A fruit let go over a placed fruit, where no free place takes it, goes back where its drag
// began: the pointer finds it there at once, and the page draws its way back.
TEST(ModuleApi, AFruitLetGoOverAPlacedFruitGlidesBackWhereItsDragBegan) {
    for (const bool lessMotion : {false, true}) {
        SCOPED_TRACE(lessMotion ? "less motion" : "full motion");
        Page page(20101205);
        poterin_set_reduced_motion_asked(lessMotion ? 1 : 0);
        page.click("Image72");
        const Json problem = read(poterin_state());
        ASSERT_GE(problem.at("quotient").get<int>(), 2);
        const int divisor = problem.at("divisor").get<int>();
        page.fillOpenPlate(divisor);
        page.cues();
        // A fruit of the full first plate, and a free fruit dropped right over it.
        std::string placed;
        for (int n = 1; n <= problem.at("fruit").get<int>() && placed.empty(); ++n) {
            const std::string name = "Image" + std::to_string(n);
            if (page.onPlate(page.control(name))) placed = name;
        }
        const std::string fruit = page.freeFruit();
        ASSERT_FALSE(placed.empty() || fruit.empty());
        const Json from = page.control(fruit);
        const Json over = page.control(placed);
        const int fromLeft = from.at("left").get<int>(), fromTop = from.at("top").get<int>();
        const int overLeft = over.at("left").get<int>(), overTop = over.at("top").get<int>();
        page.pointer(kPress, fromLeft + 38, fromTop + 40);
        ASSERT_EQ(read(poterin_state()).at("dragging").get<int>(), page.indexOf(fruit) + 1);
        // The game holds a dragged fruit's corner 45 px up and left of the pointer.
        page.pointer(kMove, overLeft + 45, overTop + 45);
        page.pointer(kRelease, overLeft + 45, overTop + 45);
        EXPECT_EQ(page.cues(), std::vector<std::string>{"FruitGlidesBack"});
        EXPECT_EQ(page.control(fruit).at("left").get<int>(), fromLeft);
        EXPECT_EQ(page.control(fruit).at("top").get<int>(), fromTop);
        const double glideMs = read(poterin_stage()).at("glideMs").get<double>();
        if (lessMotion) {
            EXPECT_EQ(read(poterin_glide(0)), Json::object());
            continue;
        }
        const Json start = read(poterin_glide(0));
        EXPECT_EQ(start.at("fruit").get<int>(), page.indexOf(fruit));
        EXPECT_NEAR(start.at("left").get<double>(), overLeft, 0.01);
        EXPECT_NEAR(start.at("top").get<double>(), overTop, 0.01);
        // On its way, between the two; arrived, nothing more to draw.
        const Json half = read(poterin_glide(glideMs / 2));
        EXPECT_GT(std::abs(half.at("left").get<double>() - overLeft) +
                      std::abs(half.at("top").get<double>() - overTop),
                  0);
        EXPECT_LE(std::abs(half.at("left").get<double>() - fromLeft),
                  std::abs(overLeft - fromLeft));
        EXPECT_EQ(read(poterin_glide(glideMs)), Json::object());
    }
}

// A fingertip's target: at the page's scale a small control takes a press over 24 CSS px, and a
// radio button's caption chooses it.
TEST(ModuleApi, ASmallControlTakesAPressOverAFingertipAtThePagesScale) {
    struct Case {
        const char* name;
        double stagePxPerCssPx;
        int beside;  // stage px right of the speaker's picture
        bool reaches;
    };
    for (const Case& c : std::vector<Case>{
             {"beside the speaker at full size", 1, 6, false},
             {"beside the speaker on a stage drawn at a third", 3, 6, true},
             {"past its reach on a stage drawn at a third", 3, 14, false},
         }) {
        SCOPED_TRACE(c.name);
        Page page(20101205);
        poterin_set_pixel_scale(c.stagePxPerCssPx);
        const Json& speaker = page.control("Speaker");
        const int right = speaker.at("left").get<int>() + speaker.at("width").get<int>();
        page.tap(right + c.beside, page.middle("Speaker").second);
        EXPECT_EQ(read(poterin_state()).at("muted").get<bool>(), c.reaches);
    }
    Page page(20101205);
    // The page measured the caption あり as it draws it; a press on it anywhere chooses.
    poterin_label_width(page.indexOf("Label13"), 26);
    page.drawChanges();
    const Json& caption = page.control("Label13");
    const Json pressable = read(poterin_pressable(page.indexOf("RadioButton2")));
    EXPECT_GE(pressable.at("left").get<int>() + pressable.at("width").get<int>(),
              caption.at("left").get<int>() + 26);
    page.tap(caption.at("left").get<int>() + 20, caption.at("top").get<int>() + 6);
    EXPECT_TRUE(read(poterin_state()).at("remainderMode").get<bool>());
}

}  // namespace
}  // namespace web::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// The module's C functions played as the page plays them: it reads the form once, keeps its own
// copy of the controls up to date from the changes alone, and drags fruit with the pointer, aiming
// at the places its copy shows. Runs natively and, in the browser build, under node.
#include "api.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "json.h"
#include "keyboard.h"
#include "plate_layout.h"
#include "session.h"
#include "session_started.h"
#include "testing/check.h"

namespace web::testing {
namespace {

constexpr int kPress = 0;
constexpr int kMove = 2;
constexpr int kRelease = 3;
constexpr int kLeft = 0;

Json read(const char* text) { return JsonReader::read(text); }

// The page: what it drew, kept from poterin_form() and poterin_changes() only.
class Page {
public:
    explicit Page(double seed) {
        poterin_start(seed);
        m_controls = read(poterin_form()).list;
        for (std::size_t i = 0; i < m_controls.size(); ++i) {
            m_index[m_controls[i]["name"].string] = i;
        }
    }

    const Json& control(const std::string& name) const { return m_controls.at(m_index.at(name)); }

    // One pointer event, then the changes it made, as the page draws them, and the checker.
    void pointer(int op, int x, int y) {
        poterin_pointer(op, x, y, kLeft);
        for (const Json& change : read(poterin_changes()).list) {
            Json& drawn = m_controls.at(change[0].integer());
            for (const auto& [key, value] : change[1].object) drawn.object[key] = value;
        }
        const std::string broken = poterin_check();
        EXPECT_EQ(broken, "");
    }
    // One key, then its changes as the page draws them; whether the module took it.
    bool key(int key, bool shift = false) {
        const bool taken = poterin_key(key, shift ? 1 : 0, 0) != 0;
        for (const Json& change : read(poterin_changes()).list) {
            Json& drawn = m_controls.at(change[0].integer());
            for (const auto& [name, value] : change[1].object) drawn.object[name] = value;
        }
        const std::string broken = poterin_check();
        EXPECT_EQ(broken, "");
        return taken;
    }
    const Json& controlAt(int index) const { return m_controls.at(index); }
    int indexOf(const std::string& name) const { return static_cast<int>(m_index.at(name)); }

    void click(const std::string& name) {
        const Json& c = control(name);
        const int x = c["left"].integer() + c["width"].integer() / 2;
        const int y = c["top"].integer() + c["height"].integer() / 2;
        pointer(kPress, x, y);
        pointer(kRelease, x, y);
    }

    std::vector<std::string> cues() {
        std::vector<std::string> names;
        for (const Json& cue : read(poterin_cues()).list) names.push_back(cue["cue"].string);
        return names;
    }

    // Drags a fruit that lies on no plate to `slot` of the open plate, with its corner exactly
    // on the place as the plate picture shows it; the fruit dragged, or 0.
    int dragToSlot(int slot) {
        const Json state = read(poterin_state());
        const game::PlateGroup& group = *game::plateGroup(state["divisor"].integer());
        const Json& plate = control("sImage" + std::to_string(group.divisor) +
                                    std::to_string(state["currentPlate"].integer()));
        const int cornerX = plate["left"].integer() + group.slotOffsets[slot - 1].x;
        const int cornerY = plate["top"].integer() + group.slotOffsets[slot - 1].y - 40;
        for (int n = 1; n <= state["fruit"].integer(); ++n) {
            const Json& fruit = control("Image" + std::to_string(n));
            if (!fruit["visible"].boolean || onPlate(fruit)) continue;
            // The fruit's middle, where a child takes it; another fruit may lie over it and be
            // taken instead.
            pointer(kPress, fruit["left"].integer() + 40, fruit["top"].integer() + 40);
            const int dragged = read(poterin_state())["dragging"].integer();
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
            const std::string& name = c["name"].string;
            if (!name.starts_with("sImage") || !c["visible"].boolean) continue;
            if (fruit["left"].integer() >= c["left"].integer() &&
                fruit["left"].integer() < c["left"].integer() + c["width"].integer() &&
                fruit["top"].integer() + 40 >= c["top"].integer() &&
                fruit["top"].integer() + 40 < c["top"].integer() + c["height"].integer()) {
                return true;
            }
        }
        return false;
    }

    // The page's copy against a fresh reading of the whole form.
    void expectDrawnAsTheFormStands() {
        const std::vector<Json> now = read(poterin_form()).list;
        ASSERT_EQ(now.size(), m_controls.size());
        for (std::size_t i = 0; i < now.size(); ++i) {
            for (const auto& [key, value] : now[i].object) {
                if (value.type == Json::Type::Object) continue;
                const Json& drawn = m_controls[i][key];
                EXPECT_TRUE(drawn.type == value.type && drawn.number == value.number &&
                            drawn.boolean == value.boolean && drawn.string == value.string)
                    << now[i]["name"].string << "." << key << " drawn out of date";
            }
        }
    }

private:
    std::vector<Json> m_controls;
    std::map<std::string, std::size_t> m_index;
};

TEST(ModuleApi, ThePageDrawsTheFormAsTheTableHasIt) {
    Page page(7);
    const Json& fruit = page.control("Image1");
    EXPECT_EQ(fruit["kind"].string, "picture");
    EXPECT_EQ(fruit["fruit"].integer(), 1);
    EXPECT_FALSE(fruit["visible"].boolean);  // no problem yet
    EXPECT_EQ(fruit["width"].integer(), game::kFruitSize);
    const Json& digit = page.control("Label3");
    EXPECT_EQ(digit["kind"].string, "label");
    EXPECT_EQ(digit["layer"].string, "overFruit");
    EXPECT_EQ(digit["style"]["px"].integer(), 29);
    EXPECT_EQ(digit["style"]["color"].string, "#ffffff");
    EXPECT_FALSE(digit["style"]["faces"].list.empty());
    EXPECT_EQ(page.control("RadioButton1")["kind"].string, "radio");
    // The form was read: nothing is new since.
    EXPECT_EQ(std::string(poterin_changes()), "[]");

    const Json stage = read(poterin_stage());
    EXPECT_EQ(stage["width"].integer(), game::kClientWidth);
    EXPECT_EQ(stage["height"].integer(), game::kClientHeight);
    EXPECT_EQ(stage["background"].string, "#191970");
    bool found = false;
    for (const Json& picture : stage["pictures"].list) found |= picture["name"].string == "apple";
    EXPECT_TRUE(found);
}

TEST(ModuleApi, AChildPlaysAProblemToTheAnswerThroughThePointerAlone) {
    Page page(20101205);
    page.click("Image72");  // かんたん
    EXPECT_EQ(page.cues(), std::vector<std::string>{"ProblemScattered"});
    Json state = read(poterin_state());
    const int divisor = state["divisor"].integer();
    const int fruit = state["fruit"].integer();
    ASSERT_GT(divisor, 0);
    ASSERT_GE(fruit, divisor);
    EXPECT_EQ(state["quotient"].integer(), fruit / divisor);
    EXPECT_FALSE(state["answered"].boolean);

    // The first fruit snaps with its sound.
    ASSERT_NE(page.dragToSlot(divisor), 0);
    const Json snapped = read(poterin_cues());
    ASSERT_EQ(snapped.list.size(), 1u);
    EXPECT_EQ(snapped[0]["cue"].string, "FruitSnapped");
    EXPECT_EQ(snapped[0]["sound"].string, "snap");
    EXPECT_EQ(read(poterin_state())["placed"].integer(), 1);
    for (int slot = divisor - 1; slot >= 1; --slot) ASSERT_NE(page.dragToSlot(slot), 0);

    const int quotient = fruit / divisor;
    for (int plate = 2; plate <= quotient; ++plate) page.fillOpenPlate(divisor);
    state = read(poterin_state());
    EXPECT_TRUE(state["answered"].boolean);
    EXPECT_EQ(state["placed"].integer(), quotient * divisor);
    std::string equation =
        std::to_string(fruit) + " ÷ " + std::to_string(divisor) + " ＝ " + std::to_string(quotient);
    if (fruit % divisor != 0) equation += " あまり " + std::to_string(fruit % divisor);
    EXPECT_EQ(state["equation"].string, equation);

    const std::vector<std::string> heard = page.cues();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), fruit % divisor == 0 ? "Answered" : "AnsweredWithRemainder");
    // The celebration bursts from the plates and is over at its end.
    EXPECT_TRUE(read(poterin_sparks(0)).list.empty());
    const Json sparks = read(poterin_sparks(400));
    ASSERT_FALSE(sparks.list.empty());
    EXPECT_TRUE(sparks[0]["picture"].string == "star" || sparks[0]["picture"].string == "sparkle");
    EXPECT_TRUE(read(poterin_sparks(read(poterin_stage())["celebrationMs"].number)).list.empty());

    page.expectDrawnAsTheFormStands();
}

TEST(ModuleApi, MutedCuesCarryNoSound) {
    Page page(3);
    EXPECT_EQ(poterin_muted(), 0);
    page.click("Speaker");
    EXPECT_EQ(poterin_muted(), 1);
    page.click("Image73");
    page.dragToSlot(read(poterin_state())["divisor"].integer());
    const Json cues = read(poterin_cues());
    std::vector<std::string> names;
    for (const Json& cue : cues.list) {
        names.push_back(cue["cue"].string);
        EXPECT_FALSE(cue.has("sound")) << cue["cue"].string;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"MuteToggled", "ProblemScattered", "FruitSnapped"}));
    poterin_set_muted(0);
    EXPECT_EQ(poterin_muted(), 0);
    EXPECT_EQ(page.control("Speaker")["picture"].string, "speaker-off");
    EXPECT_EQ(read(poterin_changes())[0][1]["picture"].string, "speaker-on");
}

// A key's number for poterin_key, as poterin_keys() gives it to the page; -1, which no key has, for
// a name it lacks. Asked in the tests, never before main: the module's text lives in a static.
int keyNumber(const char* name) {
    const Json keys = read(poterin_keys());
    return keys.has(name) ? keys[name].integer() : -1;
}

// Whether the rectangle {left, top, width, height} `outer` holds `inner` whole, edges apart.
bool encloses(const Json& outer, const Json& inner) {
    return outer["left"].number < inner["left"].number &&
           outer["top"].number < inner["top"].number &&
           outer["left"].number + outer["width"].number >
               inner["left"].number + inner["width"].number &&
           outer["top"].number + outer["height"].number >
               inner["top"].number + inner["height"].number;
}

TEST(ModuleApi, TheKeysPutAFruitOnThePlateAndTheRingMovesOn) {
    Page page(20101205);
    // No ring before the first key.
    EXPECT_EQ(read(poterin_focus())["ring"].integer(), -1);
    ASSERT_TRUE(page.key(keyNumber("2")));
    EXPECT_EQ(page.cues(), std::vector<std::string>{"ProblemScattered"});
    ASSERT_GT(read(poterin_state())["divisor"].integer(), 0);

    Json focus = read(poterin_focus());
    ASSERT_GE(focus["ring"].integer(), 0);
    const Json first = page.controlAt(focus["ring"].integer());
    EXPECT_GT(first["fruit"].integer(), 0);
    EXPECT_EQ(focus["lifted"].integer(), -1);
    // Both lines of the ring go round the fruit, clear of it, and the bounds round the lines.
    ASSERT_EQ(focus["ringLines"].list.size(), 2u);
    for (const Json& line : focus["ringLines"].list) EXPECT_TRUE(encloses(line, first));
    EXPECT_TRUE(encloses(focus["ringBounds"], focus["ringLines"][0]));

    ASSERT_TRUE(page.key(keyNumber("Enter")));
    focus = read(poterin_focus());
    ASSERT_EQ(focus["lifted"].integer(), focus["ring"].integer());
    EXPECT_EQ(page.controlAt(focus["lifted"].integer())["name"].string, first["name"].string);
    // Lifted, it is drawn larger where it is taken to, over its shadow, the ring round it as
    // drawn; it still lies where it was.
    const Json& lift = focus["lift"];
    EXPECT_GT(lift["width"].number, first["width"].number);
    EXPECT_FALSE(encloses(lift, first));
    for (const Json& line : focus["ringLines"].list) EXPECT_TRUE(encloses(line, lift));
    EXPECT_GT(focus["shadow"]["alpha"].number, 0);
    EXPECT_LT(focus["shadow"]["top"].number, lift["top"].number + lift["height"].number);
    EXPECT_EQ(read(poterin_state())["placed"].integer(), 0);

    ASSERT_TRUE(page.key(keyNumber("Enter")));
    EXPECT_EQ(read(poterin_state())["placed"].integer(), 1);
    EXPECT_EQ(page.cues(), std::vector<std::string>{"FruitSnapped"});
    focus = read(poterin_focus());
    EXPECT_EQ(focus["lifted"].integer(), -1);
    ASSERT_GE(focus["ring"].integer(), 0);
    const Json& next = page.controlAt(focus["ring"].integer());
    EXPECT_GT(next["fruit"].integer(), 0);
    EXPECT_NE(next["name"].string, first["name"].string);
    EXPECT_FALSE(page.onPlate(next));

    // A press of the pointer hides the ring, and a fruit lifted meanwhile goes back.
    ASSERT_TRUE(page.key(keyNumber("Enter")));
    ASSERT_GE(read(poterin_focus())["lifted"].integer(), 0);
    page.pointer(kPress, 5, 760);
    page.pointer(kRelease, 5, 760);
    focus = read(poterin_focus());
    EXPECT_EQ(focus["ring"].integer(), -1);
    EXPECT_EQ(focus["lifted"].integer(), -1);
    EXPECT_EQ(read(poterin_state())["placed"].integer(), 1);
    page.expectDrawnAsTheFormStands();
}

TEST(ModuleApi, OnlyTheGamesKeysAreTaken) {
    Page page(5);
    struct Case {
        int key;
        bool taken;
    };
    for (const Case& c :
         std::vector<Case>{{keyNumber("Tab"), true},
                           {keyNumber("Escape"), true},
                           {keyNumber("M"), true},
                           {-1, false},
                           {static_cast<int>(read(poterin_keys()).object.size()), false},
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
        if (page.controlAt(focus["ring"].integer())["name"].string == "RadioButton1") break;
    }
    ASSERT_EQ(page.controlAt(focus["ring"].integer())["name"].string, "RadioButton1");
    const auto ringRight = [] {
        const Json line = read(poterin_focus())["ringLines"][0];
        return line["left"].number + line["width"].number;
    };
    EXPECT_TRUE(encloses(read(poterin_focus())["ringLines"][0], radio));
    // Unmeasured, the caption takes no room; measured, the ring reaches past its end.
    EXPECT_LT(ringRight(), caption["left"].number + 4);
    for (const double width : {32.0, 57.5}) {
        poterin_label_width(page.indexOf("Label12"), width);
        EXPECT_GT(ringRight(), caption["left"].number + width) << width;
        EXPECT_LT(ringRight(), caption["left"].number + width + 4) << width;
    }
    // Another label's width is not this caption's.
    poterin_label_width(page.indexOf("Label13"), 200);
    EXPECT_LT(ringRight(), caption["left"].number + 57.5 + 4);
}

TEST(ModuleApi, TheAnswerRowSpeaksThePagesLanguage) {
    Page page(20101205);
    poterin_set_answer_words("=", "r");
    page.click("Image72");
    const int divisor = read(poterin_state())["divisor"].integer();
    const int quotient = read(poterin_state())["quotient"].integer();
    for (int plate = 1; plate <= quotient; ++plate) page.fillOpenPlate(divisor);
    const Json state = read(poterin_state());
    EXPECT_TRUE(state["answered"].boolean);
    EXPECT_NE(state["equation"].string.find(" = "), std::string::npos) << state["equation"].string;
    EXPECT_EQ(state["equation"].string.find("＝"), std::string::npos) << state["equation"].string;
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

}  // namespace
}  // namespace web::testing

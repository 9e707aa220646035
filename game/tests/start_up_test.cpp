// SPDX-License-Identifier: GPL-3.0-or-later
// The window as the child first sees it, and the first problem of each difficulty; finding
// controls by name whatever the letter case, and the form table that both the Qt window and the
// model window are built from.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "form.h"
#include "game.h"
#include "game_on_model_window.h"
#include "model_window.h"
#include "plate_layout.h"
#include "screen_reader.h"
#include "testing/scripted_random.h"

namespace game::testing {
namespace {

// ---------------------------------------------------------------------------------------------
// What the child sees at the start, and at the first problem

TEST(StartUp, EveryFruitBecomesAHiddenEightyPixelApple) {
    ModelWindow window;
    ScriptedRandom random;
    Game game(window, random);
    // The form lays the fruit out narrower; the creation step gives them their playing size.
    ASSERT_EQ(window["Image1"].width(), 76);
    // Whatever the fruit showed before, the creation step makes them hidden apples.
    for (int n = 1; n <= 64; ++n) {
        window["Image" + std::to_string(n)].setPicture(window["Image65"].picture());
        window["Image" + std::to_string(n)].setVisible(true);
    }

    game.FormCreate();

    for (int n = 1; n <= 64; ++n) {
        SCOPED_TRACE("fruit " + std::to_string(n));
        const ModelControl& fruit = window["Image" + std::to_string(n)];
        EXPECT_EQ(game.BerryImages[n], &fruit);
        EXPECT_EQ(fruit.width(), 80);
        EXPECT_EQ(fruit.height(), 80);
        EXPECT_EQ(fruit.picture(), "apple");
        EXPECT_FALSE(fruit.visible());
    }
    for (int n = 65; n <= 100; ++n) EXPECT_EQ(game.BerryImages[n], nullptr) << "entry " << n;
}

TEST(StartUp, TheChildSeesOnlyTheChoicesTheIconRowAndTheVersionLine) {
    GameOnModelWindow t;

    std::set<std::string> visible;
    for (const auto& control : t.window.controls()) {
        if (control->visible()) visible.insert(control->name());
    }
    const std::set<std::string> expected = {
        // difficulties, the blank faces and the equation pictures
        "Image72", "Image73", "Image74", "Image76", "Image78", "Image77", "Image79",
        // the remainder choice and the version line
        "Label11", "Label12", "Label13", "RadioButton1", "RadioButton2", "Label14",
        // the icon row with its empty place at the left end
        "Image80", "Image75", "Image68", "Image67", "Image66", "Image69", "Image70", "Image65",
        "Image71",
        // the sound switch
        "Speaker",
        // shown but never written: it shows nothing
        "Label2"};
    EXPECT_EQ(visible, expected);
    EXPECT_EQ(t.label(2).caption(), "");
    EXPECT_EQ(t.window["Image80"].picture(), "");
}

TEST(StartUp, TheScreenSaysOnlyTheRemainderChoiceWithNashiCheckedAndTheVersion) {
    GameOnModelWindow t;
    std::map<std::string, std::string> written;
    std::vector<std::string> checked;
    for (const auto& control : t.window.controls()) {
        if (!control->visible()) continue;
        if (!control->caption().empty()) written[control->name()] = control->caption();
        if (control->checked()) checked.push_back(control->name());
        EXPECT_FALSE(control->focused()) << control->name();
    }
    const std::map<std::string, std::string> expected = {
        {"Label11", "あまり"}, {"Label12", "なし"}, {"Label13", "あり"}, {"Label14", kVersionText}};
    EXPECT_EQ(written, expected);
    // The one checked choice is the one beside "なし": no remainders until the child asks.
    ASSERT_EQ(checked.size(), 1u);
    EXPECT_EQ(t.window[captionOf(checked[0])].caption(), "なし");
}

// What every difficulty's first problem shows, whatever the draws: the fruit are apples, as many
// as the problem has, scattered over the band at the top; none is left over, since the remainder
// choice starts on "なし"; one plate is out and the equation row shows nothing.
TEST(StartUp, TheFirstProblemOfEveryDifficultyIsOfApplesWithNothingLeftOver) {
    for (void (Game::*difficulty)() :
         {&Game::Image72Click, &Game::Image73Click, &Game::Image74Click}) {
        for (unsigned seed : {1u, 2u, 3u, 20101205u}) {
            GameOnModelWindow t(seed);
            (t.game.*difficulty)();
            const int fruitCount = t.game.kosuu;
            const int divisor = t.game.Divisor;
            SCOPED_TRACE(std::to_string(fruitCount) + " ÷ " + std::to_string(divisor));
            ASSERT_GT(divisor, 0);
            EXPECT_EQ(fruitCount % divisor, 0);
            int shown = 0;
            for (int n = 1; n <= kFruitCount; ++n) {
                const ModelControl& fruit = t.fruit(n);
                if (!fruit.visible()) continue;
                ++shown;
                EXPECT_EQ(fruit.picture(), "apple") << n;
                EXPECT_GE(fruit.left(), Game::kScatterLeft) << n;
                EXPECT_LT(fruit.left(), Game::kScatterLeft + 1000) << n;
                EXPECT_GE(fruit.top(), Game::kScatterTop) << n;
                EXPECT_LT(fruit.top(), Game::kScatterTop + 200) << n;
            }
            EXPECT_EQ(shown, fruitCount);
            EXPECT_EQ(visiblePlates(t.window),
                      std::vector<std::string>{"sImage" + std::to_string(divisor) + "1"});
            // The row is written, and shows nothing until the child asks for it.
            for (int n = 2; n <= 10; ++n) {
                EXPECT_TRUE(!t.label(n).visible() || t.label(n).caption().empty()) << "Label" << n;
            }
            EXPECT_TRUE(t.iconSetHidden());
        }
    }
}

TEST(StartUp, TheIconRowShowsTheEmptyPlaceThenEveryFruitSideBySide) {
    GameOnModelWindow t;
    // The pictures the child sees along the bottom of the window, left to right.
    std::vector<const ModelControl*> row;
    for (const auto& control : t.window.controls()) {
        if (control->visible() && control->width() > 0 && control->top() > kClientHeight - 100) {
            row.push_back(control.get());
        }
    }
    std::sort(row.begin(), row.end(),
              [](const ModelControl* a, const ModelControl* b) { return a->left() < b->left(); });
    std::vector<std::string> shows;
    for (const ModelControl* icon : row) shows.push_back(icon->picture());
    const std::vector<std::string> expected = {"",         "sandwich",   "doughnut",
                                               "apple",    "pastry",     "persimmon",
                                               "riceball", "strawberry", "parfait"};
    EXPECT_EQ(shows, expected);
    for (std::size_t i = 0; i + 1 < row.size(); ++i) {
        SCOPED_TRACE(row[i]->name());
        // All one size, in one line, none over the next.
        EXPECT_EQ(row[i]->width(), row[i + 1]->width());
        EXPECT_EQ(row[i]->height(), row[i + 1]->height());
        EXPECT_EQ(row[i]->top(), row[i + 1]->top());
        EXPECT_LE(row[i]->left() + row[i]->width(), row[i + 1]->left());
    }
}

// ---------------------------------------------------------------------------------------------
// Finding controls by name

struct Room {
    const char* name;
    int width, height;  // what the screen leaves the client area
    ClientSize opening;
};

class TheWindowOnAScreen : public ::testing::TestWithParam<Room> {};

TEST_P(TheWindowOnAScreen, OpensAtTheDesignedSizeOrAsLargeAsFitsInItsProportions) {
    EXPECT_EQ(openingSize(GetParam().width, GetParam().height), GetParam().opening);
}

INSTANTIATE_TEST_SUITE_P(Rooms, TheWindowOnAScreen,
                         ::testing::Values(Room{"WithRoomToSpare", 2544, 1402, {1264, 762}},
                                           Room{"OfExactlyTheDesignedSize", 1264, 762, {1264, 762}},
                                           Room{"OfALaptopTooLowForIt", 1350, 730, {1210, 730}},
                                           Room{"TooNarrowForIt", 632, 2000, {632, 381}}),
                         [](const ::testing::TestParamInfo<Room>& info) {
                             return std::string(info.param.name);
                         });

TEST(ControlLookup, FindsAControlWhateverTheLetterCase) {
    struct Case {
        const char* asked;
        const char* found;
    };
    const std::vector<Case> cases = {
        {"IMAGE64", "Image64"},           {"image64", "Image64"},   {"Image64", "Image64"},
        {"simage39", "sImage39"},         {"SIMAGE91", "sImage91"}, {"label10", "Label10"},
        {"radiobutton2", "RadioButton2"},
    };
    ModelWindow window;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        const Control* control = window.findControl(c.asked);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(static_cast<const ModelControl*>(control)->name(), c.found);
    }
}

TEST(ControlLookup, NamesOfNoControlFindNothing) {
    ModelWindow window;
    // ÷9 has six plates and there is no ÷2 plate; the fruit stop at 64.
    for (const char* name : {"image81", "image0", "simage97", "simage21", "label16", "badge10", "badge0", ""}) {
        EXPECT_EQ(window.findControl(name), nullptr) << '"' << name << '"';
    }
}

// ---------------------------------------------------------------------------------------------
// The form table

TEST(FormTable, NoTwoControlsShareANameWhateverTheLetterCase) {
    std::set<std::string> keys;
    for (const FormRow& row : formControls()) {
        EXPECT_TRUE(keys.insert(controlKey(row.name)).second) << row.name << " twice";
    }
}

TEST(FormTable, EveryPictureAControlShowsIsAPictureOfTheWindow) {
    std::set<std::string> known;
    for (const PictureRow& picture : pictures()) known.insert(picture.name);
    for (const FormRow& row : formControls()) {
        if (!row.picture.empty()) {
            EXPECT_TRUE(known.contains(row.picture)) << row.name << " shows " << row.picture;
        }
    }
}

TEST(FormTable, EveryPlateStandsWhereTheGameSnapsToAndStartsHidden) {
    std::map<std::string, PictureRow> pictureByName;
    for (const PictureRow& picture : pictures()) pictureByName.emplace(picture.name, picture);
    ModelWindow window;

    const std::map<int, int> plateCounts = {{9, 6}, {8, 8}, {7, 8}, {6, 9}, {5, 9}, {4, 9}, {3, 9}};
    for (const auto& [divisor, count] : plateCounts) {
        SCOPED_TRACE("divisor " + std::to_string(divisor));
        const PlateGroup& group = *plateGroup(divisor);
        ASSERT_EQ(group.plateCount, count);
        for (int k = 1; k <= count; ++k) {
            SCOPED_TRACE("plate " + std::to_string(k));
            const ModelControl& plate =
                window["sImage" + std::to_string(divisor) + std::to_string(k)];
            EXPECT_EQ(plate.left(), group.platePositions[k - 1].x);
            EXPECT_EQ(plate.top(), group.platePositions[k - 1].y);
            EXPECT_EQ(plate.width(), group.width);
            EXPECT_EQ(plate.height(), group.height);
            EXPECT_FALSE(plate.visible());
            ASSERT_TRUE(pictureByName.contains(plate.picture()));
            EXPECT_EQ(pictureByName.at(plate.picture()).width, group.pictureWidth);
        }
        EXPECT_EQ(window.findControl("simage" + std::to_string(divisor * 10 + count + 1)), nullptr);
    }

    // The plates are drawn squeezed from wider pictures.
    EXPECT_EQ(window["sImage91"].width(), 370);
    EXPECT_EQ(pictureByName.at(window["sImage91"].picture()).width, 400);
    EXPECT_EQ(window["sImage31"].width(), 199);
    EXPECT_EQ(pictureByName.at(window["sImage31"].picture()).width, 215);
}

TEST(FormTable, PicturesAndLabelsLieInTheWindowsStackingOrder) {
    std::vector<std::string> expected;
    auto add = [&expected](const std::string& prefix, int from, int to) {
        for (int n = from; n <= to; ++n) expected.push_back(prefix + std::to_string(n));
    };
    add("Image", 1, 64);  // the fruit start lowest, under the plates
    add("Image", 65, 71);
    add("sImage9", 1, 6);
    for (auto [divisor, count] :
         std::vector<std::pair<int, int>>{{8, 8}, {7, 8}, {6, 9}, {5, 9}, {4, 9}, {3, 9}}) {
        add("sImage" + std::to_string(divisor), 1, count);
    }
    for (const char* name :
         {"Image72", "Image73", "Image74", "Label11", "Label12", "Label13", "Image75", "Label14",
          "Image76", "Image78", "Image77", "Image79", "Image80", "Speaker"}) {
        expected.push_back(name);
    }
    add("Label", 2, 10);  // the equation row over every picture, so over any fruit
    expected.push_back("Label15");  // the check under it
    add("Badge", 1, 9);             // the running totals on the plates
    expected.push_back("RadioButton1");
    expected.push_back("RadioButton2");

    ModelWindow window;
    std::vector<const ModelControl*> byStacking;
    for (const auto& control : window.controls()) byStacking.push_back(control.get());
    std::sort(
        byStacking.begin(), byStacking.end(),
        [](const ModelControl* a, const ModelControl* b) { return a->stacking() < b->stacking(); });
    std::vector<std::string> actual;
    for (const ModelControl* control : byStacking) actual.push_back(control->name());
    EXPECT_EQ(actual, expected);
}

// Each click a control is bound to shows its effect: a mis-bound handler (the strawberry icon
// handing out the pastry, the hard picture starting an easy problem) is caught here.
TEST(FormTable, EveryClickDoesWhatItsControlShows) {
    auto setsFruitTo = [](const std::string& picture) {
        return [picture](GameOnModelWindow& t) {
            EXPECT_EQ(t.fruit(1).picture(), picture);
            EXPECT_EQ(t.fruit(64).picture(), picture);
        };
    };
    auto startsProblemWith = [](std::int32_t cap, std::int32_t floor, std::set<int> divisors) {
        return [=](GameOnModelWindow& t) {
            EXPECT_EQ(t.game.CheckBox3, cap);
            EXPECT_EQ(t.game.CheckBox4, floor);
            EXPECT_TRUE(divisors.contains(t.game.Divisor)) << "divisor " << t.game.Divisor;
            EXPECT_TRUE(t.fruit(1).visible());
        };
    };
    const std::map<std::string, std::function<void(GameOnModelWindow&)>> effects = {
        {"Image65", setsFruitTo("strawberry")},
        {"Image66", setsFruitTo("pastry")},
        {"Image67", setsFruitTo("apple")},
        {"Image68", setsFruitTo("doughnut")},
        {"Image69", setsFruitTo("persimmon")},
        {"Image70", setsFruitTo("riceball")},
        {"Image71", setsFruitTo("parfait")},
        {"Image75", setsFruitTo("sandwich")},
        {"Image72", startsProblemWith(cbChecked, cbUnchecked, {3, 4, 5, 6})},
        {"Image73", startsProblemWith(cbChecked, cbUnchecked, {4, 5, 6, 7, 8})},
        {"Image74", startsProblemWith(cbUnchecked, cbChecked, {4, 5, 6, 7, 8, 9})},
        {"Image77", [](GameOnModelWindow& t) { EXPECT_TRUE(t.label(4).visible()); }},
        {"Image79", [](GameOnModelWindow& t) { EXPECT_FALSE(t.label(4).visible()); }},
        {"RadioButton1", [](GameOnModelWindow& t) { EXPECT_EQ(t.game.CheckBox2, cbUnchecked); }},
        {"RadioButton2", [](GameOnModelWindow& t) { EXPECT_EQ(t.game.CheckBox2, cbChecked); }},
        {"Speaker", [](GameOnModelWindow& t) { EXPECT_TRUE(t.game.muted); }},
    };

    std::set<std::string> bound;
    for (const FormRow& row : formControls()) {
        if (row.onClick == nullptr) continue;
        SCOPED_TRACE(row.name);
        bound.insert(row.name);
        ASSERT_TRUE(effects.contains(row.name)) << "a click nobody expects";
        // Start from the opposite of the effect, so that a click that does nothing shows.
        GameOnModelWindow t;
        t.game.dstspin = 0;  // a quick scatter: spacing is not what this test is about
        t.game.Image69Click();
        t.game.Image77Click();
        t.game.RadioButton2Click();
        if (row.name == "Image69") t.game.Image65Click();
        if (row.name == "Image77") t.game.Image79Click();
        if (row.name == "RadioButton2") t.game.RadioButton1Click();
        (t.game.*row.onClick)();
        effects.at(row.name)(t);
    }
    for (const auto& [name, effect] : effects) {
        EXPECT_TRUE(bound.contains(name)) << name << " has no click";
    }
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// The sound switch stands where nothing else ever does: clear of every control of the window, of
// every plate of every divisor, and of the band the fruit are scattered over.
TEST(FormTable, TheSpeakerOverlapsNoControlPlateOrFruit) {
    const auto overlap = [](int l1, int t1, int w1, int h1, int l2, int t2, int w2, int h2) {
        return l1 < l2 + w2 && l2 < l1 + w1 && t1 < t2 + h2 && t2 < t1 + h1;
    };
    const FormRow* speaker = nullptr;
    for (const FormRow& row : formControls()) {
        if (row.name == "Speaker") speaker = &row;
    }
    ASSERT_NE(speaker, nullptr);
    const auto overlapsSpeaker = [&](int left, int top, int width, int height) {
        return overlap(speaker->left, speaker->top, speaker->width, speaker->height, left, top,
                       width, height);
    };
    // Labels are measured by the window; the remainder choice's captions reach 20 px down.
    GameOnModelWindow t;
    for (const auto& control : t.window.controls()) {
        const bool fruit = control->name().starts_with("Image") &&
                           std::stoi(control->name().substr(5)) <= kFruitCount;
        if (control->name() == "Speaker" || fruit) {
            continue;
        }
        const int height = control->height() > 0 ? control->height() : 22;
        const int width = control->width() > 0 ? control->width() : 60;
        EXPECT_FALSE(overlapsSpeaker(control->left(), control->top(), width, height))
            << control->name();
    }
    for (const PlateGroup& group : PlateLayout) {
        for (int k = 0; k < group.plateCount; ++k) {
            const Offset at = group.platePositions[k];
            EXPECT_FALSE(overlapsSpeaker(at.x, at.y, group.width, group.height))
                << "plate " << k + 1 << " of " << group.divisor;
        }
    }
    // The scatter puts a fruit's corner up to 999 right of and 199 below its start.
    EXPECT_FALSE(
        overlapsSpeaker(Game::kScatterLeft, Game::kScatterTop, 999 + kFruitSize, 199 + kFruitSize));
}

}  // namespace
}  // namespace game::testing

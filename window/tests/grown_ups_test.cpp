// SPDX-License-Identifier: GPL-3.0-or-later
// The grown-up's page in the window: the hold on the version line that opens it, by the pointer
// and by the keys, and nothing else that does; the page's changes reaching the next problem and
// the user's file; the lock against the child's controls; the administrator's file under the
// user's. The hold is timed by a clock the test moves: nothing sleeps.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <ostream>
#include <set>

#include "language.h"
#include "window_play.h"

namespace {

// The tables' cases play through these.
class GrownUpsTest : public PlayTest {
public:
    using PlayTest::at;
    using PlayTest::click;
    using PlayTest::form;
    using PlayTest::handle;

    // The form reads the time through this lambda, so a hold grows only when a case moves m_now.
    // The base set-up runs first and the clock is replaced after it.
    void SetUp() override {
        PlayTest::SetUp();
        form.setClock([this] { return m_now; });
    }

    void TearDown() override {
        // A button a case left held would stay held for the next window.
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            // The pressed buttons belong to the application, not to one window, and some cases end
            // with a press still down. Only a button that is really down is released, so a case
            // that let go by itself gets no extra event.
            if (QGuiApplication::mouseButtons() & button) {
                QTest::mouseRelease(handle(), button, {}, at(QPointF(500, 300)));
            }
        }
    }

    // The clock moves on and the window's timer comes round.
    void wait(double ms) {
        // The time moves before the tick, because the tick is where the form looks at the clock.
        // The other way round, the last step of a hold would be noticed one wait too late.
        m_now += ms;
        form.holdTick();
    }

    // The middle of the line in scene coordinates, taken from the door's own control so that the
    // cases follow the line if it is laid out elsewhere. Dividing by 2.0 keeps a half pixel.
    QPointF versionLine() {
        const game::Control& line = form.door().versionLine();
        return QPointF(line.left() + line.width() / 2.0, line.top() + line.height() / 2.0);
    }

    // Leaves the button down. The case releases it, or TearDown does.
    void press(QPointF scenePoint, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(handle(), button, {}, at(scenePoint));
    }
    void move(QPointF scenePoint) { QTest::mouseMove(handle(), at(scenePoint)); }
    void release(QPointF scenePoint, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseRelease(handle(), button, {}, at(scenePoint));
    }

    // A key as the system sends it: `repeated` for the presses and releases it makes up while a
    // key is held down.
    void key(Qt::Key key, bool down, bool repeated = false) {
        // Sent as a bare event with no modifiers and no text, since the helpers that press keys
        // for a test have no way to mark an event as repeated.
        QTest::simulateEvent(handle(), down, key, {}, QString(), repeated);
    }
    // A whole tap: down and up with no time passing between them, so by itself it adds nothing to
    // a hold.
    void type(Qt::Key k) {
        key(k, true);
        key(k, false);
    }
    // Enter or Space held for `ms`: the system repeats it every 33 ms after the first 500.
    void holdKey(Qt::Key k, double ms) {
        // The key is still down when this returns; a case that wants it let go sends the release
        // itself.
        key(k, true);
        wait(500);
        // The steps overshoot a little. For 3000 the loop runs 76 times, giving 500 + 76 × 33 =
        // 3008 ms; for 2500 it runs 61 times, giving 2513 ms, still short of three seconds.
        for (double held = 500; held < ms; held += 33) {
            // A held key comes as pairs of release and press, both marked repeated. The hold has
            // to live through these made-up releases, or the cases that expect the page to open
            // would fail.
            key(k, false, true);
            key(k, true, true);
            wait(33);
        }
    }

    // Tab until the ring is on `control`; false when it never comes there.
    bool ringOn(const game::Control* control) {
        // The ring is looked at before each Tab, so nothing is typed when it is already there. The
        // bound of 200 turns a control that Tab never reaches into a false result instead of an
        // endless loop.
        for (int i = 0; i < 200 && form.keyboard().ring() != control; ++i) type(Qt::Key_Tab);
        return form.keyboard().ring() == control;
    }
    bool ringOnVersionLine() { return ringOn(&form.door().versionLine()); }

    // The form hands out a null page while none is open, so the other helpers must ask this before
    // they look inside it.
    bool pageOpen() { return form.grownUpsPage() != nullptr; }

    // Finds a button by the exact text it shows. It gives null both when the page is closed and
    // when no button has that text, so callers check the result before clicking.
    template <typename Button>
    Button* pageButton(const QString& text) {
        if (!pageOpen()) return nullptr;
        for (Button* button : form.grownUpsPage()->findChildren<Button*>()) {
            if (button->text() == text) return button;
        }
        return nullptr;
    }

    // Milliseconds. Starting at 1000 rather than 0 means that a hold has to be measured from its
    // press: if the bare clock were compared with 3000, the page would open after only two
    // seconds.
    double m_now = 1000;
};

// One way of trying to get in: the input to play, and whether the page must be open once it has
// been played.
struct Hold {
    const char* name;
    std::function<void(GrownUpsTest&)> play;
    bool opens;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure; it
// has to stand in the same namespace as the struct.
void PrintTo(const Hold& hold, std::ostream* out) { *out << hold.name; }

// The parameter comes in through WithParamInterface because GrownUpsTest already brings the test
// base class; TestWithParam would add a second one.
class HoldTest : public GrownUpsTest, public ::testing::WithParamInterface<Hold> {};

TEST_P(HoldTest, OpensThePageOnlyByAWholeHoldOnTheVersionLine) {
    // An ASSERT that fails inside play leaves only the lambda, so the check below still runs, but
    // the case is already marked as failed.
    GetParam().play(*this);
    EXPECT_EQ(pageOpen(), GetParam().opens);
}

// Scene coordinates, as for the points below; `at` turns them into window positions when an event
// is sent.
const QPointF kField(500, 300);
const QPointF kEasyFace(1141, 44);
// The radio buttons なし and あり, 17 × 17.
const QPointF kRemainderNo(1199 + 8, 187 + 8);
// Adding 8 reaches the middle pixel of 17, counted from 0 to 16, so this click lands at (1207,
// 218).
const QPointF kRemainderYes(1199 + 8, 210 + 8);

// The lambda at the end turns each row's name into the test's name. GoogleTest wants these unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    TheWayIn, HoldTest,
    ::testing::Values(Hold{"PressHeldThreeSecondsOnTheVersionLine",
                           [](GrownUpsTest& t) {
                               t.press(t.versionLine());
                               // Both sides of the limit: at 2999 ms the page must be closed, and
                               // one more millisecond makes exactly 3000, which is enough.
                               t.wait(2999);
                               ASSERT_FALSE(t.pageOpen()) << "opened before the three seconds";
                               t.wait(1);
                           },
                           true},
                      Hold{"PressLetGoAMomentEarly",
                           [](GrownUpsTest& t) {
                               t.press(t.versionLine());
                               t.wait(2900);
                               // The wait after this takes the time since the press to 3900 ms, so
                               // the page would open if the release did not end the hold.
                               t.release(t.versionLine());
                               t.wait(1000);
                           },
                           false},
                      Hold{"PressThatSlidesOffTheVersionLine",
                           [](GrownUpsTest& t) {
                               t.press(t.versionLine());
                               t.wait(1000);
                               // The button stays down for 3500 ms in all, so only leaving the
                               // line can be what ends this hold.
                               t.move(kField);
                               t.wait(2500);
                           },
                           false},
                      Hold{"PressHeldOnThePlayingField",
                           [](GrownUpsTest& t) {
                               t.press(kField);
                               t.wait(4000);
                           },
                           false},
                      Hold{"PressHeldOnTheEasyFaceThenMovedOntoTheVersionLine",
                           [](GrownUpsTest& t) {
                               t.press(kEasyFace);
                               // The button is already down when the pointer arrives. A hold has
                               // to begin with a press on the line, so the 4000 ms spent there
                               // count for nothing.
                               t.move(t.versionLine());
                               t.wait(4000);
                           },
                           false},
                      Hold{"RightButtonHeldOnTheVersionLine",
                           [](GrownUpsTest& t) {
                               // The line, the place and the time are all good here; only the
                               // button is wrong.
                               t.press(t.versionLine(), Qt::RightButton);
                               t.wait(4000);
                           },
                           false},
                      Hold{"ClicksOnTheVersionLineForThreeSeconds",
                           [](GrownUpsTest& t) {
                               // Ten presses of 300 ms add up to 3000, but each release starts the
                               // count afresh, so no hold gets beyond 300 ms.
                               for (int i = 0; i < 10; ++i) {
                                   t.press(t.versionLine());
                                   t.wait(300);
                                   t.release(t.versionLine());
                               }
                               t.wait(100);
                           },
                           false},
                      Hold{"EnterHeldThreeSecondsWithTheRingOnTheVersionLine",
                           [](GrownUpsTest& t) {
                               // Without the ring on the line the key would go to some other
                               // control, and the case would say nothing about the hold.
                               ASSERT_TRUE(t.ringOnVersionLine());
                               t.holdKey(Qt::Key_Return, 3000);
                           },
                           true},
                      Hold{"SpaceHeldThreeSecondsWithTheRingOnTheVersionLine",
                           [](GrownUpsTest& t) {
                               ASSERT_TRUE(t.ringOnVersionLine());
                               t.holdKey(Qt::Key_Space, 3000);
                           },
                           true},
                      Hold{"EnterTappedAgainAndAgainOnTheVersionLine",
                           [](GrownUpsTest& t) {
                               ASSERT_TRUE(t.ringOnVersionLine());
                               // The taps are spread over 5000 ms, but the key is up during each
                               // wait, so there is no hold to grow.
                               for (int i = 0; i < 20; ++i) {
                                   t.type(Qt::Key_Return);
                                   t.wait(250);
                               }
                           },
                           false},
                      Hold{"EnterLetGoEarlyOnTheVersionLine",
                           [](GrownUpsTest& t) {
                               ASSERT_TRUE(t.ringOnVersionLine());
                               t.holdKey(Qt::Key_Return, 2500);
                               // This release is not marked repeated, so it ends the hold at 2513
                               // ms. The further second would have carried it past three.
                               t.key(Qt::Key_Return, false);
                               t.wait(1000);
                           },
                           false},
                      Hold{"EnterHeldWithTheRingOnTheEasyFace",
                           [](GrownUpsTest& t) {
                               // The same long Enter that opens the page from the version line
                               // must do nothing when the ring is on another control.
                               ASSERT_TRUE(t.ringOn(t.form.findControl("Image72")));
                               t.holdKey(Qt::Key_Return, 4000);
                           },
                           false},
                      Hold{"AnotherKeyHeldOnTheVersionLine",
                           [](GrownUpsTest& t) {
                               ASSERT_TRUE(t.ringOnVersionLine());
                               // With the ring in the right place and the time more than enough,
                               // the key still has to be Enter or Space.
                               t.holdKey(Qt::Key_E, 4000);
                           },
                           false},
                      Hold{"EveryGameKeyPressedThroughThreeSeconds",
                           [](GrownUpsTest& t) {
                               // Runs over the game's own key table, so a key added there is tried
                               // here without a change to this case.
                               for (const window::GameKey& row : window::kGameKeys) {
                                   t.type(row.qt);
                                   t.wait(200);
                               }
                           },
                           false}),
    [](const ::testing::TestParamInfo<Hold>& info) { return std::string(info.param.name); });

TEST_F(GrownUpsTest, TheCountingRingFillsAsTheHoldGoesOnAndGoesWithIt) {
    EXPECT_FALSE(form.holdRing().isVisible());
    press(versionLine());
    wait(1500);
    EXPECT_TRUE(form.holdRing().isVisible());
    // 1500 of 3000 ms is 0.5. The fraction is exact in binary, so the comparison does not suffer
    // from rounding.
    EXPECT_DOUBLE_EQ(form.holdRing().progress(), 0.5);
    const game::GrownUpsDoor::Ring ring = form.door().ring();
    // The door works out where the ring goes and the item draws it; this ties the two together by
    // asking that the item covers the door's point.
    EXPECT_TRUE(form.holdRing().sceneBoundingRect().contains(QPointF(ring.x, ring.y)));
    release(versionLine());
    // No tick comes between the release and this check, so the ring has to go with the release
    // itself, not with the next round of the timer.
    EXPECT_FALSE(form.holdRing().isVisible());
}

TEST_F(GrownUpsTest, APressOnTheVersionLineReachesNothingUnderIt) {
    press(versionLine());
    EXPECT_FALSE(form.pointer().held(game::PointerButton::Left)) << "the game's pointer heard it";
    // Nor do the moves and the release that follow.
    move(kEasyFace);
    // Letting go over the easy face would be the likeliest way for a stray release to start a
    // problem; the count of scatters shows whether one began.
    release(kEasyFace);
    EXPECT_EQ(game().scatterCount, 0);
}

struct Closing {
    const char* name;
    std::function<void(GrownUpsTest&)> close;
};

void PrintTo(const Closing& closing, std::ostream* out) { *out << closing.name; }

class ClosingTest : public GrownUpsTest, public ::testing::WithParamInterface<Closing> {};

TEST_P(ClosingTest, ClosesThePageAndGivesTheKeysBackToTheGame) {
    // Opened directly, since how a hold opens it is the business of the cases above.
    form.openGrownUpsPage();
    ASSERT_TRUE(pageOpen());
    // Keys on the page are the page's: the game starts no problem under it, however far Tab
    // goes round.
    for (int i = 0; i < 40; ++i) {
        // Tab moves the focus before each 1, so the key is tried on one control of the page after
        // another and not only on the first.
        type(Qt::Key_Tab);
        type(Qt::Key_1);
    }
    EXPECT_EQ(game().scatterCount, 0);
    GetParam().close(*this);
    EXPECT_FALSE(pageOpen());
    type(Qt::Key_1);
    // Exactly one: the key works again, and none of the forty pressed under the page were saved up
    // for later.
    EXPECT_EQ(game().scatterCount, 1);
}

INSTANTIATE_TEST_SUITE_P(
    ThePage, ClosingTest,
    ::testing::Values(Closing{"ItsButton",
                              [](GrownUpsTest& t) {
                                  // The button is looked up by the text in the window's language,
                                  // through the same function that turns the page's texts into
                                  // what is shown.
                                  QPushButton* close = t.pageButton<QPushButton>(
                                      window::shown(game::grown_ups::kClose));
                                  ASSERT_NE(close, nullptr);
                                  QTest::mouseClick(close, Qt::LeftButton);
                              }},
                      Closing{"Escape", [](GrownUpsTest& t) { t.type(Qt::Key_Escape); }}),
    [](const ::testing::TestParamInfo<Closing>& info) { return std::string(info.param.name); });

TEST_F(GrownUpsTest, AChangeOnThePageReachesTheNextProblemAndTheUsersFile) {
    // A problem has to be on the screen before the page opens, so that there is a divisor the page
    // could wrongly change.
    click("Image72");
    const int before = game().Divisor;
    form.openGrownUpsPage();
    ASSERT_TRUE(pageOpen());
    // Every divisor but 7 unticked, as a grown-up clicks them.
    for (QCheckBox* box : form.grownUpsPage()->findChildren<QCheckBox*>()) {
        bool number = false;
        // Only the divisors have a number for their text. On any other box toInt leaves `number`
        // false, and the box is left alone.
        box->text().toInt(&number);
        // A click toggles, so a box that is already unticked is passed over; clicking it would add
        // its divisor back.
        if (number && box->text() != QLatin1String("7") && box->isChecked()) {
            QTest::mouseClick(box, Qt::LeftButton);
        }
    }
    EXPECT_EQ(game().Divisor, before) << "the problem on the screen changed";
    type(Qt::Key_Escape);
    // Each face starts a problem of its own, so the single divisor has to be respected whichever
    // one the child chooses.
    for (const char* face : {"Image72", "Image73", "Image74"}) {
        click(face);
        EXPECT_EQ(game().Divisor, 7) << face;
    }
    EXPECT_EQ(window::userSettings().value(QStringLiteral("divisors")).toString(),
              QStringLiteral("7"));
    // The user's settings outlive the form, so the key is removed to let the next case start from
    // the defaults.
    window::userSettings().remove(QStringLiteral("divisors"));
}

TEST_F(GrownUpsTest, ThePageKeepsAtLeastOneDivisor) {
    form.openGrownUpsPage();
    for (QCheckBox* box : form.grownUpsPage()->findChildren<QCheckBox*>()) {
        bool number = false;
        box->text().toInt(&number);
        // Tries to untick every divisor in turn. The page has to refuse the one that would leave
        // none.
        if (number && box->isChecked()) QTest::mouseClick(box, Qt::LeftButton);
    }
    int ticked = 0;
    for (QCheckBox* box : form.grownUpsPage()->findChildren<QCheckBox*>()) {
        bool number = false;
        box->text().toInt(&number);
        // The number test and the tick make a bool, which adds 1 for a ticked divisor and 0 for
        // anything else.
        ticked += number && box->isChecked();
    }
    EXPECT_EQ(ticked, 1);
    // The boxes are only half of it: the settings the game now holds must also still allow a
    // problem to be drawn.
    EXPECT_TRUE(game::drawable(game().settings()));
    window::userSettings().remove(QStringLiteral("divisors"));
}

// The window keeps speaking the language it started in: a language chosen on the page is kept
// for the next start, and the page says so.
TEST_F(GrownUpsTest, ALanguageChosenOnThePageIsKeptForTheNextStart) {
    form.openGrownUpsPage();
    auto* languages = form.grownUpsPage()->findChild<QComboBox*>();
    ASSERT_NE(languages, nullptr);
    // Found by the stored code, not by the name shown. findData gives -1 when there is no such
    // entry, which the next line catches.
    const int english = languages->findData(QStringLiteral("en"));
    ASSERT_GE(english, 0);
    QLabel* note = nullptr;
    for (QLabel* label : form.grownUpsPage()->findChildren<QLabel*>()) {
        // The note is picked out by its translated text, so the context and the source string here
        // must match those the page uses.
        if (label->text() ==
            QCoreApplication::translate("GrownUpsPage", "言語は次に起動したときから変わります。")) {
            note = label;
        }
    }
    ASSERT_NE(note, nullptr);
    // isVisibleTo asks whether the label would be seen if the page were, so the answer does not
    // depend on the window really being on a screen.
    EXPECT_FALSE(note->isVisibleTo(form.grownUpsPage()));
    // The combo box signals only when the index changes, which works here because the window
    // started in Japanese.
    languages->setCurrentIndex(english);
    EXPECT_TRUE(note->isVisibleTo(form.grownUpsPage()));
    EXPECT_EQ(window::userSettings().value(QStringLiteral("lang")).toString(),
              QStringLiteral("en"));
    EXPECT_EQ(window::spokenLanguage(), QStringLiteral("ja"));
    window::userSettings().remove(QStringLiteral("lang"));
}

// What a child's control could change that the lock keeps.
struct Locked {
    int remainderMode;
    int showEquation;
    std::string fruitPicture;
    // Compares every field, so a new one added to the struct is covered by the lock cases as soon
    // as `locked` fills it.
    bool operator==(const Locked&) const = default;
};

void PrintTo(const Locked& l, std::ostream* out) {
    *out << "remainders " << l.remainderMode << ", row " << l.showEquation << ", fruit "
         << l.fruitPicture;
}

// One thing a child might do to change a setting; the check is that everything in Locked is the
// same afterwards.
struct ChildTry {
    const char* name;
    std::function<void(GrownUpsTest&)> play;
    bool inAProblem = true;  // tried once a problem is on the screen, else on the start screen
};

void PrintTo(const ChildTry& child, std::ostream* out) { *out << child.name; }

class LockTest : public GrownUpsTest, public ::testing::WithParamInterface<ChildTry> {
protected:
    // Read from the running game and the picture on the screen, not from the settings, so a change
    // that bypasses the settings is noticed too.
    Locked locked() {
        return {game().CheckBox2, game().ShowEquation, form.item("Image1")->pictureName()};
    }
};

TEST_P(LockTest, NoControlOfTheChildsChangesALockedSetting) {
    window::SettingsLayers layers;
    // Everything else stays at its default, and no file is read.
    layers.settings.lock = true;
    form.useSettings(layers);
    if (GetParam().inAProblem) click("Image72");
    // Taken after the problem has begun, so that whatever starting a problem sets is not mistaken
    // for the child's doing.
    const Locked before = locked();
    GetParam().play(*this);
    EXPECT_EQ(locked(), before);
}

INSTANTIATE_TEST_SUITE_P(
    WithTheLock, LockTest,
    ::testing::Values(
        ChildTry{"TheRemainderRadioButtons",
                 [](GrownUpsTest& t) {
                     // Both buttons are tried, but only the state after the last click, on あり, is
                     // compared.
                     for (const QPointF radio : {kRemainderYes, kRemainderNo, kRemainderYes}) {
                         QTest::mouseClick(t.handle(), Qt::LeftButton, {}, t.at(radio));
                     }
                 }},
        ChildTry{"TheRKey", [](GrownUpsTest& t) { t.type(Qt::Key_R); }},
        ChildTry{"TheShowSumFace", [](GrownUpsTest& t) { t.click("Image77"); }},
        ChildTry{"TheEKey", [](GrownUpsTest& t) { t.type(Qt::Key_E); }},
        ChildTry{"TheFruitPictures",
                 [](GrownUpsTest& t) {
                     // These are tried on the start screen, hence the false below.
                     for (const char* icon : {"Image66", "Image67", "Image71"}) t.click(icon);
                 },
                 false},
        ChildTry{"EveryGameKey",
                 [](GrownUpsTest& t) {
                     for (const window::GameKey& row : window::kGameKeys) {
                         // The digits are left out because they are not settings controls: 1, for
                         // one, starts a new problem, which would disturb what is compared.
                         if (row.key != game::Key::Digit1 && row.key != game::Key::Digit2 &&
                             row.key != game::Key::Digit3) {
                             t.type(row.qt);
                         }
                     }
                 }}),
    [](const ::testing::TestParamInfo<ChildTry>& info) { return std::string(info.param.name); });

TEST_F(GrownUpsTest, WithTheLockThePageStillChangesTheSettings) {
    window::SettingsLayers layers;
    layers.settings.lock = true;
    form.useSettings(layers);
    form.openGrownUpsPage();
    // The lock holds back the child's controls only, so the page's own button must still work with
    // it on.
    QRadioButton* always =
        pageButton<QRadioButton>(window::shown(game::grown_ups::kRemaindersAlways));
    ASSERT_NE(always, nullptr);
    QTest::mouseClick(always, Qt::LeftButton);
    EXPECT_EQ(game().settings().remainders, game::RemainderRule::Always);
    EXPECT_TRUE(form.radioButton(2)->isChecked()) << "the child's radio buttons show it";
    window::userSettings().remove(QStringLiteral("remainders"));
}

TEST_F(GrownUpsTest, ThePageGreysWhatTheAdministratorFixedAndNamesWhatWasIgnored) {
    window::SettingsLayers layers;
    // Filled in by hand, as if an administrator's file had fixed these two keys and a bad value
    // had been read for a third.
    layers.fixed = {"divisors", "lock"};
    layers.ignored = {{"quotients", "9-1", game::SettingFault::Contradictory}};
    form.useSettings(layers);
    form.openGrownUpsPage();
    ASSERT_TRUE(pageOpen());
    for (QCheckBox* box : form.grownUpsPage()->findChildren<QCheckBox*>()) {
        bool number = false;
        box->text().toInt(&number);
        const bool lockBox = box->text() == window::shown(game::grown_ups::kLock);
        // A box is enabled only when it is neither a divisor nor the lock: "7" must be grey, while
        // a box for a setting outside `fixed` stays usable.
        EXPECT_EQ(box->isEnabled(), !number && !lockBox) << box->text().toStdString();
    }
    std::set<QString> texts;
    for (QLabel* label : form.grownUpsPage()->findChildren<QLabel*>()) texts.insert(label->text());
    EXPECT_TRUE(texts.contains(window::shown(game::grown_ups::kFixedBySystem)));
    EXPECT_TRUE(texts.contains(window::shown(game::grown_ups::kIgnored)));
    // The expected line is built with the game's own functions, so the case follows their wording;
    // what it checks is that the page shows that line whole, as a label of its own.
    const std::string reason =
        window::shown(game::faultText(game::SettingFault::Contradictory)).toStdString();
    EXPECT_TRUE(
        texts.contains(QString::fromStdString(game::problemLine(layers.ignored[0], reason))));
}

// ---- the files ----

struct Files {
    // Both files are given as text. A key left out of `values` is expected to hold its default, so
    // a row names only what differs.
    const char* name;
    const char* system;
    const char* user;
    std::map<std::string, std::string> values;  // what the settings then hold, by key
    // The comparator has to be the same as that of the layers' own set, because two sets with
    // different comparators cannot be compared with ==.
    std::set<std::string, std::less<>> fixed;
    std::set<std::string> ignored;  // the keys named as not taken
};

void PrintTo(const Files& files, std::ostream* out) { *out << files.name; }

class FilesTest : public ::testing::TestWithParam<Files> {
protected:
    // The file closes when this returns, so its text is on the disk before QSettings reads the
    // path.
    QString write(const char* name, const std::string& text) {
        const QString path = m_folder.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.c_str());
        return path;
    }

    // The folder and the files in it go when the case ends; each case has its own.
    QTemporaryDir m_folder;
};

TEST_P(FilesTest, TheUsersFileGoesOverTheAdministratorsButForWhatItLocks) {
    const Files& files = GetParam();
    const QSettings system(write("system.conf", files.system), QSettings::IniFormat);
    const QSettings user(write("user.conf", files.user), QSettings::IniFormat);
    const window::SettingsLayers layers = window::readSettingsFiles(system, user);
    const game::Settings defaults;
    // Goes through every key the game knows, not only those in the row, so a value that leaks into
    // another setting fails as well.
    for (const std::string_view key : game::settingKeys()) {
        const auto given = files.values.find(std::string(key));
        EXPECT_EQ(game::settingValue(layers.settings, key),
                  given != files.values.end() ? given->second : game::settingValue(defaults, key))
            << key;
    }
    EXPECT_EQ(layers.fixed, files.fixed);
    // Only the keys are compared; the text and the fault of each problem are left aside.
    std::set<std::string> ignored;
    for (const game::SettingProblem& problem : layers.ignored) ignored.insert(problem.key);
    EXPECT_EQ(ignored, files.ignored);
    // Holds for every row: even after bad or clashing values, the settings that come out must
    // still allow a problem.
    EXPECT_TRUE(game::drawable(layers.settings));
}

// Kept at namespace scope because the row stores only a pointer to its characters; a temporary
// string would be gone before the case ran.
const std::string kTenThousandCommas = "divisors=" + std::string(10000, ',') + "\n";

// In the third row the administrator's lock fixes the two keys that file gives, so the user's
// divisors and lock lose without being listed as ignored, while remainders, which it does not
// give, becomes never. In the last row the user's divisors clash with the locked quotients: they
// are ignored and named, and the divisors go back to their default.
INSTANTIATE_TEST_SUITE_P(
    Layers, FilesTest,
    ::testing::Values(
        Files{"NoFilesTheGameAsItAlwaysWas", "", "", {}, {}, {}},
        Files{"TheUsersFileOverTheAdministrators",
              "divisors=3,4\nquotients=2-5\n",
              "divisors=7\n",
              {{"divisors", "7"}, {"quotients", "2-5"}},
              {},
              {}},
        Files{"TheAdministratorsLockFixesWhatItGives",
              "divisors=3,4\nlock=1\n",
              "divisors=7\nlock=0\nremainders=never\n",
              {{"divisors", "3,4"}, {"lock", "1"}, {"remainders", "never"}},
              {"divisors", "lock"},
              {}},
        Files{"AQuotedListReadsAsTheSame", "", "divisors=\"3,4\"\n", {{"divisors", "3,4"}}, {}, {}},
        Files{"BadValuesAreTheirDefaultsAndNamed",
              "remainders=maybe\n",
              "quotients=9-1\ndivisors=0,99\n",
              {},
              {},
              {"remainders", "quotients", "divisors"}},
        Files{"TenThousandCommas", "", kTenThousandCommas.c_str(), {}, {}, {"divisors"}},
        Files{"TheUsersDivisorsCannotUndoTheAdministratorsLockedQuotients",
              "quotients=7-9\nlock=1\n",
              "divisors=9\n",
              {{"quotients", "7-9"}, {"lock", "1"}},
              {"quotients", "lock"},
              {"divisors"}}),
    [](const ::testing::TestParamInfo<Files>& info) { return std::string(info.param.name); });

TEST(SettingsFiles, TheAdministratorsFileIsTheOneUnderXdgConfigDirs) {
    // The variable may hold several folders parted by colons; the first is used.
    const QString folder = qEnvironmentVariable("XDG_CONFIG_DIRS").section(QLatin1Char(':'), 0, 0);
    // An empty folder would make the path below relative to wherever the test was started, so the
    // case stops here.
    ASSERT_FALSE(folder.isEmpty());
    ASSERT_TRUE(QDir(folder).mkpath(QStringLiteral("poterin")));
    QFile file(QDir(folder).filePath(QStringLiteral("poterin/poterin.conf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("divisors=5\nlock=1\n");
    // Closing writes the text out; before that the settings could read an empty file.
    file.close();
    const window::SettingsLayers layers = window::readSettingsFiles();
    // Removed before anything is checked, so the file cannot reach the cases that follow.
    file.remove();
    EXPECT_EQ(game::settingValue(layers.settings, "divisors"), "5");
    // Fixed because the same file gives both the divisors and lock=1.
    EXPECT_TRUE(layers.fixed.contains("divisors"));
}

}  // namespace

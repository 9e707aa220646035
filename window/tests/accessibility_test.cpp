// SPDX-License-Identifier: GPL-3.0-or-later
// The window as Qt hands it to screen readers, read through Qt's accessibility interfaces on the
// offscreen platform: the controls with their names, roles and states, a reader's press that does
// what a click does, and the answer's notice. The offscreen platform has no reader to tell events
// to: the end-to-end accessibility test hears them through AT-SPI.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

#include "language.h"
#include "window_play.h"

namespace {

struct Read {
    QAccessible::Role role;
    QString name;
    bool operator==(const Read&) const = default;
};

void PrintTo(const Read& read, std::ostream* out) {
    *out << read.role << " '" << read.name.toStdString() << "'";
}

class AccessibilityTest : public PlayTest {
protected:
    QAccessibleInterface* window() { return QAccessible::queryAccessibleInterface(&form); }

    // The controls a reader finds shown, in its order.
    std::vector<Read> shown() {
        std::vector<Read> read;
        for (int i = 0; i < window()->childCount(); ++i) {
            QAccessibleInterface* child = window()->child(i);
            if (!child->state().invisible) read.push_back({child->role(), child->text(name)});
        }
        return read;
    }

    QAccessibleInterface* find(const QString& wanted) {
        for (int i = 0; i < window()->childCount(); ++i) {
            QAccessibleInterface* child = window()->child(i);
            if (!child->state().invisible && child->text(name) == wanted) return child;
        }
        ADD_FAILURE() << "nothing shown is called " << wanted.toStdString();
        return nullptr;
    }

    // A reader's press, or a free fruit's one action, and Qt's queue run after it.
    void act(const QString& control) {
        QAccessibleInterface* found = find(control);
        if (found == nullptr) return;
        ASSERT_NE(found->actionInterface(), nullptr) << control.toStdString();
        found->actionInterface()->doAction(found->actionInterface()->actionNames().first());
        QCoreApplication::processEvents();
    }

    std::vector<QString> named(const QString& pattern) {
        std::vector<QString> names;
        const QRegularExpression whole(QRegularExpression::anchoredPattern(pattern));
        for (const Read& read : shown()) {
            if (whole.match(read.name).hasMatch()) names.push_back(read.name);
        }
        return names;
    }

    QString freeFruit() {
        const std::vector<QString> fruit = named("りんご \\d+");
        return fruit.empty() ? QString() : fruit.front();
    }

    static constexpr QAccessible::Text name = QAccessible::Name;
};

TEST_F(AccessibilityTest, TheStartScreenReadsEveryControlAChildCanUseAndNothingElse) {
    using R = QAccessible::Role;
    const std::vector<Read> expected = {
        {R::Button, "いちご"},
        {R::Button, "エクレア"},
        {R::Button, "りんご"},
        {R::Button, "ドーナツ"},
        {R::Button, "かき"},
        {R::Button, "おにぎり"},
        {R::Button, "パフェ"},
        {R::Button, "かんたん"},
        {R::Button, "ふつう"},
        {R::Button, "むずかしい"},
        {R::Heading, "あまり"},
        {R::Button, "サンドイッチ"},
        {R::Button, window::shown(game::grown_ups::kOpenHint)},
        {R::Button, "式あり"},
        {R::Button, "式なし"},
        {R::Button, "おとを けす"},
        {R::RadioButton, "なし"},
        {R::RadioButton, "あり"},
    };
    EXPECT_EQ(shown(), expected);
    EXPECT_TRUE(find("なし")->state().checked);
    EXPECT_FALSE(find("あり")->state().checked);
    EXPECT_EQ(find("あり")->text(QAccessible::Description), "あまり");
    EXPECT_FALSE(find("おとを けす")->state().checked);
    // Each stands where the child sees it.
    const QRect easy(form.viewport()->mapToGlobal(form.viewPointOf(QPointF(1105, 8))),
                     QSize(73, 73));
    EXPECT_EQ(find("かんたん")->rect(), easy);
    for (int i = 0; i < window()->childCount(); ++i) {
        EXPECT_EQ(window()->child(i)->parent(), window()) << i;
        EXPECT_EQ(window()->indexOfChild(window()->child(i)), i);
    }
}

// A reader's user cannot be asked to hold for three seconds: the version line is a button that
// opens the grown-up's page at once, and the page is then read inside the window.
TEST_F(AccessibilityTest, TheVersionLineIsAButtonThatOpensTheGrownUpsPage) {
    const QString hint = window::shown(game::grown_ups::kOpenHint);
    QAccessibleInterface* line = find(hint);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->role(), QAccessible::Button);
    EXPECT_TRUE(line->state().focusable);
    const int controls = window()->childCount();
    EXPECT_EQ(form.grownUpsPage(), nullptr);
    act(hint);
    ASSERT_NE(form.grownUpsPage(), nullptr);
    ASSERT_EQ(window()->childCount(), controls + 1);
    QAccessibleInterface* page = window()->child(controls);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->text(name), window::shown(game::grown_ups::kTitle));
    EXPECT_EQ(page->parent(), window());
    EXPECT_EQ(window()->indexOfChild(page), controls);
    form.closeGrownUpsPage();
    EXPECT_EQ(window()->childCount(), controls);
}

// Speaks English before the window is built, as the program does with --lang en, and Japanese
// again after.
class SpeakingEnglish {
public:
    SpeakingEnglish() { window::speak(QStringLiteral("en")); }
    ~SpeakingEnglish() { window::speak(QStringLiteral("ja")); }
};

class AccessibilityInEnglish : private SpeakingEnglish, public AccessibilityTest {};

// A reader hears the words the child reads on the screen, in the language spoken: the captions
// and the faces with words as the window shows them.
TEST_F(AccessibilityInEnglish, ReadsTheCaptionsAndTheWordedFacesAsTheChildReadsThem) {
    using R = QAccessible::Role;
    for (const Read& read : std::vector<Read>{{R::Heading, "Leftover"},
                                              {R::RadioButton, "no"},
                                              {R::RadioButton, "yes"},
                                              {R::Button, "Show sum"},
                                              {R::Button, "Hide sum"}}) {
        const std::vector<Read> all = shown();
        EXPECT_NE(std::find(all.begin(), all.end(), read), all.end())
            << "nothing reads as " << ::testing::PrintToString(read);
    }
    ASSERT_NE(find("yes"), nullptr);
    EXPECT_EQ(find("yes")->text(QAccessible::Description), "Leftover");
}

// A full plate's total and the check are heard in the child's language too.
TEST_F(AccessibilityInEnglish, HearsThePlatesTotalsAndTheCheckInEnglish) {
    act("yes");
    act("Normal");
    act("Show sum");
    const game::Game& g = game();
    const int quotient = g.kosuu / g.Divisor;
    for (int n = 0; n < quotient * g.Divisor; ++n) {
        const std::vector<QString> fruit = named("apple \\d+");
        ASSERT_FALSE(fruit.empty());
        act(fruit.front());
    }
    EXPECT_EQ(named("Plate 1: .*"),
              std::vector<QString>{QString("Plate 1: %1 / %1 (%1)").arg(g.Divisor)});
    const QString answer = QString("%1 ÷ %2 = %3 r %4")
                               .arg(g.kosuu)
                               .arg(g.Divisor)
                               .arg(quotient)
                               .arg(g.kosuu % g.Divisor);
    const QString check = QString("%1 × %2 + %3 = %4")
                              .arg(g.Divisor)
                              .arg(quotient)
                              .arg(g.kosuu % g.Divisor)
                              .arg(g.kosuu);
    EXPECT_EQ(named("Answer: .*"), std::vector<QString>{"Answer: " + answer + ". Check: " + check});
}

// Speaks Simplified Chinese, whose row writes its remainder as dots close to the numbers.
class SpeakingChinese {
public:
    SpeakingChinese() { window::speak(QStringLiteral("zh-Hans")); }
    ~SpeakingChinese() { window::speak(QStringLiteral("ja")); }
};

class AccessibilityInChinese : private SpeakingChinese, public AccessibilityTest {};

// The row shows "47 ÷ 8 = 5……7"; a reader says the dots as a teacher reads them, 余.
TEST_F(AccessibilityInChinese, SaysTheRemaindersDotsAsTheTeacherReadsThem) {
    act("有");
    act("普通");
    act("显示算式");
    const game::Game& g = game();
    const int quotient = g.kosuu / g.Divisor;
    for (int n = 0; n < quotient * g.Divisor; ++n) {
        const std::vector<QString> fruit = named("苹果 \\d+");
        ASSERT_FALSE(fruit.empty());
        act(fruit.front());
    }
    const QString answer = QString("%1 ÷ %2 = %3 余 %4")
                               .arg(g.kosuu)
                               .arg(g.Divisor)
                               .arg(quotient)
                               .arg(g.kosuu % g.Divisor);
    const QString check = QString("%1 × %2 + %3 = %4")
                              .arg(g.Divisor)
                              .arg(quotient)
                              .arg(g.kosuu % g.Divisor)
                              .arg(g.kosuu);
    EXPECT_EQ(named("答案：.*"), std::vector<QString>{"答案：" + answer + "。验算：" + check});
}

struct PressCase {
    const char* name;
    QString control;
    std::function<bool(window::Form1&)> done;
};

void PrintTo(const PressCase& c, std::ostream* out) { *out << c.name; }

class AReadersPress : public AccessibilityTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(AReadersPress, DoesWhatAClickDoes) {
    act(GetParam().control);
    EXPECT_TRUE(GetParam().done(form));
}

INSTANTIATE_TEST_SUITE_P(
    Controls, AReadersPress,
    ::testing::Values(PressCase{"on ふつう starts a problem of that difficulty", "ふつう",
                                [](window::Form1& f) {
                                    return f.game().Divisor >= 4 && f.game().Divisor <= 8 &&
                                           f.item("Image1")->isVisible();
                                }},
                      PressCase{"on 式あり shows the equation row", "式あり",
                                [](window::Form1& f) { return f.game().ShowEquation == 1; }},
                      PressCase{"on あり checks it and asks for remainders", "あり",
                                [](window::Form1& f) {
                                    return f.game().CheckBox2 == game::cbChecked &&
                                           f.radioButton(2)->isChecked() &&
                                           !f.radioButton(1)->isChecked();
                                }},
                      PressCase{"on the sound switch switches the sound off", "おとを けす",
                                [](window::Form1& f) { return f.game().muted; }},
                      PressCase{"on いちご gives every fruit the strawberry", "いちご",
                                [](window::Form1& f) {
                                    return f.item("Image64")->pictureName() == "strawberry" &&
                                           !f.item("Image65")->isVisible();
                                }}));

TEST_F(AccessibilityTest, TheSoundSwitchIsPressedWhileTheSoundIsOff) {
    act("おとを けす");
    EXPECT_TRUE(find("おとを けす")->state().checked);
    EXPECT_TRUE(find("おとを けす")->state().pressed);
    EXPECT_EQ(find("おとを けす")
                  ->actionInterface()
                  ->keyBindingsForAction(QAccessibleActionInterface::toggleAction()),
              QStringList{"M"});
    act("おとを けす");
    EXPECT_FALSE(find("おとを けす")->state().checked);
}

TEST_F(AccessibilityTest, AProblemReadsItsOpenPlateItsFreeFruitAndItsRow) {
    act("ふつう");
    act("式あり");
    const game::Game& g = game();
    const QString divisor = QString::number(g.Divisor);
    EXPECT_EQ(named("さら .*"), std::vector<QString>{"さら 1: 0 / " + divisor});
    EXPECT_EQ(named("りんご \\d+").size(), std::size_t(g.kosuu));
    EXPECT_EQ(named(".*÷.*"), std::vector<QString>{QString::number(g.kosuu) + " ÷ " + divisor});

    const QString fruit = freeFruit();
    act(fruit);
    EXPECT_EQ(named("さら .*"), std::vector<QString>{"さら 1: 1 / " + divisor});
    EXPECT_EQ(named(fruit), std::vector<QString>{}) << "a placed fruit is read in its plate";
    EXPECT_EQ(named("りんご \\d+").size(), std::size_t(g.kosuu - 1));
}

TEST_F(AccessibilityTest, TheAnswerIsReadInTheRowAndInANoticeUntilTheNextProblem) {
    act("あり");
    act("ふつう");
    act("式あり");
    const game::Game& g = game();
    const int quotient = g.kosuu / g.Divisor;
    for (int n = 1; n < quotient * g.Divisor; ++n) act(freeFruit());
    const QString answer = QString("%1 ÷ %2 ＝ %3 あまり %4")
                               .arg(g.kosuu)
                               .arg(g.Divisor)
                               .arg(quotient)
                               .arg(g.kosuu % g.Divisor);
    EXPECT_EQ(named("こたえ.*"), std::vector<QString>{});

    act(freeFruit());
    // The notice ends with the check under the answer, which gives the number shared back.
    const QString check = QString("%1 × %2 ＋ %3 ＝ %4")
                              .arg(g.Divisor)
                              .arg(quotient)
                              .arg(g.kosuu % g.Divisor)
                              .arg(g.kosuu);
    const QString notice = "こたえ: " + answer + "。たしかめ: " + check;
    EXPECT_EQ(named(".*÷.*"), (std::vector<QString>{answer, notice}));
    EXPECT_EQ(find(notice)->role(), QAccessible::Notification);
    EXPECT_EQ(named("りんご \\d+").size(), std::size_t(g.kosuu % g.Divisor));
    // Every plate is full, and says how many the full plates hold, as its badge shows.
    std::vector<QString> plates;
    for (int k = 1; k <= quotient; ++k) {
        plates.push_back(
            QString("さら %1: %2 / %2（%3）").arg(k).arg(g.Divisor).arg(k * g.Divisor));
    }
    EXPECT_EQ(named("さら .*"), plates);

    // Hidden, the row is not read, nor the check it hides; the notice still is.
    act("式なし");
    EXPECT_EQ(named(".*÷.*"), std::vector<QString>{"こたえ: " + answer});

    // A new problem takes the notice away.
    act("ふつう");
    EXPECT_EQ(named("こたえ.*"), std::vector<QString>{});
}

}  // namespace

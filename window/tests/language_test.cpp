// SPDX-License-Identifier: GPL-3.0-or-later
// The window in each language it speaks: which language a system or the --lang option chooses,
// every text a child reads (the title, the captions, the tooltip, the answer row, the faces with
// words), and that each fits the place the window gives it.
#include "language.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetrics>
#include <QGraphicsProxyWidget>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "answer_row.h"
#include "look.h"
#include "pictures.h"
#include "testing/answer_row_text.h"
#include "window_play.h"

namespace {

// ---- choosing ------------------------------------------------------------------------------

// The cases are the page's too (web/tests/language_test.mjs): one table for both front ends.
struct Choice {
    std::string name;
    QStringList system;  // QLocale::uiLanguages(), most wanted first
    std::optional<QString> option;
    std::optional<QString> chosen;  // nothing: the option is refused
};

void PrintTo(const Choice& c, std::ostream* out) { *out << c.name; }

std::vector<Choice> choicesOfTheTable() {
    QFile file(QStringLiteral(POTERIN_LANGUAGE_CHOICES));
    if (!file.open(QIODevice::ReadOnly)) return {};
    std::vector<Choice> choices;
    for (const QJsonValue& row : QJsonDocument::fromJson(file.readAll())["cases"].toArray()) {
        Choice choice{row["name"].toString().toStdString(), {}, {}, {}};
        for (const QJsonValue& language : row["system"].toArray()) {
            choice.system << language.toString();
        }
        if (row["option"].isString()) choice.option = row["option"].toString();
        if (row["chosen"].isString()) choice.chosen = row["chosen"].toString();
        choices.push_back(choice);
    }
    return choices;
}

class AChoiceOfLanguage : public ::testing::TestWithParam<Choice> {};

TEST_P(AChoiceOfLanguage, FallsAsTheChildsSystemAndTheOptionSay) {
    EXPECT_EQ(window::chooseLanguage(GetParam().system, GetParam().option), GetParam().chosen);
}

// An unreadable table leaves the suite without cases, which Google Test reports as a failure.
INSTANTIATE_TEST_SUITE_P(Languages, AChoiceOfLanguage, ::testing::ValuesIn(choicesOfTheTable()),
                         [](const ::testing::TestParamInfo<Choice>& info) {
                             return info.param.name;
                         });

TEST(Languages, AreJapaneseAndEveryTranslationCompiledIn) {
    EXPECT_EQ(window::languages(),
              QStringList({"ja", "de", "en", "es", "fr", "ko", "pt-BR", "zh-Hans"}));
}

// A language without its own row would write its answers as Japanese schools do.
TEST(Languages, EachWritesTheAnswerAsItsSchoolsDo) {
    for (const QString& language : window::languages()) {
        const auto& table = game::notations();
        EXPECT_TRUE(std::any_of(table.begin(), table.end(), [&](const game::Notation& row) {
            return language == QLatin1String(row.language);
        })) << language.toStdString();
    }
}

// ---- the window in a language ------------------------------------------------------------

struct Texts {
    const char* language;
    QString title;
    QString heading;  // the remainder choice: Label11, and its two answers
    QString without;
    QString with;
    QString soundTip;
    const char* divide;
    const char* equals;
    const char* remainder;
};

void PrintTo(const Texts& t, std::ostream* out) { *out << t.language; }

const Texts kJapanese{"ja",
                      QString::fromUtf8(game::kVersionText),
                      QStringLiteral("あまり"),
                      QStringLiteral("なし"),
                      QStringLiteral("あり"),
                      QStringLiteral("おとを けす・だす（M）"),
                      "÷",
                      "＝",
                      "あまり"};
const Texts kEnglish{"en",
                     QStringLiteral("Poterin Ver0.00β 2010.05.22 Poterin Studio"),
                     QStringLiteral("Leftover"),
                     QStringLiteral("no"),
                     QStringLiteral("yes"),
                     QStringLiteral("Sound off and on (M)"),
                     "÷",
                     "=",
                     "r"};
const Texts kOthers[] = {
    {"de", QStringLiteral("Poterin Ver0.00β 2010.05.22 Poterin-Werkstatt"), QStringLiteral("Rest"),
     QStringLiteral("nein"), QStringLiteral("ja"), QStringLiteral("Ton an oder aus (M)"), ":", "=",
     "Rest"},
    {"es", QStringLiteral("Poterin Ver0.00β 2010.05.22 Taller Poterin"), QStringLiteral("Resto"),
     QStringLiteral("no"), QStringLiteral("sí"), QStringLiteral("Sonido sí o no (M)"), "÷", "=",
     "resto"},
    {"fr", QStringLiteral("Poterin Ver0.00β 2010.05.22 Atelier Poterin"), QStringLiteral("Reste"),
     QStringLiteral("non"), QStringLiteral("oui"), QStringLiteral("Son oui ou non (M)"), ":", "=",
     "reste"},
    {"pt-BR", QStringLiteral("Poterin Ver0.00β 2010.05.22 Ateliê Poterin"), QStringLiteral("Resto"),
     QStringLiteral("não"), QStringLiteral("sim"), QStringLiteral("Som liga ou desliga (M)"), "÷",
     "=", "resto"},
    {"zh-Hans", QStringLiteral("Poterin Ver0.00β\u30002010.05.22 Poterin 工作室"),
     QStringLiteral("余数"), QStringLiteral("没有"), QStringLiteral("有"),
     QStringLiteral("声音 开 / 关（M）"), "÷", "=", "……"},
    {"ko", QStringLiteral("Poterin Ver0.00β 2010.05.22 Poterin Studio"), QStringLiteral("나머지"),
     QStringLiteral("없음"), QStringLiteral("있음"), QStringLiteral("소리 켜기·끄기 (M)"), "÷", "=",
     "…"},
};

// Speaks the language before the window is built, as the program does, and Japanese again after.
class Speaking {
public:
    explicit Speaking(const char* language) { window::speak(QString::fromLatin1(language)); }
    ~Speaking() { window::speak(QStringLiteral("ja")); }
};

class WindowSpeaking : private Speaking, public PlayTest {
protected:
    explicit WindowSpeaking(const char* language) : Speaking(language) {}

    QString text(const char* label) {
        return static_cast<window::LabelItem*>(form.item(label))->text();
    }

    // Plays the hard problem of the fixed seed with a remainder to its answer.
    void playToAnswer() {
        // The radio button of the second answer stands at (1199, 210), 17 pixels square.
        QTest::mouseClick(handle(), Qt::LeftButton, {}, at(QPointF(1207, 218)));
        click("Image74");
        click("Image77");
        const game::Game& g = game();
        for (int n = 1; n <= g.kosuu / g.Divisor * g.Divisor; ++n) dragOntoOpenPlate(n);
        ASSERT_EQ(g.CurrentPlate, g.kosuu / g.Divisor) << "the answer was never written";
    }

    // The answer row as drawn, by the columns where it puts ink, left to right: each run of
    // columns is a glyph or a word's letters that touch. The ink is what changes when the row
    // hides, so fruit lying under the row do not count; the check under the row, which hides
    // with it, is below the part looked at, and the celebration with its glow round the digits is
    // over.
    std::vector<std::pair<int, int>> answerRowInk() {
        form.celebration().stop();
        const double checkTop = form.item(game::kCheckLine)->top() - game::kLook.softBackingPad;
        const QRect row =
            form.viewportTransform().mapRect(QRectF(0, 0, 430, checkTop)).toAlignedRect();
        const QImage shown = form.grab().toImage().convertToFormat(QImage::Format_RGB32).copy(row);
        click("Image79");
        const QImage hidden = form.grab().toImage().convertToFormat(QImage::Format_RGB32).copy(row);
        click("Image77");
        std::vector<std::pair<int, int>> runs;
        for (int x = 0; x < shown.width(); ++x) {
            bool ink = false;
            for (int y = 0; y < shown.height() && !ink; ++y) {
                ink = shown.pixel(x, y) != hidden.pixel(x, y);
            }
            if (!ink) continue;
            if (!runs.empty() && runs.back().second == x - 1) {
                runs.back().second = x;
            } else {
                runs.push_back({x, x});
            }
        }
        return runs;
    }
};

class TheWindowIn : public WindowSpeaking, public ::testing::WithParamInterface<Texts> {
protected:
    TheWindowIn() : WindowSpeaking(GetParam().language) {}
};

class TheWindowInEnglish : public WindowSpeaking {
protected:
    TheWindowInEnglish() : WindowSpeaking("en") {}
};

// "19 ÷ 5 = 3 r 4": each word between two numbers stands as far from the one as from the other,
// and "r" as far as "=".
TEST_F(TheWindowInEnglish, WritesTheAnswerRowWithEvenGapsAroundItsWords) {
    ASSERT_NO_FATAL_FAILURE(playToAnswer());
    const std::vector<std::pair<int, int>> ink = answerRowInk();
    // 1, 9, ÷, the divisor, =, the quotient, r, the remainder.
    ASSERT_EQ(ink.size(), 8u);
    const auto gap = [&](int run) { return ink[run + 1].first - ink[run].second - 1; };
    constexpr int kEquals = 4;
    constexpr int kR = 6;
    EXPECT_NEAR(gap(kEquals - 1), gap(kEquals), 2) << "= stands off the middle";
    EXPECT_NEAR(gap(kR - 1), gap(kR), 2) << "r stands off the middle";
    EXPECT_NEAR(gap(kEquals), gap(kR), 2) << "= and r keep different gaps";
}

TEST_P(TheWindowIn, TitlesItselfAndCaptionsTheChoiceInTheLanguage) {
    EXPECT_EQ(form.windowTitle(), GetParam().title);
    EXPECT_EQ(text("Label14"), GetParam().title);  // the version line
    EXPECT_EQ(text("Label11"), GetParam().heading);
    EXPECT_EQ(text("Label12"), GetParam().without);
    EXPECT_EQ(text("Label13"), GetParam().with);
    EXPECT_EQ(form.item("Speaker")->toolTip(), GetParam().soundTip);
}

TEST_P(TheWindowIn, WritesTheAnswerRowInTheLanguage) {
    ASSERT_NO_FATAL_FAILURE(playToAnswer());
    const game::Game& g = game();
    // N's two digits are labels of their own.
    const QString expected = QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                                 .arg(g.kosuu / 10)
                                 .arg(g.kosuu % 10)
                                 .arg(QString::fromUtf8(GetParam().divide))
                                 .arg(g.Divisor)
                                 .arg(QString::fromUtf8(GetParam().equals))
                                 .arg(g.kosuu / g.Divisor)
                                 .arg(QString::fromUtf8(GetParam().remainder))
                                 .arg(g.kosuu % g.Divisor);
    EXPECT_EQ(game::testing::answerRowText(form), expected.toStdString());
}

// Every text ends before what stands to its right: the next label of its row, or the window's
// edge. Measured with the metrics of the font it is drawn in, at the answer, when every label
// that can show text shows it.
TEST_P(TheWindowIn, FitsEveryTextIntoItsPlace) {
    ASSERT_NO_FATAL_FAILURE(playToAnswer());
    struct Place {
        const char* label;
        int right;  // the first pixel the text must not reach
        const char* before;
    };
    // A text keeps two pixels off the window's edge.
    const int edge = game::kClientWidth - 2;
    const Place places[] = {
        {"Label7", form.item("Label8")->left(), "the quotient"},
        {"Label9", form.item("Label10")->left(), "the remainder"},
        {"Label11", edge, "the edge"},
        {"Label12", edge, "the edge"},
        {"Label13", edge, "the edge"},
        {"Label14", edge, "the edge"},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.label);
        const auto* label = static_cast<window::LabelItem*>(form.item(place.label));
        ASSERT_FALSE(label->text().isEmpty());
        const QFontMetrics metrics(label->font());
        EXPECT_LE(label->left() + metrics.horizontalAdvance(label->text()), place.right)
            << label->text().toStdString() << " runs into " << place.before;
        // The ink, below the top by the font's ascent to the baseline and what hangs below it.
        const int inkBottom =
            label->top() + metrics.ascent() + metrics.tightBoundingRect(label->text()).bottom();
        EXPECT_LT(inkBottom, game::kClientHeight - 2)
            << label->text().toStdString() << " runs into the bottom edge";
    }
    // The heading stays above the radio buttons it names.
    const auto* heading = static_cast<window::LabelItem*>(form.item("Label11"));
    EXPECT_LE(heading->top() + QFontMetrics(heading->font()).ascent(),
              form.radioButton(1)->graphicsProxyWidget()->pos().y());
}

// The equation faces carry their words in the language, as the build rendered them.
TEST_P(TheWindowIn, ShowsTheEquationFacesWithWordsInTheLanguage) {
    const QImage screen = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString folder =
        QStringLiteral(POTERIN_PICTURE_DIR) + (QString::fromLatin1(GetParam().language) == "ja"
                                                   ? QString()
                                                   : QStringLiteral("/") + GetParam().language);
    for (const char* name : {"Image77", "Image79"}) {
        SCOPED_TRACE(name);
        const window::ControlItem* face = form.item(name);
        const QImage rendered =
            QImage(folder + "/" + QString::fromStdString(face->pictureName()) + ".png")
                .convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(rendered.isNull());
        EXPECT_EQ(screen.copy(face->left(), face->top(), face->width(), face->height()), rendered);
    }
}

std::string testName(const ::testing::TestParamInfo<Texts>& info) {
    std::string name = info.param.language;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Languages, TheWindowIn, ::testing::Values(kJapanese, kEnglish), testName);
INSTANTIATE_TEST_SUITE_P(More, TheWindowIn, ::testing::ValuesIn(kOthers), testName);

}  // namespace

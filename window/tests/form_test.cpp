// SPDX-License-Identifier: GPL-3.0-or-later
// The window as it opens: every control of the form table in the scene at its place, and the start
// screen a child sees.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGraphicsProxyWidget>
#include <QImage>
#include <QRadioButton>

#include "form1.h"
#include "pictures.h"
#include "testing/scripted_random.h"

namespace {

using game::ControlKind;
using window::Form1;

// The colour of the game's background, which every front end paints where nothing stands.
const QColor kBackground(game::kBackground.red, game::kBackground.green, game::kBackground.blue);

// Gives each test a new window that is built but not shown; what it looks like is read from its
// items or from a grab. The random source stands before the form because members are built in
// order and the form's constructor is handed it.
class FormTest : public ::testing::Test {
protected:
    game::testing::ScriptedRandom random;
    Form1 form{random};
};

TEST_F(FormTest, EveryControlOfTheTableStandsInTheSceneAsListed) {
    for (const game::FormRow& row : game::formControls()) {
        SCOPED_TRACE(row.name);
        // The radio buttons are widgets and not ControlItems; other tests reach them through
        // radioButton().
        if (row.kind == ControlKind::RadioButton) continue;
        window::ControlItem* item = form.item(row.name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->left(), row.left);
        EXPECT_EQ(item->top(), row.top);
        if (row.kind == ControlKind::Picture) {
            // The fruit become 80 × 80 when the window is created.
            const bool fruit = row.name.size() <= 7 && row.picture == "apple" && !row.visible;
            EXPECT_EQ(item->width(), fruit ? 80 : row.width);
            EXPECT_EQ(item->height(), fruit ? 80 : row.height);
        } else {
            // The cast is not checked at run time. It holds because radio buttons were skipped and
            // pictures handled above, which leaves the labels.
            auto* label = static_cast<window::LabelItem*>(item);
            EXPECT_EQ(label->caption(), row.caption);
        }
        EXPECT_EQ(item->visible(), row.visible);
    }
}

struct LabelLook {
    const char* label;
    int pixelSize;
    QColor colour;
    const char* face;  // the face drawn with on a system with the IPA Gothic fonts only
};

// GoogleTest finds this by the argument's type and names the label in a failure, where it would
// otherwise print the struct's bytes.
void PrintTo(const LabelLook& look, std::ostream* out) { *out << look.label; }

// Joins the fixture to the parameter, so each label is looked at in a window of its own.
class ALabel : public FormTest, public ::testing::WithParamInterface<LabelLook> {};

TEST_P(ALabel, IsDrawnInItsSizeColourAndFace) {
    const auto* label = static_cast<window::LabelItem*>(form.item(GetParam().label));
    EXPECT_EQ(label->font().pixelSize(), GetParam().pixelSize);
    EXPECT_EQ(label->colour(), GetParam().colour);
    // QFontInfo tells which font was really matched, while the label's font() only tells what was
    // asked for. The result therefore depends on the fonts installed.
    EXPECT_EQ(QFontInfo(label->font()).family(), GetParam().face);
}

// The last argument names each case after its label, so the labels listed have to differ and hold
// only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    OfEachKind, ALabel,
    ::testing::Values(LabelLook{"Label2", 29, QColor(255, 255, 255), "IPAPGothic"},
                      LabelLook{"Label10", 29, QColor(255, 255, 255), "IPAPGothic"},
                      LabelLook{"Label11", 16, QColor(255, 255, 255), "IPAGothic"},
                      LabelLook{"Label13", 16, QColor(255, 255, 255), "IPAGothic"},
                      LabelLook{"Label14", 11, QColor(255, 255, 0), "IPAGothic"},
                      // The check under the answer, and a plate's total in navy on its badge.
                      LabelLook{"Label15", 22, QColor(255, 255, 255), "IPAPGothic"},
                      LabelLook{"Badge1", 20, QColor(25, 25, 112), "IPAPGothic"}),
    [](const ::testing::TestParamInfo<LabelLook>& info) { return info.param.label; });

TEST_F(FormTest, ControlsAreFoundWhateverTheLetterCase) {
    EXPECT_EQ(form.findControl("IMAGE64"), form.findControl("image64"));
    EXPECT_EQ(form.findControl("Image64"), form.findControl("image64"));
    // Two failed searches would also be equal, so each pair needs one check that something was
    // found.
    EXPECT_NE(form.findControl("image64"), nullptr);
    EXPECT_EQ(form.findControl("simage39"), form.item("sImage39"));
    EXPECT_NE(form.findControl("simage39"), nullptr);
    EXPECT_EQ(form.findControl("image81"), nullptr);
}

TEST_F(FormTest, EveryFruitStartsAsAHiddenAppleSharingOnePicture) {
    const auto* apple = static_cast<window::PictureItem*>(form.item("Image67"));
    for (int n = 1; n <= game::kFruitCount; ++n) {
        SCOPED_TRACE(n);
        const auto* fruit =
            static_cast<window::PictureItem*>(form.item("Image" + std::to_string(n)));
        EXPECT_FALSE(fruit->isVisible());
        EXPECT_EQ(fruit->width(), 80);
        EXPECT_EQ(fruit->height(), 80);
        // Copies of a pixmap keep its cache key until one of them is changed, so equal keys prove
        // that the picture is held once. A pixmap scaled or loaded for each fruit would have a key
        // of its own.
        EXPECT_EQ(fruit->picture().cacheKey(), apple->picture().cacheKey());
    }
}

TEST_F(FormTest, TheWindowOpensWithItsTitleSizeAndRemainderChoice) {
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8(game::kVersionText));
    EXPECT_TRUE(
        form.windowTitle().startsWith(QStringLiteral("ぽてりん Ver0.00β\u30002010.05.22 ")));
    EXPECT_EQ(form.size(), QSize(1264, 762));
    EXPECT_TRUE(form.radioButton(1)->isChecked());
    EXPECT_FALSE(form.radioButton(2)->isChecked());
    // The policy is a set of bits and may hold more than the Tab one, so only that bit is
    // compared.
    EXPECT_EQ(form.radioButton(1)->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
}

TEST_F(FormTest, PicturesLieInTheStackingOrderOfTheForm) {
    // Fruit under the icons, the ÷9 plates under the answer row, the row under the other plates,
    // the faces over all of them.
    const auto z = [&](const char* name) { return form.item(name)->zValue(); };
    // A greater z value is drawn later and so lies on top. Each line compares the borders of two
    // neighbouring groups, and the order between the groups follows from these.
    EXPECT_LT(z("Image64"), z("Image65"));
    EXPECT_LT(z("Image71"), z("sImage91"));
    EXPECT_LT(z("sImage96"), z("sImage81"));
    EXPECT_LT(z("sImage39"), z("Image72"));
    EXPECT_LT(z("Image79"), z("Image80"));
    // The equation row lies over every picture, so over any fruit, however often it was raised.
    EXPECT_LT(z("Speaker"), z("Label2"));
    // A widget in a scene has no z value itself; the proxy that carries it does.
    EXPECT_LT(z("Label10"), form.radioButton(1)->graphicsProxyWidget()->zValue());
    // If raising a fruit simply added to its z value without a bound, many raises would lift it
    // over the equation row. After a thousand it must still be above the pictures and below the
    // labels.
    for (int raise = 0; raise < 1000; ++raise) form.item("Image1")->bringToFront();
    EXPECT_LT(z("Image1"), z("Label3"));
    EXPECT_GT(z("Image1"), z("Speaker"));
}

// The start screen, grabbed from the window: only the background, the difficulty faces, the four
// button faces, the remainder choice, the icon row with its empty place and the version line.
class StartScreenTest : public FormTest {
protected:
    // The grab draws the window into a picture although it was never shown. The form is already
    // built when SetUp() runs, so this is the screen before any input.
    void SetUp() override { screen = form.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    bool showsOnlyBackground(QRect rect) const {
        // QRect's bottom() and right() are the last row and column inside, hence `<=`: a top of 60
        // and a height of 640 cover rows 60 to 699.
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                if (screen.pixelColor(x, y) != kBackground) return false;
            }
        }
        return true;
    }

    // How many pixels of `rect` differ from the picture drawn there.
    int pixelsUnlike(QRect rect, const QImage& picture) const {
        const QImage expected =
            picture.scaled(rect.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QImage under(rect.size(), QImage::Format_ARGB32_Premultiplied);
        // The clear parts of a picture let the form's background through, so the expected image
        // needs that colour beneath it.
        under.fill(kBackground);
        QPainter painter(&under);
        painter.drawImage(0, 0, expected);
        // The painter has to let go of the image before its pixels are read.
        painter.end();
        int unlike = 0;
        for (int y = 0; y < rect.height(); ++y) {
            for (int x = 0; x < rect.width(); ++x) {
                const QColor a = screen.pixelColor(rect.left() + x, rect.top() + y);
                const QColor b = under.pixelColor(x, y);
                // Adds up the differences in red, green and blue, so small differences from
                // smoothing do not count: 8, 8 and 8 make 24 and pass, while 9, 8 and 8 make 25
                // and are counted.
                if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                        std::abs(a.blue() - b.blue()) >
                    24) {
                    ++unlike;
                }
            }
        }
        return unlike;
    }

    QImage screen;
};

TEST_F(StartScreenTest, ShowsTheBackgroundWhereNothingStands) {
    ASSERT_EQ(screen.size(), QSize(1264, 762));
    EXPECT_EQ(screen.pixelColor(600, 400), kBackground);
    EXPECT_TRUE(showsOnlyBackground({0, 60, 1090, 640}));     // where fruit and plates will be
    EXPECT_TRUE(showsOnlyBackground({1090, 305, 174, 385}));  // under the sound switch
    EXPECT_TRUE(showsOnlyBackground({0, 705, 840, 57}));
}

TEST_F(StartScreenTest, ShowsTheFacesAndIconsWhereTheFormPutsThem) {
    for (const auto& [name, picture] :
         std::vector<std::pair<const char*, const char*>>{{"Image72", "easy"},
                                                          {"Image73", "normal"},
                                                          {"Image74", "hard"},
                                                          {"Image76", "blank"},
                                                          {"Image78", "blank"},
                                                          {"Image77", "equation-shown"},
                                                          {"Image79", "equation-hidden"},
                                                          {"Speaker", "speaker-on"},
                                                          {"Image75", "sandwich"},
                                                          {"Image68", "doughnut"},
                                                          {"Image67", "apple"},
                                                          {"Image66", "pastry"},
                                                          {"Image69", "persimmon"},
                                                          {"Image70", "riceball"},
                                                          {"Image65", "strawberry"},
                                                          {"Image71", "parfait"}}) {
        SCOPED_TRACE(name);
        const window::ControlItem* item = form.item(name);
        const QRect rect(item->left(), item->top(), item->width(), item->height());
        // One pixel in fifty may differ, rounded down: an icon of 40 × 40 has 1600 pixels, so 32
        // are allowed.
        EXPECT_LE(pixelsUnlike(rect, window::picture(picture).toImage()),
                  rect.width() * rect.height() / 50);
        // A picture that is nearly all clear could stay under that limit without being drawn, so
        // something other than background must be seen too.
        EXPECT_FALSE(showsOnlyBackground(rect));
    }
}

TEST_F(StartScreenTest, LeavesTheEmptyPlaceAtTheLeftEndOfTheIconRow) {
    EXPECT_TRUE(showsOnlyBackground({848, 709, 40, 40}));
}

TEST_F(StartScreenTest, WritesTheRemainderCaptionsAndTheVersionLine) {
    // Only asks that something is drawn in each box, not that the words are right; the captions
    // are compared with the table in FormTest.
    for (QRect rect : {QRect(1199, 166, 48, 16), QRect(1217, 188, 32, 16), QRect(1217, 210, 32, 16),
                       QRect(998, 752, 200, 10), QRect(1199, 187, 17, 17)}) {
        EXPECT_FALSE(showsOnlyBackground(rect)) << rect.x() << "," << rect.y();
    }
    // The version line is yellow.
    bool yellow = false;
    // One clear yellow pixel is enough, and both loops stop at it. The limit on blue keeps white
    // text out, and the edges of letters, mixed with the background, need not match.
    for (int x = 998; x < 1200 && !yellow; ++x) {
        for (int y = 753; y < 762 && !yellow; ++y) {
            const QColor c = screen.pixelColor(x, y);
            yellow = c.red() > 200 && c.green() > 200 && c.blue() < 80;
        }
    }
    EXPECT_TRUE(yellow);
}

}  // namespace

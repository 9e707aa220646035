// SPDX-License-Identifier: GPL-3.0-or-later
// What the window draws of the sharing's arithmetic, seen in its pictures: the running totals on
// gold badges where the rules put them, the check under the answer on its patch over the fruit,
// both shown and hidden with the equation row, and the glow at the answer that joins the quotient
// to the full plates and then the remainder to the fruit left over.
#include "sharing.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <cmath>
#include <vector>

#include "look.h"
#include "window_play.h"

namespace {

QColor qColour(game::Colour c) { return QColor(c.red, c.green, c.blue); }

// The share of `area`'s pixels within `tolerance` of `colour` on every channel.
double share(const QImage& image, const QRect& area, const QColor& colour, int tolerance) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += std::abs(c.red() - colour.red()) <= tolerance &&
                     std::abs(c.green() - colour.green()) <= tolerance &&
                     std::abs(c.blue() - colour.blue()) <= tolerance;
        }
    }
    return double(count) / (area.width() * area.height());
}

class SharingTest : public PlayTest {
protected:
    void SetUp() override {
        form.celebration().setClock([this] { return celebrationMs; });
        PlayTest::SetUp();
    }

    // Plays the hard problem of the fixed seed to its answer with fruit left over, the row shown
    // (式あり) or not; returns how many are left over.
    int playToAnswer(bool rowShown) {
        // The radio button "あり" stands at (1199, 210), 17 pixels square.
        QTest::mouseClick(handle(), Qt::LeftButton, {}, at(QPointF(1207, 218)));
        click("Image74");
        if (rowShown) click("Image77");
        const game::Game& g = game();
        for (int n = 1; n <= g.kosuu / g.Divisor * g.Divisor; ++n) dragOntoOpenPlate(n);
        return g.kosuu % g.Divisor;
    }

    std::vector<int> leftOver() {
        std::vector<int> free;
        for (int n = 1; n <= game().kosuu; ++n) {
            if (game::isFree(game(), n)) free.push_back(n);
        }
        return free;
    }

    QImage screen() { return form.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    QRect badgeBox(int plate) {
        const window::ControlItem& badge = *form.item("Badge" + std::to_string(plate));
        return QRect(badge.left(), badge.top(), badge.width(), badge.height());
    }

    double celebrationMs = 0;
};

TEST_F(SharingTest, TheTotalsAndTheCheckShowWithTheRowOnTheirBadgesAndPatch) {
    const int remainder = playToAnswer(false);
    ASSERT_GT(remainder, 0) << "the fixed seed's hard problem has fruit left over";
    form.celebration().stop();
    const game::Game& g = game();
    const int divisor = g.Divisor;
    const int quotient = g.CurrentPlate;

    // A fruit left over laid across the check, where the patch has something to cover.
    const window::ControlItem& check = *form.item(game::kCheckLine);
    ASSERT_EQ(check.caption(), game::checkText(divisor, quotient, remainder, game::kAnswerWords));
    drag(leftOver().front(), QPointF(check.left() + 55, check.top() + 25));

    const QColor gold = qColour(game::kLook.badgeFill);
    // 式なし: neither the totals nor the check, nor anything behind them.
    const QImage hidden = screen();
    EXPECT_FALSE(check.isVisible());
    for (int k = 1; k <= game::kMaxPlates; ++k) {
        SCOPED_TRACE("Badge" + std::to_string(k));
        EXPECT_FALSE(form.item("Badge" + std::to_string(k))->isVisible());
        if (k <= quotient) {
            EXPECT_LT(share(hidden, badgeBox(k), gold, 12), 0.05);
        }
    }

    click("Image77");  // 式あり
    const QImage shown = screen();
    EXPECT_TRUE(check.isVisible());
    for (int k = 1; k <= game::kMaxPlates; ++k) {
        SCOPED_TRACE("Badge" + std::to_string(k));
        const window::ControlItem& badge = *form.item("Badge" + std::to_string(k));
        EXPECT_EQ(badge.isVisible(), k <= quotient);
        if (k > quotient) continue;
        EXPECT_EQ(badge.caption(), std::to_string(game::runningTotal(divisor, k)));
        const std::optional<game::Rect> place = game::badgePlace(divisor, k);
        ASSERT_TRUE(place);
        EXPECT_EQ(badgeBox(k), QRect(place->left, place->top, place->width, place->height));
        // The disc fills its box but for the corners, the edge and the digits.
        EXPECT_GT(share(shown, badgeBox(k), gold, 12), 0.3);
        // Inside where a square's edge would be, outside the disc.
        const QRect corner(badgeBox(k).topLeft() + QPoint(3, 3), QSize(2, 2));
        EXPECT_LT(share(shown, corner, gold, 12), 0.5) << "a square, not a disc";
    }

    // Round the check's text, within its padding, the patch lies over the fruit: the fruit shows
    // through it faintly, in the window's blue.
    const game::Look& look = game::kLook;
    const QColor blue = qColour(look.softBacking);
    const int pad = static_cast<int>(look.softBackingPad);
    const QRect text(check.left(), check.top(), check.width(), check.height());
    int underPatch = 0;
    for (int y = text.top() - pad + 2; y <= text.bottom() + pad - 2; ++y) {
        for (int x = text.left() - pad + 2; x <= text.right() + pad - 2; ++x) {
            // The padding only, away from its rounded corners: the text's own pixels are its.
            const bool across = x >= text.left() && x <= text.right();
            const bool down = y >= text.top() && y <= text.bottom();
            if (across == down) continue;
            const QColor under = hidden.pixelColor(x, y);
            if (std::abs(under.red() - blue.red()) + std::abs(under.green() - blue.green()) +
                    std::abs(under.blue() - blue.blue()) <
                60) {
                continue;  // the window's blue: a patch of it would not show
            }
            ++underPatch;
            const QColor seen = shown.pixelColor(x, y);
            const auto blend = [&](int fruit, int patch) {
                return (1 - look.softBackingOpacity) * fruit + look.softBackingOpacity * patch;
            };
            EXPECT_NEAR(seen.red(), blend(under.red(), blue.red()), 8) << x << "," << y;
            EXPECT_NEAR(seen.green(), blend(under.green(), blue.green()), 8) << x << "," << y;
            EXPECT_NEAR(seen.blue(), blend(under.blue(), blue.blue()), 8) << x << "," << y;
        }
    }
    EXPECT_GT(underPatch, 30) << "the fruit was not laid across the check";
}

// ---- the glow at the answer ----

// Points along the middle of the glow's line round an oval, one per `step` degrees.
std::vector<QPoint> roundOval(const QRectF& oval, int step = 10) {
    std::vector<QPoint> points;
    for (int degrees = 0; degrees < 360; degrees += step) {
        const double a = degrees * M_PI / 180;
        points.emplace_back(int(std::floor(oval.center().x() + oval.width() / 2 * std::cos(a))),
                            int(std::floor(oval.center().y() + oval.height() / 2 * std::sin(a))));
    }
    return points;
}

// Points along the top of the glow's ring round a digit, which nothing else of the row reaches.
std::vector<QPoint> overDigit(const window::ControlItem& digit) {
    const QRectF text = digit.sceneBoundingRect();
    std::vector<QPoint> points;
    for (int x = int(text.left()) + 2; x < int(text.right()) - 2; x += 2) {
        points.emplace_back(x, int(std::floor(text.top() - 3)));
    }
    return points;
}

// The share of the points that show the glow at its full strength, over whatever lies beneath.
double glowing(const QImage& image, const std::vector<QPoint>& points) {
    const QColor glow = qColour(game::kLook.glow);
    int lit = 0;
    for (const QPoint& point : points) {
        const QColor c = image.pixelColor(point);
        lit += std::abs(c.red() - glow.red()) <= 45 && std::abs(c.green() - glow.green()) <= 45 &&
               std::abs(c.blue() - glow.blue()) <= 45;
    }
    return double(lit) / points.size();
}

struct Moment {
    const char* name;
    int ms;  // after the answer
    bool quotientLit;
    bool remainderLit;
};

void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }

class TheAnswersGlow : public SharingTest, public ::testing::WithParamInterface<Moment> {};

TEST_P(TheAnswersGlow, LightsTheQuotientWithThePlatesThenTheRemainderWithTheFruitLeftOver) {
    ASSERT_GT(playToAnswer(true), 0);
    ASSERT_TRUE(form.celebration().playing());
    celebrationMs = GetParam().ms;
    QTest::qWait(60);  // a frame or more of the celebration's
    ASSERT_TRUE(form.celebration().playing());
    const QImage image = screen();

    struct Part {
        std::string what;
        std::vector<QPoint> points;
        bool lit;
    };
    std::vector<Part> parts = {
        {"the quotient's digit", overDigit(*form.item("Label8")), GetParam().quotientLit},
        {"the remainder's digit", overDigit(*form.item("Label10")), GetParam().remainderLit},
    };
    int plate = 0;
    for (const game::Rect& box : game::filledPlates(game())) {
        parts.push_back({"plate " + std::to_string(++plate),
                         roundOval(QRectF(box.left, box.top, box.width, box.height)),
                         GetParam().quotientLit});
    }
    for (int n : leftOver()) {
        const QPointF middle = form.item("Image" + std::to_string(n))->sceneBoundingRect().center();
        const double r = game::kFruitBodyRadius;
        parts.push_back({"fruit " + std::to_string(n),
                         roundOval(QRectF(middle - QPointF(r, r), QSizeF(2 * r, 2 * r))),
                         GetParam().remainderLit});
    }
    for (const Part& part : parts) {
        // Stars fly over the plates and fruit, and a badge stands on each plate's rim.
        if (part.lit) {
            EXPECT_GT(glowing(image, part.points), 0.6) << part.what << " is not lit";
        } else {
            EXPECT_LT(glowing(image, part.points), 0.15) << part.what << " is lit";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, TheAnswersGlow,
                         ::testing::Values(Moment{"TheQuotientsMoment", 500, true, false},
                                           Moment{"TheRemaindersMoment", 1300, false, true},
                                           Moment{"BeforeEither", 100, false, false},
                                           Moment{"AfterBoth", 1750, false, false}),
                         [](const ::testing::TestParamInfo<Moment>& info) {
                             return info.param.name;
                         });

}  // namespace

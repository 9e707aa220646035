// SPDX-License-Identifier: GPL-3.0-or-later
// The window on the screens children meet it on: a school laptop too small for the designed size,
// a large monitor where the window is maximised, made full-screen or resized, and a high-density
// screen at scale factor 2. Each suite runs on the offscreen screen it is named after (see
// CMakeLists.txt), and on each the game must look whole and play exactly as at 1:1.
#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <cmath>
#include <functional>

#include "pictures.h"
#include "window_play.h"

namespace {

using window::Form1;

class ScreenTest : public PlayTest {
protected:
    ScreenTest(QSize logicalSize, qreal devicePixelRatio)
        : m_logicalSize(logicalSize), m_devicePixelRatio(devicePixelRatio) {}

    void SetUp() override {
        const QScreen& screen = *QGuiApplication::primaryScreen();
        ASSERT_EQ(screen.geometry().size(), m_logicalSize)
            << "this suite is meant for another screen: see window/tests/CMakeLists.txt";
        ASSERT_EQ(screen.devicePixelRatio(), m_devicePixelRatio);
        PlayTest::SetUp();
    }

    // Where the view shows the game, in the window's pixels.
    QRectF shownGame() { return form.viewportTransform().mapRect(form.sceneRect()); }

    // The game fills the window along one side, is centred along the other and is cut nowhere.
    void expectGameFitsEvenly() {
        const QRectF shown = shownGame();
        const QRectF window(form.viewport()->rect());
        EXPECT_TRUE(window.adjusted(-0.5, -0.5, 0.5, 0.5).contains(shown)) << shown.width();
        EXPECT_TRUE(std::abs(shown.width() - window.width()) < 1 ||
                    std::abs(shown.height() - window.height()) < 1);
        EXPECT_NEAR(shown.left(), window.right() - shown.right(), 2);
        EXPECT_NEAR(shown.top(), window.bottom() - shown.bottom(), 2);
        EXPECT_NEAR(shown.width() / shown.height(), 1264.0 / 762.0, 1e-6);
    }

    // The yellow version line at the bottom right is the last thing a window too small would cut.
    bool showsVersionLine(const QImage& shot) {
        const QRect line = form.viewportTransform()
                               .mapRect(QRectF(998, 752, 200, 10))
                               .toAlignedRect()
                               .intersected(shot.rect());
        for (int y = line.top(); y <= line.bottom(); ++y) {
            for (int x = line.left(); x <= line.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                if (c.red() > 200 && c.green() > 200 && c.blue() < 80) return true;
            }
        }
        return false;
    }

    // Starts a problem and checks that the game answers the pointer as it does at 1:1: a fruit
    // dropped near a place snaps into it, one let go elsewhere lands under the pointer (within
    // `pixelsOff` scene pixels where view pixels and scene pixels do not line up), and one let go
    // past the game's edge comes back inside.
    void expectPlaysAsAtTheDesignedSize(int pixelsOff) {
        click("Image73");
        ASSERT_GE(game().Divisor, 4);
        const game::SlotRecord slot = game().PlateSlots[1][1];
        drag(1, QPoint(slot.X + 50, slot.Y - 40 + 40));
        EXPECT_EQ(game().BerryImages[1]->left(), slot.X);
        EXPECT_EQ(game().BerryImages[1]->top(), slot.Y - 40);
        EXPECT_EQ(game().BerryState[1].Locked, 1);

        drag(2, QPoint(600, 150));
        EXPECT_NEAR(game().BerryImages[2]->left(), 600 - 45, pixelsOff);
        EXPECT_NEAR(game().BerryImages[2]->top(), 150 - 45, pixelsOff);

        const int n = fruitClearOfPlacesOnTheWayTo(QPoint(-30, 900));
        drag(n, QPoint(-30, 900));
        EXPECT_EQ(game().BerryImages[n]->left(), 0);
        EXPECT_EQ(game().BerryImages[n]->top(), 762 - 80);
    }

    QImage shot() { return form.grab().toImage().convertToFormat(QImage::Format_RGB32); }

private:
    QSize m_logicalSize;
    qreal m_devicePixelRatio;
};

// --- a 1366 × 768 laptop ------------------------------------------------------------------------

class LaptopScreenTest : public ScreenTest {
protected:
    LaptopScreenTest() : ScreenTest(QSize(1366, 768), 1.0) {}
};

TEST_F(LaptopScreenTest, TheWindowOpensInsideTheAvailableAreaWithTheWholeGameInSight) {
    const QRect available = form.screen()->availableGeometry();
    EXPECT_TRUE(available.contains(form.frameGeometry()));
    // The offscreen platform's frame is 2 pixels thick; a window manager's title bar is thicker,
    // and the window leaves room for a frame as thick as the game was laid out with.
    EXPECT_LE(form.width() + 16, available.width());
    EXPECT_LE(form.height() + 38, available.height());
    EXPECT_NEAR(form.width() / double(form.height()), 1264.0 / 762.0, 0.003);
    expectGameFitsEvenly();
    EXPECT_TRUE(showsVersionLine(shot()));
}

TEST_F(LaptopScreenTest, AProblemIsPlayedToItsAnswerAtTheSmallerSize) {
    expectPlaysAsAtTheDesignedSize(1);
    // The places still catch every fruit, and the whole problem comes out.
    click("Image74");
    const int fruitCount = game().kosuu;
    const int divisor = game().Divisor;
    for (int n = 1; n <= fruitCount / divisor * divisor; ++n) dragOntoOpenPlate(n);
    EXPECT_EQ(game().CurrentPlate, fruitCount / divisor);
    EXPECT_EQ(caption("Label8"), std::to_string(fruitCount / divisor));
}

// --- a 2560 × 1440 monitor ----------------------------------------------------------------------

class LargeScreenTest : public ScreenTest {
protected:
    LargeScreenTest() : ScreenTest(QSize(2560, 1440), 1.0) {}

    struct WindowChange {
        const char* name;
        std::function<void(Form1&)> apply;
    };
    const std::vector<WindowChange> changes = {
        {"maximised", [](Form1& form) { form.showMaximized(); }},
        {"full screen", [](Form1& form) { form.showFullScreen(); }},
        {"resized by hand, taller than wide", [](Form1& form) { form.resize(1500, 1300); }},
    };

    void change(const WindowChange& to) {
        form.showNormal();
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.size() == QSize(1264, 762); }));
        to.apply(form);
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.width() > 1264; })) << to.name;
    }
};

TEST_F(LargeScreenTest, TheWindowOpensAtTheDesignedSizeInTheMiddleAndDrawsTheGameOneToOne) {
    EXPECT_EQ(form.size(), QSize(1264, 762));
    EXPECT_TRUE(form.transform().isIdentity());
    // In the middle, give or take the frame the window keeps free for the window manager.
    const QPoint middle = form.screen()->availableGeometry().center();
    EXPECT_NEAR(form.frameGeometry().center().x(), middle.x(), 20);
    EXPECT_NEAR(form.frameGeometry().center().y(), middle.y(), 20);
}

TEST_F(LargeScreenTest, AWindowMadeLargerScalesTheGameEvenlyWithTheBackgroundAround) {
    for (const WindowChange& to : changes) {
        SCOPED_TRACE(to.name);
        change(to);
        expectGameFitsEvenly();
        EXPECT_GT(form.transform().m11(), 1.1);
        const QImage image = shot();
        const QRectF shown = shownGame();
        // The bands beside (or above and below) the game show the background colour.
        const QPoint band = shown.left() > 4 ? QPoint(int(shown.left()) / 2, image.height() / 2)
                                             : QPoint(image.width() / 2, int(shown.top()) / 2);
        EXPECT_EQ(image.pixelColor(band), Form1::kBackground) << band.x() << "," << band.y();
        EXPECT_TRUE(showsVersionLine(image));
    }
}

TEST_F(LargeScreenTest, AtEveryLargerSizeTheFruitFollowThePointerAsAtOneToOne) {
    for (const WindowChange& to : changes) {
        SCOPED_TRACE(to.name);
        change(to);
        expectPlaysAsAtTheDesignedSize(1);
    }
}

// --- a 3200 × 2000 panel at scale factor 2 ------------------------------------------------------

class DoubleDensityScreenTest : public ScreenTest {
protected:
    DoubleDensityScreenTest() : ScreenTest(QSize(1600, 1000), 2.0) {}
};

TEST_F(DoubleDensityScreenTest, TheWindowKeepsTheGameGeometryOfTheDesignedSize) {
    EXPECT_EQ(form.size(), QSize(1264, 762));
    EXPECT_TRUE(form.transform().isIdentity());
    expectPlaysAsAtTheDesignedSize(0);
}

TEST_F(DoubleDensityScreenTest, AFruitIsDrawnFromTheTwiceAsLargePicture) {
    const auto& fruit = static_cast<const window::PictureItem&>(*form.item("Image1"));
    EXPECT_EQ(fruit.picture().size(), QSize(160, 160));
    EXPECT_EQ(fruit.picture().devicePixelRatio(), 2.0);

    // Put one apple where nothing else stands and compare what the screen shows, pixel for
    // pixel, with the large picture over the background.
    click("Image72");
    drag(1, QPoint(1150, 500));
    const window::ControlItem& apple = *form.item("Image1");
    ASSERT_EQ(apple.left(), 1150 - 45);
    const QImage image = shot();
    ASSERT_EQ(image.size(), QSize(2 * 1264, 2 * 762));
    QImage expected(160, 160, QImage::Format_RGB32);
    expected.fill(Form1::kBackground);
    QImage large = window::picture("apple", 2.0).toImage();
    large.setDevicePixelRatio(1.0);
    QPainter(&expected).drawImage(0, 0, large);
    int unlike = 0;
    for (int y = 0; y < 160; ++y) {
        for (int x = 0; x < 160; ++x) {
            const QColor a = image.pixelColor(2 * apple.left() + x, 2 * apple.top() + y);
            const QColor b = expected.pixelColor(x, y);
            if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                    std::abs(a.blue() - b.blue()) >
                12) {
                ++unlike;
            }
        }
    }
    EXPECT_LE(unlike, 160 * 160 / 200);
}

// --- an ordinary screen, a panel of ratio 2 beside it and a laptop below -------------------------

class TwoScreensTest : public ScreenTest {
protected:
    TwoScreensTest() : ScreenTest(QSize(1600, 1000), 1.0) {}

    // The platform makes the screen whose name sorts first the primary one: "ordinary".
    static QScreen* screenNamed(const char* name) {
        for (QScreen* screen : QGuiApplication::screens()) {
            if (screen->name() == QLatin1String(name)) return screen;
        }
        ADD_FAILURE() << "no screen " << name << ": see window/tests/screens/two.json";
        return QGuiApplication::primaryScreen();
    }

    // The ratio and size of the picture the item drew at its last paint.
    static std::pair<qreal, QSize> drawn(const window::ControlItem* item) {
        const auto& picture = static_cast<const window::PictureItem&>(*item).picture();
        return {picture.devicePixelRatio(), picture.size()};
    }
};

TEST_F(TwoScreensTest, AWindowMovedToAScreenOfRatioTwoDrawsTheTwiceAsLargePictures) {
    QScreen* dense = screenNamed("panel");
    ASSERT_EQ(dense->devicePixelRatio(), 2.0);
    form.grab();
    EXPECT_EQ(drawn(form.item("Image72")), std::make_pair(1.0, QSize(73, 73)));
    EXPECT_EQ(drawn(form.item("Image67")), std::make_pair(1.0, QSize(80, 80)));

    form.windowHandle()->setScreen(dense);
    form.move(dense->geometry().topLeft() + QPoint(50, 50));
    QCoreApplication::processEvents();
    ASSERT_EQ(form.screen(), dense);
    const QImage image = shot();
    EXPECT_EQ(image.size(), QSize(2 * 1264, 2 * 762));
    EXPECT_EQ(drawn(form.item("Image72")), std::make_pair(2.0, QSize(146, 146)));
    EXPECT_EQ(drawn(form.item("Image67")), std::make_pair(2.0, QSize(160, 160)));

    // And back: the ordinary screen gets the ordinary pictures again.
    form.windowHandle()->setScreen(QGuiApplication::primaryScreen());
    form.move(QPoint(50, 50));
    QCoreApplication::processEvents();
    form.grab();
    EXPECT_EQ(drawn(form.item("Image67")), std::make_pair(1.0, QSize(80, 80)));
}

TEST_F(TwoScreensTest, AWindowOpenedWithThePointerOnTheLaptopIsSizedForTheLaptop) {
    QScreen* laptop = screenNamed("small");
    // The child started the program from the laptop's screen.
    QCursor::setPos(laptop->geometry().center());
    ASSERT_EQ(QGuiApplication::screenAt(QCursor::pos()), laptop);
    game::ClockRandom draws{[] { return 1u; }};
    Form1 other(draws);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    EXPECT_TRUE(laptop->availableGeometry().contains(other.frameGeometry()))
        << qPrintable(other.screen()->name()) << " " << other.frameGeometry().x() << ","
        << other.frameGeometry().y() << " " << other.frameGeometry().width() << "×"
        << other.frameGeometry().height();
    EXPECT_LT(other.width(), 1264);
    EXPECT_NEAR(other.width() / double(other.height()), 1264.0 / 762.0, 0.01);
}

}  // namespace

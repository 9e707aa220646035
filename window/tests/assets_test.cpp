// The pictures compiled into the program: their sizes and channels, and the plates' oval places
// where the game snaps fruit.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <optional>

#include "form.h"
#include "pictures.h"
#include "plate_layout.h"

namespace {

QImage load(const std::string& name) {
    return QImage(QStringLiteral(":/pictures/%1.png").arg(QString::fromStdString(name)));
}

TEST(AssetsTest, EveryPictureHasItsSizeAndChannelsAndATwiceAsLargeRendering) {
    for (const game::PictureSpec& row : game::pictures()) {
        SCOPED_TRACE(row.name);
        const QImage image = load(row.name);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(row.width, row.height));
        EXPECT_EQ(image.hasAlphaChannel(), row.alpha);
        const QImage large = load(row.name + "@2x");
        ASSERT_FALSE(large.isNull());
        EXPECT_EQ(large.size(), QSize(2 * row.width, 2 * row.height));
    }
}

// The window reads its pictures without Qt's PNG reader; it must see what that reader sees.
TEST(AssetsTest, TheWindowReadsEveryPictureAsQtDecodesIt) {
    for (const game::PictureSpec& listed : game::pictures()) {
        for (const qreal ratio : {1.0, 2.0}) {
            const std::string file = ratio > 1.0 ? listed.name + "@2x" : listed.name;
            SCOPED_TRACE(file);
            const QPixmap read = window::picture(QString::fromStdString(listed.name), ratio);
            const QPixmap decoded(
                QStringLiteral(":/pictures/%1.png").arg(QString::fromStdString(file)));
            ASSERT_FALSE(read.isNull());
            EXPECT_EQ(read.devicePixelRatio(), ratio);
            EXPECT_EQ(read.hasAlphaChannel(), decoded.hasAlphaChannel());
            EXPECT_EQ(read.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                      decoded.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
    }
}

TEST(AssetsTest, TheBlankFaceIsFullyOpaqueAndTheFruitAreNot) {
    const QImage blank = load("blank").convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < blank.height(); ++y) {
        for (int x = 0; x < blank.width(); ++x) ASSERT_EQ(qAlpha(blank.pixel(x, y)), 255);
    }
    // The fruit stand on the background with their corners clear.
    for (const char* fruit : {"strawberry", "pastry", "apple", "doughnut", "persimmon", "riceball",
                              "parfait", "sandwich"}) {
        EXPECT_EQ(qAlpha(load(fruit).pixel(0, 0)), 0) << fruit;
    }
}

TEST(AssetsTest, TheIconComesInEverySize) {
    for (int size : {16, 24, 32, 48, 64, 128}) {
        const QImage icon(QStringLiteral(":/icons/tart-%1.png").arg(size));
        ASSERT_FALSE(icon.isNull()) << size;
        EXPECT_EQ(icon.size(), QSize(size, size));
        EXPECT_TRUE(icon.hasAlphaChannel());
    }
}

// The plate as the window shows it: stretched to the plate's size.
class PlatePlaces {
public:
    explicit PlatePlaces(const game::PlateGroup& group)
        : m_image(load("plate" + std::to_string(group.divisor))
                      .scaled(group.width, group.height, Qt::IgnoreAspectRatio,
                              Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_ARGB32)) {}

    bool lightBlue(int x, int y) const {
        if (!m_image.rect().contains(x, y)) return false;
        const QRgb p = m_image.pixel(x, y);
        return qAlpha(p) > 100 && qBlue(p) > 200 && qRed(p) < 200 && qGreen(p) > 160;
    }

    // The first outline pixel met going right along row y from x0 to x1.
    std::optional<int> leftEdge(int y, int x0, int x1) const {
        for (int x = x0; x <= x1; ++x) {
            if (lightBlue(x, y)) return x;
        }
        return std::nullopt;
    }
    std::optional<int> topEdge(int x, int y0, int y1) const {
        for (int y = y0; y <= y1; ++y) {
            if (lightBlue(x, y)) return y;
        }
        return std::nullopt;
    }

private:
    QImage m_image;
};

TEST(AssetsTest, EveryPlateDrawsItsPlacesWhereTheSlotOffsetsPoint) {
    constexpr int kSearch = 6;
    for (const game::PlateGroup& group : game::PlateLayout) {
        const PlatePlaces plate(group);
        for (int k = 0; k < group.divisor; ++k) {
            const game::Offset slot = group.slotOffsets[k];
            SCOPED_TRACE("÷" + std::to_string(group.divisor) + " slot " + std::to_string(k + 1));
            const int middleY = slot.y + game::kPlaceHeight / 2;
            const int middleX = slot.x + game::kPlaceWidth / 2;
            const auto left = plate.leftEdge(middleY, slot.x - kSearch, slot.x + kSearch);
            const auto top = plate.topEdge(middleX, slot.y - kSearch, slot.y + kSearch);
            ASSERT_TRUE(left.has_value());
            ASSERT_TRUE(top.has_value());
            EXPECT_LE(std::abs(*left - slot.x), 2);
            EXPECT_LE(std::abs(*top - slot.y), 2);
        }
    }
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures compiled into the program: their sizes and channels, their pixels against the
// rendered PNGs they come from, the form they are kept in, and the plates' oval places where the
// game snaps fruit.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QtEndian>
#include <cstring>
#include <optional>
#include <vector>

#include "form.h"
#include "picture_pixels.h"
#include "pictures.h"
#include "plate_layout.h"

namespace {

QImage load(const std::string& name) {
    return window::compiledInImage(
        QStringLiteral(":/pictures/%1.pixels").arg(QString::fromStdString(name)));
}

TEST(AssetsTest, EveryPictureHasItsSizeAndChannelsAndATwiceAsLargeRendering) {
    for (const game::PictureRow& row : game::pictures()) {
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

// The rendered PNG as Qt's own reader decodes it, in the channels the picture table gives it.
QImage rendered(const QString& file, bool alpha) {
    const QImage decoded(file);
    EXPECT_FALSE(decoded.isNull()) << file.toStdString();
    return decoded.convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied
                                         : QImage::Format_RGB32);
}

QImage comparable(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The window draws what the renderer drew: every picture and its @2x rendering as the window reads
// it, pixel for pixel against the PNG it was made from. A reader that refused a picture would give
// a null picture here, and nothing stands in for it.
TEST(AssetsTest, TheWindowReadsEveryPictureAsItWasRendered) {
    for (const game::PictureRow& listed : game::pictures()) {
        for (const qreal ratio : {1.0, 2.0}) {
            const std::string file = ratio > 1.0 ? listed.name + "@2x" : listed.name;
            SCOPED_TRACE(file);
            const QPixmap read = window::picture(QString::fromStdString(listed.name), ratio);
            ASSERT_FALSE(read.isNull());
            EXPECT_EQ(read.devicePixelRatio(), ratio);
            EXPECT_EQ(read.hasAlphaChannel(), listed.alpha);
            const QImage source = rendered(
                QStringLiteral(POTERIN_PICTURE_DIR "/%1.png").arg(QString::fromStdString(file)),
                listed.alpha);
            EXPECT_EQ(comparable(read.toImage()), comparable(source));
        }
    }
}

// A face with words has a rendering of its own in every language with a translation, read as it was
// rendered, and its words stand clear of the face's edges: none is cut off or runs into the
// shadow, however long the language's words are.
TEST(AssetsTest, EveryFaceWithWordsIsRenderedInEveryLanguageWithItsWordsClearOfTheEdges) {
    // The words' blue, also where it is smoothed into the white; the face and its shadow are grey.
    const auto blue = [](QColor c) { return c.blue() - c.red() > 24; };
    for (const game::PictureRow& listed : game::pictures()) {
        if (listed.words.empty()) continue;
        for (const QString& language : {QString(), QStringLiteral("en")}) {
            SCOPED_TRACE(listed.name + " " + language.toStdString());
            const QString folder = language.isEmpty() ? QString() : language + QLatin1Char('/');
            const QString name = folder + QString::fromStdString(listed.name);
            window::setPictureLanguage(language);
            const QPixmap read = window::picture(QString::fromStdString(listed.name));
            window::setPictureLanguage({});
            const QImage image = comparable(read.toImage());
            ASSERT_EQ(image.size(), QSize(listed.width, listed.height));
            EXPECT_EQ(image,
                      comparable(rendered(QStringLiteral(POTERIN_PICTURE_DIR "/%1.png").arg(name),
                                          listed.alpha)));
            EXPECT_FALSE(load(name.toStdString() + "@2x").isNull());
            int inside = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (!blue(image.pixelColor(x, y))) continue;
                    // Two pixels of white on the left, and the three of the shadow on the right
                    // with one of white before them.
                    EXPECT_TRUE(x >= 2 && x < listed.width - 4) << "a word touches x = " << x;
                    ++inside;
                }
            }
            EXPECT_GT(inside, 40) << "no words are drawn";
        }
    }
}

// The window manager gets every size of the tart as it was rendered, and as it is installed.
// The desktop's sizes of the icon, as the icon's table gives them.
std::vector<int> desktopIconSizes() {
    std::vector<int> sizes;
    for (const game::AppIconRow& row : game::appIcons()) {
        if (row.desktop) sizes.push_back(row.size);
    }
    return sizes;
}

TEST(AssetsTest, TheIconIsReadInEverySizeAsItWasRendered) {
    const QIcon icon = window::applicationIcon();
    const std::vector<int> sizes = desktopIconSizes();
    ASSERT_FALSE(sizes.empty());
    for (int size : sizes) {
        SCOPED_TRACE(size);
        const QPixmap read = icon.pixmap(size);
        ASSERT_FALSE(read.isNull());
        EXPECT_EQ(read.size(), QSize(size, size));
        const QImage source =
            rendered(QStringLiteral(POTERIN_ICON_DIR "/tart-%1.png").arg(size), true);
        EXPECT_EQ(comparable(read.toImage()), comparable(source));
    }
}

// The point of the form: the pixels are drawn from where they lie in the program, so opening the
// window neither decodes them nor touches fresh memory for them. A copy made on the way (by a
// conversion, or by the device pixel ratio given to a shared picture) would show here.
TEST(AssetsTest, EveryPictureIsDrawnFromWhereItLiesInTheProgram) {
    for (const game::PictureRow& listed : game::pictures()) {
        for (const qreal ratio : {1.0, 2.0}) {
            const std::string file = ratio > 1.0 ? listed.name + "@2x" : listed.name;
            SCOPED_TRACE(file);
            const QResource stored(
                QStringLiteral(":/pictures/%1.pixels").arg(QString::fromStdString(file)));
            ASSERT_TRUE(stored.isValid());
            const QImage drawn =
                window::picture(QString::fromStdString(listed.name), ratio).toImage();
            EXPECT_EQ(drawn.constBits(), stored.data() + sizeof(assets::PictureHeader));
        }
    }
}

// One picture's bytes in the program's form, 2 × 1 pixels, spoilt by each case in turn.
struct DamagedPicture {
    const char* name;
    void (*spoil)(QByteArray& bytes);
};

assets::PictureHeader headerOf(const QByteArray& bytes) {
    assets::PictureHeader header{};
    std::memcpy(&header, bytes.constData(), sizeof header);
    return header;
}

void setHeader(QByteArray& bytes, const assets::PictureHeader& header) {
    std::memcpy(bytes.data(), &header, sizeof header);
}

// Bytes that start on a 4-byte boundary wherever the test's own buffer starts: the reader must
// judge the picture, not the luck of its buffer.
class PictureBytes {
public:
    explicit PictureBytes(const QByteArray& bytes, qsizetype offset = 0)
        : m_buffer(bytes.size() + 8, '\0') {
        const auto address = reinterpret_cast<quintptr>(m_buffer.data());
        m_start = (4 - address % 4) % 4 + offset;
        std::memcpy(m_buffer.data() + m_start, bytes.constData(), bytes.size());
        m_size = bytes.size();
    }
    QByteArrayView view() const { return QByteArrayView(m_buffer.constData() + m_start, m_size); }

private:
    QByteArray m_buffer;
    qsizetype m_start = 0;
    qsizetype m_size = 0;
};

QByteArray twoPixels() {
    QByteArray bytes(sizeof(assets::PictureHeader) + 8, '\0');
    setHeader(bytes, {assets::kPictureMagic, 2, 1, QImage::Format_ARGB32_Premultiplied});
    const quint32 pixels[] = {0xff112233u, 0x80402010u};
    std::memcpy(bytes.data() + sizeof(assets::PictureHeader), pixels, sizeof pixels);
    return bytes;
}

TEST(AssetsTest, APictureInTheProgramsFormIsReadPixelForPixel) {
    const PictureBytes bytes(twoPixels());
    const QImage image = window::picturePixels(bytes.view());
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(2, 1));
    EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(image.pixel(0, 0), 0xff112233u);
    EXPECT_EQ(qAlpha(image.pixel(1, 0)), 0x80);
}

TEST(AssetsTest, ADamagedPictureIsRefusedAndNotReadPastItsEnd) {
    const DamagedPicture cases[] = {
        {"no bytes at all", [](QByteArray& b) { b.clear(); }},
        {"a header cut short", [](QByteArray& b) { b.truncate(10); }},
        {"the last pixel cut short", [](QByteArray& b) { b.chop(1); }},
        {"a byte too many", [](QByteArray& b) { b.append('\0'); }},
        {"rows longer than the pixels",
         [](QByteArray& b) {
             auto h = headerOf(b);
             h.width = 3;
             setHeader(b, h);
         }},
        {"more rows than the pixels",
         [](QByteArray& b) {
             auto h = headerOf(b);
             h.height = 2;
             setHeader(b, h);
         }},
        {"no width",
         [](QByteArray& b) {
             auto h = headerOf(b);
             h.width = 0;
             setHeader(b, h);
         }},
        {"the other byte order",
         [](QByteArray& b) {
             auto h = headerOf(b);
             h.magic = qbswap(h.magic);
             setHeader(b, h);
         }},
        {"a PNG", [](QByteArray& b) { b.replace(0, 8, "\x89PNG\r\n\x1a\n"); }},
        {"pixels in a format the window does not draw from",
         [](QByteArray& b) {
             auto h = headerOf(b);
             h.format = QImage::Format_RGB888;
             setHeader(b, h);
         }},
    };
    for (const DamagedPicture& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        QByteArray bytes = twoPixels();
        damaged.spoil(bytes);
        EXPECT_TRUE(window::picturePixels(PictureBytes(bytes).view()).isNull());
    }
    // Qt reads 32-bit pixels a whole pixel at a time.
    EXPECT_TRUE(window::picturePixels(PictureBytes(twoPixels(), 1).view()).isNull());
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
    for (int size : desktopIconSizes()) {
        const QImage icon =
            window::compiledInImage(QStringLiteral(":/icons/tart-%1.pixels").arg(size));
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

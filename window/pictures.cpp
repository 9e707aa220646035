#include "pictures.h"

#include <QColor>
#include <QFontDatabase>
#include <QImage>
#include <QPixmapCache>
#include <QResource>
#include <cstring>

namespace window {

namespace {

quint32 bigEndian(const uchar* bytes) {
    return quint32(bytes[0]) << 24 | quint32(bytes[1]) << 16 | quint32(bytes[2]) << 8 | bytes[3];
}

// The pictures as png_channels writes them: rows unfiltered, pixels in stored deflate blocks, so
// that reading one back is a copy. Qt's own reader first loads every image plugin installed (GIF,
// ICO, JPEG, SVG, with their libraries) to ask whether one would rather read a PNG, which cost the
// first frame more than decoding all its pictures. A null image for any other PNG.
QImage storedPng(const QByteArray& file) {
    const auto* at = reinterpret_cast<const uchar*>(file.constData());
    const uchar* const end = at + file.size();
    if (file.size() < 8 || std::memcmp(at, "\x89PNG\r\n\x1a\n", 8) != 0) return {};
    at += 8;
    quint32 width = 0, height = 0, channels = 0;
    QByteArray deflated;
    while (end - at >= 12) {
        const quint32 length = bigEndian(at);
        const uchar* data = at + 8;
        if (length > quint32(end - data) - 4) return {};
        if (std::memcmp(at + 4, "IHDR", 4) == 0) {
            // 8 bits, truecolour with or without alpha, deflate, no filtering, no interlace.
            if (length != 13 || data[8] != 8 || (data[9] != 2 && data[9] != 6) || data[10] != 0 ||
                data[11] != 0 || data[12] != 0) {
                return {};
            }
            width = bigEndian(data);
            height = bigEndian(data + 4);
            channels = data[9] == 6 ? 4 : 3;
        } else if (std::memcmp(at + 4, "IDAT", 4) == 0) {
            // png_channels writes one IDAT chunk: it is read where it lies.
            const auto* bytes = reinterpret_cast<const char*>(data);
            if (deflated.isEmpty()) {
                deflated = QByteArray::fromRawData(bytes, length);
            } else {
                deflated.append(bytes, length);
            }
        }
        at = data + length + 4;
    }
    if (width == 0 || height == 0 || width > 4096 || height > 4096) return {};

    // A zlib header, then stored blocks only: each a header byte, its length and the length's
    // complement, then the bytes themselves. A picture of one block is read where it lies.
    const quint32 stride = 1 + width * channels;
    const auto* in = reinterpret_cast<const uchar*>(deflated.constData());
    const uchar* const inEnd = in + deflated.size();
    if (inEnd - in < 2 || (in[0] & 0x0f) != 8 || (in[1] & 0x20) != 0) return {};
    in += 2;
    QByteArray rows;
    for (bool last = false; !last;) {
        if (inEnd - in < 5 || (in[0] & 0x06) != 0) return {};
        last = in[0] & 1;
        const quint32 length = in[1] | quint32(in[2]) << 8;
        if ((length ^ (in[3] | quint32(in[4]) << 8)) != 0xffff || length > quint32(inEnd - in) - 5)
            return {};
        const auto* block = reinterpret_cast<const char*>(in + 5);
        if (rows.isEmpty() && last) {
            rows = QByteArray::fromRawData(block, length);
        } else {
            rows.append(block, length);
        }
        in += 5 + length;
    }
    if (quint32(rows.size()) != stride * height) return {};

    QImage image(int(width), int(height),
                 channels == 4 ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    for (quint32 y = 0; y < height; ++y) {
        const char* row = rows.constData() + y * stride;
        if (row[0] != 0) return {};
        std::memcpy(image.scanLine(int(y)), row + 1, stride - 1);
    }
    return image;
}

// Read once and shared while the cache keeps it: the nine plates of a divisor show one picture.
QPixmap compiledIn(const QString& file, qreal devicePixelRatio = 1.0) {
    QPixmap read;
    if (QPixmapCache::find(file, &read)) return read;
    QImage image = storedPng(QResource(file).uncompressedData());
    read = image.isNull() ? QPixmap(file) : QPixmap::fromImage(std::move(image));
    read.setDevicePixelRatio(devicePixelRatio);
    QPixmapCache::insert(file, read);
    return read;
}

}  // namespace

QPixmap picture(const QString& name, qreal devicePixelRatio) {
    // Qt does not look for the @2x file by itself here. Read from it, the picture carries a ratio
    // of 2 and is drawn at its logical size, one picture pixel to one screen pixel.
    const bool large = devicePixelRatio > 1.0;
    const QString file =
        QStringLiteral(":/pictures/%1.png").arg(large ? name + QStringLiteral("@2x") : name);
    return compiledIn(file, large ? 2.0 : 1.0);
}

namespace {

// The window's faces where the system has them, then a Japanese Gothic face at the same pixel
// heights. They are named in the family list: the per-glyph fallback alone would draw the digits
// in another face than the kana.
QStringList withJapaneseGothic(QStringList families) {
    families << QStringLiteral("IPAGothic") << QStringLiteral("IPAPGothic")
             << QStringLiteral("Noto Sans CJK JP");
    // Only the first of them that the system has. Each name it lacks, and each name after the
    // first, sends every size of the font through fontconfig's whole fallback sort as the window
    // opens, which cost more than all the pictures. The first installed face is the one drawn
    // either way; a character it lacks still comes from the system's fallback.
    const QStringList system = QFontDatabase::families();
    for (const QString& family : families) {
        if (system.contains(family, Qt::CaseInsensitive)) return {family};
    }
    return families;
}

const QStringList& gothic() {
    static const QStringList families =
        withJapaneseGothic({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic")});
    return families;
}

const QStringList& tahoma() {
    // Tahoma is proportional: so is its stand-in, which keeps "あまり" clear of the remainder
    // that stands 80 pixels to its right (the fixed-width Gothic runs into it).
    static const QStringList families =
        withJapaneseGothic({QStringLiteral("Tahoma"), QStringLiteral("IPAPGothic")});
    return families;
}

QFont face(const QStringList& families, int pixelHeight, bool bold = false) {
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace

QFont fontFor(game::FontRole role) {
    switch (role) {
        case game::FontRole::Answer:
            return face(tahoma(), 29);
        case game::FontRole::Caption:
            return face(gothic(), 16);
        case game::FontRole::Version:
            return face(gothic(), 11);
        case game::FontRole::Window:
            break;
    }
    return face(gothic(), 12);
}

QColor colourFor(game::FontRole role) {
    switch (role) {
        case game::FontRole::Answer:
        case game::FontRole::Caption:
            return QColor(255, 255, 255);
        case game::FontRole::Version:
            return QColor(255, 255, 0);
        case game::FontRole::Window:
            break;
    }
    return QColor(0, 0, 128);
}

QIcon applicationIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128}) {
        icon.addPixmap(compiledIn(QStringLiteral(":/icons/tart-%1.png").arg(size)));
    }
    return icon;
}

}  // namespace window

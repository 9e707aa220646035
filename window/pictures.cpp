// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures.h"

#include <QColor>
#include <QFontDatabase>
#include <QImage>
#include <QPixmapCache>
#include <QResource>
#include <cstring>

#include "answer_row.h"
#include "picture_pixels.h"

namespace window {

namespace {

// Read once and shared while the cache keeps it: the nine plates of a divisor show one picture.
QPixmap compiledIn(const QString& path, qreal devicePixelRatio = 1.0) {
    QPixmap read;
    if (QPixmapCache::find(path, &read)) return read;
    QImage image = compiledInImage(path);
    if (image.isNull()) {
        qWarning("The picture %s is missing or damaged", qUtf8Printable(path));
        return read;
    }
    // Set on the image while it is the only one that holds the pixels: set on the pixmap, the
    // ratio would be given to a copy.
    image.setDevicePixelRatio(devicePixelRatio);
    // Qt would otherwise read through every pixel of a picture with alpha to see whether it is
    // opaque after all, and take the alpha from the one that is (the blank face, which the picture
    // table gives alpha).
    read = QPixmap::fromImage(std::move(image), Qt::NoOpaqueDetection);
    QPixmapCache::insert(path, read);
    return read;
}

}  // namespace

QImage picturePixels(QByteArrayView bytes) {
    assets::PictureHeader header{};
    if (bytes.size() < qsizetype(sizeof header)) return {};
    std::memcpy(&header, bytes.data(), sizeof header);
    const bool drawable = header.format == QImage::Format_ARGB32_Premultiplied ||
                          header.format == QImage::Format_RGB32;
    if (header.magic != assets::kPictureMagic || !drawable || header.width == 0 ||
        header.height == 0 || header.width > 4096 || header.height > 4096) {
        return {};
    }
    const qsizetype bytesPerLine = qsizetype(header.width) * 4;
    if (bytes.size() - qsizetype(sizeof header) != bytesPerLine * header.height) return {};
    const auto* pixels = reinterpret_cast<const uchar*>(bytes.data()) + sizeof header;
    if (reinterpret_cast<quintptr>(pixels) % alignof(quint32) != 0) return {};
    // The constructor for constant pixels: Qt reads them where they lie, and copies them first
    // if anything should ever write to the picture.
    return QImage(pixels, int(header.width), int(header.height), bytesPerLine,
                  QImage::Format(header.format));
}

QImage compiledInImage(const QString& path) {
    const QResource resource(path);
    // A compressed resource would have to be inflated into fresh memory first (pictures.cmake
    // stores them as they are).
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) {
        return {};
    }
    return picturePixels(QByteArrayView(resource.data(), resource.size()));
}

namespace {

QString pictureLanguage;

}  // namespace

void setPictureLanguage(const QString& language) { pictureLanguage = language; }

QPixmap picture(const QString& name, qreal devicePixelRatio) {
    // Qt does not look for the @2x file by itself here. Read from it, the picture carries a ratio
    // of 2 and is drawn at its logical size, one picture pixel to one screen pixel.
    const bool large = devicePixelRatio > 1.0;
    const QString file = (large ? name + QStringLiteral("@2x") : name) + QStringLiteral(".pixels");
    // A picture with words has a rendering of its own in each language (:/pictures/en/…).
    if (!pictureLanguage.isEmpty()) {
        const QString translated = QStringLiteral(":/pictures/%1/%2").arg(pictureLanguage, file);
        if (QResource(translated).isValid()) return compiledIn(translated, large ? 2.0 : 1.0);
    }
    return compiledIn(QStringLiteral(":/pictures/") + file, large ? 2.0 : 1.0);
}

namespace {

QStringList installedFirst(const std::vector<std::string>& families) {
    // Only the first of them that the system has. Each name it lacks, and each name after the
    // first, sends every size of the font through fontconfig's whole fallback sort as the window
    // opens, which cost more than all the pictures. The first installed face is the one drawn
    // either way; a character it lacks still comes from the system's fallback.
    const QStringList system = QFontDatabase::families();
    QStringList all;
    for (const std::string& family : families) {
        const QString name = QString::fromStdString(family);
        if (system.contains(name, Qt::CaseInsensitive)) return {name};
        all << name;
    }
    return all;
}

}  // namespace

QFont fontFor(game::FontRole role) {
    const game::TextStyle& style = game::textStyle(role);
    // A language whose letters want a face of their own (Chinese, Korean) names it first where
    // words are drawn, else right after the Japanese face.
    const std::string_view own = game::languageFace(pictureLanguage.toStdString());
    const QString face = QString::fromUtf8(own.data(), qsizetype(own.size()));
    const bool first = !own.empty() && game::takesLanguageFace(role);
    std::vector<std::string> families = style.families;
    if (first) families.insert(families.begin(), std::string(own));
    QStringList faces = installedFirst(families);
    if (!own.empty() && !first) faces << face;
    QFont font;
    font.setFamilies(faces);
    font.setPixelSize(style.pixelSize);
    font.setStyleHint(QFont::SansSerif);
    font.setFixedPitch(!style.proportional);
    return font;
}

QColor colourFor(game::FontRole role) { return colour(game::textStyle(role).colour); }

QColor colour(game::Colour colour) { return QColor(colour.red, colour.green, colour.blue); }

QIcon applicationIcon() {
    QIcon icon;
    for (const game::AppIconRow& row : game::appIcons()) {
        if (row.desktop) {
            icon.addPixmap(compiledIn(QStringLiteral(":/icons/tart-%1.pixels").arg(row.size)));
        }
    }
    return icon;
}

}  // namespace window

#include "pictures.h"

#include <QColor>
#include <QFontDatabase>

namespace window {

QPixmap picture(const QString& name, qreal devicePixelRatio) {
    // Qt does not look for the @2x file by itself here. Loaded by that name, the picture carries
    // a ratio of 2 and is drawn at its logical size, one picture pixel to one screen pixel.
    const QString file = devicePixelRatio > 1.0 ? name + QStringLiteral("@2x") : name;
    return QPixmap(QStringLiteral(":/pictures/%1.png").arg(file));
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
    static const QStringList families = withJapaneseGothic({QStringLiteral("Tahoma")});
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
        icon.addFile(QStringLiteral(":/icons/tart-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace window

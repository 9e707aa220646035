// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a button face with words as SVG: the template with the picture's words from the picture
// table (game/form.cpp), in Japanese or, given a compiled translation, in its language, at the
// largest size up to the Japanese one that fits the face. The words are looked up exactly as the
// window looks up its captions, so the .ts file stays the one place the English is written.
//
// Usage: face_svg TEMPLATE PICTURE OUTPUT.svg [TRANSLATION.qm]
#include <QFile>
#include <QString>
#include <QTranslator>
#include <algorithm>
#include <cstdio>

#include "answer_row.h"
#include "form.h"
#include "text.h"

namespace {

// The faces are drawn in IPA Gothic, or for Chinese and Korean in Noto CJK, whose every character
// is one column wide or two: a Latin letter half an em, a kana, hanzi or hangul a whole one.
int columns(const QString& words) {
    int count = 0;
    for (const char32_t c : words.toUcs4()) count += c < 0x2000 ? 1 : 2;
    return count;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 4 || argc > 5) {
        std::fprintf(stderr, "usage: face_svg TEMPLATE PICTURE OUTPUT.svg [TRANSLATION.qm]\n");
        return 2;
    }
    const auto& list = game::pictures();
    const auto row = std::find_if(list.begin(), list.end(), [&](const game::PictureRow& p) {
        return p.name == argv[2] && !p.words.empty();
    });
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (row == list.end() || !file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "face_svg: no picture with words called %s, or no template %s\n",
                     argv[2], argv[1]);
        return 1;
    }
    QString words = QString::fromStdString(row->words);
    QString face = QStringLiteral("IPAGothic");
    if (argc == 5) {
        QTranslator translator;
        if (!translator.load(QString::fromLocal8Bit(argv[4]))) {
            std::fprintf(stderr, "face_svg: cannot read %s\n", argv[4]);
            return 1;
        }
        words = translator.translate(game::kTextContext, row->words.c_str());
        // The translation names its language as the game does, "_" for "-": zh_Hans.
        const std::string language = translator.language().replace(u'_', u'-').toStdString();
        const std::string_view own = game::languageFace(language);
        if (!own.empty()) face = QString::fromUtf8(own.data(), qsizetype(own.size()));
        if (words.isEmpty()) {
            std::fprintf(stderr, "face_svg: %s has no translation of %s\n", argv[4],
                         row->words.c_str());
            return 1;
        }
    }
    // The Japanese words are drawn at 17 pixels, as they always were; longer words shrink to fit
    // the 62 pixels left of the shadow with a margin, and no further than a child still reads.
    constexpr int kJapaneseSize = 17;
    constexpr int kRoom = 62;
    constexpr int kSmallest = 12;
    const int size = std::min(kJapaneseSize, 2 * kRoom / columns(words));
    if (size < kSmallest) {
        std::fprintf(stderr, "face_svg: \"%s\" is too long for the %s face\n",
                     qUtf8Printable(words), argv[2]);
        return 1;
    }
    QString svg = QString::fromUtf8(file.readAll());
    svg.replace(QStringLiteral("@SIZE@"), QString::number(size));
    svg.replace(QStringLiteral("@WORDS@"), words.toHtmlEscaped());
    svg.replace(QStringLiteral("@FACE@"), face);
    QFile output(QString::fromLocal8Bit(argv[3]));
    if (!output.open(QIODevice::WriteOnly) || output.write(svg.toUtf8()) < 0) {
        std::fprintf(stderr, "face_svg: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "pictures.h"

namespace window {

namespace {

// Where the build puts the compiled translations: :/i18n/poterin_en.qm.
const QString kTranslations = QStringLiteral(":/i18n");
// The language the game is written in, as the build knows it (translations/languages.cmake).
const QString kSource = QStringLiteral(POTERIN_SOURCE_LANGUAGE);

QString spoken = kSource;

QTranslator& gameTranslator() {
    static QTranslator translator;
    return translator;
}

QTranslator& qtTranslator() {
    static QTranslator translator;
    return translator;
}

}  // namespace

QStringList languages() {
    QStringList list{kSource};
    const QStringList files =
        QDir(kTranslations).entryList({QStringLiteral("poterin_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        list << file.mid(QStringLiteral("poterin_").size()).chopped(QStringLiteral(".qm").size());
    }
    return list;
}

std::optional<QString> languageNamed(QString tag, const QStringList& known) {
    tag.replace(QLatin1Char('_'), QLatin1Char('-'));
    for (const QString& language : known) {
        if (language.compare(tag, Qt::CaseInsensitive) == 0) return language;
    }
    const QString first = tag.section(QLatin1Char('-'), 0, 0).toLower();
    std::optional<QString> named;
    for (const QString& language : known) {
        if (language.section(QLatin1Char('-'), 0, 0).toLower() != first) continue;
        if (named) return std::nullopt;  // two languages of one family: the tag chooses neither
        named = language;
    }
    return named;
}

std::optional<QString> chooseLanguage(const QStringList& uiLanguages,
                                      const std::optional<QString>& requested) {
    const QStringList known = languages();
    if (requested) return languageNamed(*requested, known);
    for (const QString& wanted : uiLanguages) {
        if (const std::optional<QString> language = languageNamed(wanted, known)) return language;
    }
    return kSource;
}

void speak(const QString& language) {
    QCoreApplication::removeTranslator(&gameTranslator());
    QCoreApplication::removeTranslator(&qtTranslator());
    spoken = language;
    QLocale::setDefault(QLocale(language));
    setPictureLanguage(language == kSource ? QString() : language);
    // Japanese needs no translation of the game's text, but Qt's own still speaks English.
    if (qtTranslator().load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qtTranslator());
    }
    if (language == kSource) return;
    if (gameTranslator().load(QStringLiteral("poterin_") + language, kTranslations)) {
        QCoreApplication::installTranslator(&gameTranslator());
    } else {
        qWarning("No translation into %s is compiled in", qUtf8Printable(language));
    }
}

QString spokenLanguage() { return spoken; }

QString shown(const std::string& gameText) {
    return QCoreApplication::translate(game::kTextContext, gameText.c_str());
}

game::AnswerWords answerWords() { return game::notationOf(spoken.toStdString()); }

game::AnswerRowWidths answerRowWidths(const game::AnswerWords& words) {
    // The Japanese words keep the table's places and need no measure: the row's font is then
    // first loaded with the first problem, not while the window opens.
    if (words == game::kAnswerWords) return {};
    const QFontMetrics metrics(fontFor(game::FontRole::Answer));
    return {metrics.horizontalAdvance(QLatin1String(game::kDigitSample)),
            metrics.horizontalAdvance(QString::fromStdString(words.equals)),
            metrics.horizontalAdvance(QString::fromStdString(words.remainder))};
}

}  // namespace window

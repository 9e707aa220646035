// SPDX-License-Identifier: GPL-3.0-or-later
// The language the window speaks: Japanese, the language the game is written in, or a language
// with a translation compiled in (translations/poterin_*.ts). The rules write their text in
// Japanese (game/text.h); the window shows it in the chosen language.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "game.h"

namespace window {

// "ja", then every language with a translation compiled in.
QStringList languages();

// The language of `known` a tag names: the same tag, whatever its case and with "_" for "-"
// ("pt_BR", "zh-hans"), else the one language whose own first part is the tag's: "en-GB" and
// "en-Latn-GB" are English, "pt-PT" and "pt" Brazilian Portuguese, "zh-CN", "zh-TW" and "zh"
// Simplified Chinese. The system without a language ("C") names none.
std::optional<QString> languageNamed(QString tag, const QStringList& known);

// The language for a child whose system lists `uiLanguages` (QLocale::uiLanguages(), most wanted
// first): the first the game speaks, else Japanese. A tag names a language by itself ("pt_BR")
// or by its first part ("en-GB", "zh-TW"). `requested`, the --lang option, wins when given; a
// language the game does not speak gives nothing.
std::optional<QString> chooseLanguage(const QStringList& uiLanguages,
                                      const std::optional<QString>& requested = std::nullopt);

// Speaks `language` from now on: its translation, Qt's own for the dialogs and shortcuts where the
// system has them, and its pictures with words. Windows built after the call show it.
void speak(const QString& language);

// The language spoken now.
QString spokenLanguage();

// A text of the form table (a caption, a tooltip, the version line), as the child reads it in the
// language spoken.
QString shown(const std::string& gameText);

// How the school of the language spoken writes the answer row and the check, for the game to
// write.
game::AnswerWords answerWords();

// How wide the window's answer-row font draws those words and a digit.
game::AnswerRowWidths answerRowWidths(const game::AnswerWords& words);

}  // namespace window

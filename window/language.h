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

// The language for a child whose system lists `uiLanguages` (QLocale::uiLanguages(), most wanted
// first): the first the game speaks, else Japanese. `requested`, the --lang option, wins when
// given; a language the game does not speak gives nothing.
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

// The answer row's words in the language spoken, the check's signs with them, for the game to
// write.
game::AnswerWords answerWords();

// How wide the window's answer-row font draws those words and a digit.
game::AnswerRowWidths answerRowWidths(const game::AnswerWords& words);

}  // namespace window

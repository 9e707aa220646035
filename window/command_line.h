// SPDX-License-Identifier: GPL-3.0-or-later
// The program's options, read before anything of Qt's GUI starts, so that --help, --version and a
// refused option answer without a display. Every grown-up's setting is an option of the same
// name and values (--divisors 3,4 --quotients 2-5 --remainders never --lock); a value the rules
// refuse is answered with one line naming the option, the value and what it accepts.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>

#include "settings_files.h"

namespace window {

struct CommandLine {
    enum class Outcome { Play, Help, Version, Refused };
    Outcome outcome = Outcome::Play;
    SettingEntries settings;  // the settings given, in the order given
    std::string refusal;      // with Refused: the one line to tell
};

// Reads the arguments after the program's name. `languages` are the languages the game speaks,
// which --lang accepts.
CommandLine readCommandLine(const QStringList& arguments, const QStringList& languages);

// The line that refuses settings of the command line that are each good but that no problem can
// meet together with `layers` (÷9 has six plates: --divisors 9 --quotients 7-9), or nothing.
std::optional<std::string> refuseTogether(const SettingsLayers& layers,
                                          const SettingEntries& given);

// What --help prints: every option, each described by the grown-up's page's words as
// `translated` gives them.
std::string helpText(const QStringList& languages,
                     const std::function<QString(const char*)>& translated);

}  // namespace window

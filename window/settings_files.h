// SPDX-License-Identifier: GPL-3.0-or-later
// Where the grown-up's settings are kept on the desktop: a file of the computer's administrator
// (/etc/xdg/poterin/poterin.conf, QSettings' system scope), then the user's own (the file the mute
// is kept in), each over the last. The keys and values are the rules' (game/settings.h); a file
// with lock=1 fixes every setting it gives, so that neither the user's file nor the grown-up's
// page can change it.
#pragma once

#include <QSettings>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settings.h"

namespace window {

using SettingEntries = std::vector<std::pair<std::string, std::string>>;

struct SettingsLayers {
    game::Settings settings;
    std::set<std::string, std::less<>> fixed;   // the keys the administrator's file locks
    std::vector<game::SettingProblem> ignored;  // values the files gave that were not taken
    bool operator==(const SettingsLayers&) const = default;
};

// The user's file ($XDG_CONFIG_HOME/poterin/poterin.conf).
QSettings userSettings();
// The administrator's file, under the first folder of $XDG_CONFIG_DIRS (/etc/xdg).
QSettings systemSettings();

// The settings a file gives, in the order of game::settingKeys().
SettingEntries settingEntries(const QSettings& file);

// The administrator's file, then the user's over it.
SettingsLayers readSettingsFiles(const QSettings& system, const QSettings& user);
SettingsLayers readSettingsFiles();

// `entries` over the layers, but for what the administrator fixed; returns what was not taken.
std::vector<game::SettingProblem> applyOver(SettingsLayers& layers, const SettingEntries& entries);

// Keeps `key` as `settings` hold it in the user's file, for the next start.
void saveSetting(QSettings& user, const game::Settings& settings, std::string_view key);

}  // namespace window

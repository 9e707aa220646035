// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_files.h"

#include <optional>

namespace window {

namespace {

const QString kName = QStringLiteral("poterin");

}  // namespace

QSettings userSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, kName, kName);
}

QSettings systemSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::SystemScope, kName, kName);
}

SettingEntries settingEntries(const QSettings& file) {
    SettingEntries entries;
    for (const std::string_view key : game::settingKeys()) {
        const QString name = QString::fromUtf8(key.data(), qsizetype(key.size()));
        if (!file.contains(name)) continue;
        const QVariant value = file.value(name);
        // An unquoted value with commas (divisors=3,4) reads as a list; the rules read the text.
        const QString text = value.typeId() == QMetaType::QStringList
                                 ? value.toStringList().join(QLatin1Char(','))
                                 : value.toString();
        entries.emplace_back(key, text.toStdString());
    }
    return entries;
}

SettingsLayers readSettingsFiles(const QSettings& system, const QSettings& user) {
    SettingsLayers layers;
    const SettingEntries given = settingEntries(system);
    layers.ignored = game::applySettings(layers.settings, given);
    if (layers.settings.lock) {
        for (const auto& [key, value] : given) layers.fixed.insert(key);
    }
    const std::vector<game::SettingProblem> mine = applyOver(layers, settingEntries(user));
    layers.ignored.insert(layers.ignored.end(), mine.begin(), mine.end());
    return layers;
}

SettingsLayers readSettingsFiles() { return readSettingsFiles(systemSettings(), userSettings()); }

std::vector<game::SettingProblem> applyOver(SettingsLayers& layers, const SettingEntries& entries) {
    std::vector<game::SettingProblem> ignored;
    for (const auto& [key, value] : entries) {
        if (layers.fixed.contains(key)) continue;
        // One at a time: a value that leaves no problem to draw is refused itself, rather than
        // the quotients going back to their default, which may be the administrator's.
        game::Settings next = layers.settings;
        const std::optional<game::SettingFault> fault = game::applySetting(next, key, value);
        if (!fault && game::drawable(next)) {
            layers.settings = next;
            continue;
        }
        // The rules' own account of the fault, the value cut to a readable length.
        game::Settings scratch = layers.settings;
        const std::vector<game::SettingProblem> problems =
            game::applySettings(scratch, {{key, value}});
        if (fault && !problems.empty()) {
            ignored.push_back(problems.front());
        } else {
            // Taken alone the value is good; with the rest, no problem can be drawn.
            ignored.push_back({key, value, game::SettingFault::Contradictory});
        }
    }
    return ignored;
}

void saveSetting(QSettings& user, const game::Settings& settings, std::string_view key) {
    user.setValue(QString::fromUtf8(key.data(), qsizetype(key.size())),
                  QString::fromStdString(game::settingValue(settings, key)));
    user.sync();
}

}  // namespace window

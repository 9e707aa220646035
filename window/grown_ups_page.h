// SPDX-License-Identifier: GPL-3.0-or-later
// The grown-up's page, drawn over the game: plain and large, in the child's language, built row
// by row from the rules' page (game::grownUpsPage()). Each change that the rules take goes to the
// window at once, which gives it to the game (from the next problem) and keeps it in the user's
// file; a change the rules refuse, such as no divisor at all, puts the control back.
#pragma once

#include <QWidget>
#include <functional>
#include <string_view>
#include <vector>

#include "record_section.h"
#include "settings_files.h"

class QGridLayout;

namespace window {

class GrownUpsPage final : public QWidget {
public:
    using Changed = std::function<void(const game::Settings& settings, std::string_view key)>;

    // `layers`: the settings now, what the administrator fixed and what the files could not give.
    // `record`, when the child's record could be opened, adds its part to the page;
    // `childrenChanged` hears when its children change.
    GrownUpsPage(const SettingsLayers& layers, Changed changed, std::function<void()> close,
                 QWidget* parent, RecordStore* record = nullptr,
                 std::function<void()> childrenChanged = {});

    const game::Settings& settings() const { return m_settings; }
    // The record's part, or nullptr when there is no record.
    RecordSection* recordSection() const { return m_record; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void addRow(const game::SettingRow& row, QGridLayout& grid);
    // A value for `key` from a control; false when the rules refuse it.
    bool change(std::string_view key, const std::string& value);
    // Every control shows the settings again.
    void refresh();

    game::Settings m_settings;
    const SettingsLayers m_layers;
    Changed m_changed;
    std::function<void()> m_close;
    std::vector<std::function<void()>> m_refreshers;
    QWidget* m_languageNote = nullptr;
    RecordSection* m_record = nullptr;
};

}  // namespace window

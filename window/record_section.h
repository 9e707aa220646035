// SPDX-License-Identifier: GPL-3.0-or-later
// The record's part of the grown-up's page: the children (added with a name and a picture, and
// removed), one child's problems today or of all time as a table newest first and a bar chart per
// divisor, the files out and in, and deleting. What it shows comes from game/record_view.h; it
// reads the store for what it shows and no more.
#pragma once

#include <QWidget>
#include <functional>
#include <string>

#include "record_store.h"
#include "record_view.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTableWidget;
class QVBoxLayout;

namespace window {

// What the section asks of the grown-up outside itself: a file to write, a file to read, and a
// yes before deleting. The page gives Qt's dialogs; a test answers at once.
struct RecordDialogs {
    // A file name to save to, or empty for none; `suggested` is the name offered.
    std::function<QString(const QString& suggested, const QString& filter)> saveFile;
    std::function<QString(const QString& filter)> openFile;
    std::function<bool(const QString& question)> confirm;
};
RecordDialogs platformDialogs(QWidget* parent);

// The chart: two bars per divisor, the problems and their median seconds, each against its round
// top.
class RecordChart final : public QWidget {
public:
    explicit RecordChart(QWidget* parent = nullptr);
    void show(const game::Chart& chart);
    const game::Chart& chart() const { return m_chart; }
    QSize sizeHint() const override { return {720, 300}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    game::Chart m_chart;
};

class RecordSection final : public QWidget {
public:
    // `childrenChanged` is told after a child is added or removed, or the record deleted, so that
    // the start screen's chooser shows who is there.
    RecordSection(RecordStore& store, RecordDialogs dialogs, std::function<void()> childrenChanged,
                  QWidget* parent = nullptr);

    // A test answers the dialogs itself.
    void setDialogs(RecordDialogs dialogs) { m_dialogs = std::move(dialogs); }
    // The child shown: "" for everyone.
    std::string child() const;
    bool showsToday() const;

    // The parts a test or a screen reader finds by name.
    QTableWidget& table() { return *m_table; }
    RecordChart& chart() { return *m_chart; }
    QLabel& message() { return *m_message; }

    // The same as the grown-up's clicks.
    void addChild(const QString& name, const QString& picture);
    void removeChild(const std::string& name);
    void chooseShown(const std::string& child, bool today);
    void showMore();
    void exportCsv();
    void exportJson();
    void importJson();
    void deleteShownChild();
    void deleteEverything();

private:
    // The children's list and the selector again, from the store.
    void refreshChildren();
    // The table from its first rows, and the chart.
    void refreshView();
    void appendRows();
    void say(const QString& words);

    RecordStore& m_store;
    RecordDialogs m_dialogs;
    std::function<void()> m_childrenChanged;
    QVBoxLayout* m_childList = nullptr;
    QLineEdit* m_name = nullptr;
    QComboBox* m_picture = nullptr;
    QComboBox* m_selector = nullptr;
    QTabBar* m_tabs = nullptr;
    QTableWidget* m_table = nullptr;
    QPushButton* m_more = nullptr;
    QLabel* m_empty = nullptr;
    RecordChart* m_chart = nullptr;
    QLabel* m_message = nullptr;
    int m_shownRows = 0;
    std::string m_today;
};

}  // namespace window

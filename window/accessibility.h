// SPDX-License-Identifier: GPL-3.0-or-later
// The window as screen readers and switch devices find it through the platform's accessibility
// (AT-SPI on Linux): every control the form table shows, with a name, a role and its state, the
// equation row as one text, and the answer announced when it comes. The scene's items are no
// widgets, so each gets an accessible interface of its own under the window's; the radio buttons
// keep their widgets. A press through a reader goes to the same game operation as a click.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

#include "cues.h"
#include "form.h"
#include "screen_reader.h"
#include "window_interface.h"

class QAbstractButton;
class QGraphicsItem;

namespace window {

class Form1;

class Accessibility final : public QObject {
public:
    // Made once the window's controls and game are; lives no longer than the window.
    explicit Accessibility(Form1& form);
    ~Accessibility() override;
    Accessibility(const Accessibility&) = delete;
    Accessibility& operator=(const Accessibility&) = delete;

    // What the game says happened: the answer is announced, a new problem clears it.
    void cue(game::Cue cue);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // The keyboard's ring went to `control` (nullptr: it hid): readers follow it as the focus.
    void focusMoved(const game::Control* control);

    // ---- for the accessible interfaces ----
    struct Entry {
        game::Reading reading = game::Reading::None;
        bool answer = false;                 // the announcement of the answer
        const game::FormRow* row = nullptr;  // nullptr for the answer
        game::Control* control = nullptr;
        QGraphicsItem* item = nullptr;  // the scene item, for where it stands
        // Made when a reader first asks for it.
        mutable QAccessibleInterface* interface = nullptr;
        mutable QAccessible::Id id = 0;  // ours to delete; 0 for a radio button's, its widget's
        // What readers were last told.
        QString name;
        bool shown = false;
        bool checked = false;
    };

    // The accessible interface Qt asks for `object` (the window or a radio button), or nullptr.
    static QAccessibleInterface* interfaceFor(QObject* object);
    // The controls under the window, in reading order.
    int count() const { return static_cast<int>(m_entries.size()); }
    QAccessibleInterface* child(int index) const;
    int indexOf(const QAccessibleInterface* child) const;
    QAccessibleInterface* childAt(int x, int y) const;
    QAccessibleInterface* windowInterface() const;
    // The grown-up's page while it is open, after the controls; else nullptr.
    QAccessibleInterface* pageInterface() const;
    QWindow* windowHandle() const;

    QString nameOf(const Entry& entry) const;
    QString descriptionOf(const Entry& entry) const;
    QAccessible::Role roleOf(const Entry& entry) const;
    QAccessible::State stateOf(const Entry& entry) const;
    QRect rectOf(const Entry& entry) const;
    QStringList actionsOf(const Entry& entry) const;
    QStringList keysOf(const Entry& entry, const QString& action) const;
    void act(const Entry& entry, const QString& action);
    const Entry& entry(int index) const { return m_entries[index]; }

private:
    static QAbstractButton& buttonOf(const Entry& entry);
    QAccessibleInterface* interfaceOf(const Entry& entry) const;
    bool shownNow(const Entry& entry) const;
    bool checkedNow(const Entry& entry) const;
    QString equationText(bool shownOnly) const;
    QRect screenRect(const QRectF& sceneRect) const;
    // Soon after the input that changed the game: readers are told what changed since.
    void refreshSoon();
    void refresh();

    Form1& m_form;
    std::vector<Entry> m_entries;
    QString m_answer;                        // the answer as announced, empty until it comes
    const game::Control* m_focus = nullptr;  // where the keyboard's ring is
    bool m_told = false;
    bool m_refreshQueued = false;
};

}  // namespace window

// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsProxyWidget>
#include <QHash>
#include <QMouseEvent>
#include <QRadioButton>
#include <algorithm>

#include "form.h"
#include "form1.h"
#include "items.h"
#include "language.h"

namespace window {

namespace {

// The context every word a reader hears is translated in; the Japanese is the source text.
constexpr const char* kContext = "Accessibility";

QString said(const char* text) { return QCoreApplication::translate(kContext, text); }
QString said(const std::string& text) { return said(text.c_str()); }

// A word of the game's for readers, in the language spoken.
QString said(game::TextInContext text) {
    return QCoreApplication::translate(text.context, text.text);
}

// What a picture is called: by its words (game::PictureRow::words), as the child reads them on it,
// or by the game's word for it.
QString wordFor(const std::string& picture) {
    for (const game::PictureRow& row : game::pictures()) {
        if (row.name == picture && !row.words.empty()) return shown(row.words);
    }
    for (const game::PictureWord& entry : game::kPictureWords) {
        if (picture == entry.picture) return said(entry.word);
    }
    return QString::fromStdString(picture);
}

// A free fruit's one action: it goes onto the open plate.
const QString kPlace = QStringLiteral("place");

// Which window or radio button each Accessibility speaks for, for the factory Qt asks.
QHash<const QObject*, Accessibility*>& owners() {
    static QHash<const QObject*, Accessibility*> map;
    return map;
}

// The application: Qt counts every widget without a parent among its windows, the radio buttons
// in their proxies too, which readers would list beside the window as windows of their own. They
// are read inside the window only.
class ApplicationAccessible final : public QAccessibleApplication {
public:
    int childCount() const override { return static_cast<int>(windows().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<QAccessibleInterface*> list = windows();
        return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<QAccessibleInterface*> list = windows();
        const auto found = std::find(list.begin(), list.end(), child);
        return found == list.end() ? -1 : static_cast<int>(found - list.begin());
    }

private:
    std::vector<QAccessibleInterface*> windows() const {
        std::vector<QAccessibleInterface*> list;
        for (int i = 0; i < QAccessibleApplication::childCount(); ++i) {
            QAccessibleInterface* window = QAccessibleApplication::child(i);
            if (window == nullptr) continue;
            auto* widget = qobject_cast<QWidget*>(window->object());
            if (widget != nullptr && widget->graphicsProxyWidget() != nullptr) continue;
            list.push_back(window);
        }
        return list;
    }
};

QAccessibleInterface* factory(const QString&, QObject* object) {
    if (object == qApp) return new ApplicationAccessible;
    return Accessibility::interfaceFor(object);
}

// A control of the scene: no widget, so no interface of Qt's own.
class SceneAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    SceneAccessible(Accessibility& owner, int index) : m_owner(owner), m_index(index) {}

    // Deleted together with its owner, which the window outlives.
    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_owner.windowHandle(); }
    QAccessibleInterface* parent() const override { return m_owner.windowInterface(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                return m_owner.nameOf(entry());
            case QAccessible::Description:
                return m_owner.descriptionOf(entry());
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return m_owner.rectOf(entry()); }
    QAccessible::Role role() const override { return m_owner.roleOf(entry()); }
    QAccessible::State state() const override { return m_owner.stateOf(entry()); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface && !actionNames().isEmpty()) {
            return static_cast<QAccessibleActionInterface*>(this);
        }
        return nullptr;
    }

    QStringList actionNames() const override { return m_owner.actionsOf(entry()); }
    QString localizedActionName(const QString& name) const override {
        if (name == kPlace) return said(game::kPlaceAction);
        return QAccessibleActionInterface::localizedActionName(name);
    }
    void doAction(const QString& name) override { m_owner.act(entry(), name); }
    QStringList keyBindingsForAction(const QString& name) const override {
        return m_owner.keysOf(entry(), name);
    }

private:
    const Accessibility::Entry& entry() const { return m_owner.entry(m_index); }

    Accessibility& m_owner;
    int m_index;
};

// The window: its children are the controls of the scene, not the view's inner widgets.
class FormAccessible final : public QAccessibleWidget {
public:
    explicit FormAccessible(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}

    int childCount() const override {
        if (owner() == nullptr) return 0;
        return owner()->count() + (owner()->pageInterface() != nullptr ? 1 : 0);
    }
    QAccessibleInterface* child(int index) const override {
        if (owner() == nullptr) return nullptr;
        if (index == owner()->count()) return owner()->pageInterface();
        return owner()->child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (owner() == nullptr) return -1;
        if (child != nullptr && child == owner()->pageInterface()) return owner()->count();
        return owner()->indexOf(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        return owner() != nullptr ? owner()->childAt(x, y) : nullptr;
    }

private:
    Accessibility* owner() const { return owners().value(object()); }
};

// A radio button: a real widget in a proxy, named by the caption beside it, and pressed through
// the game's pointer rules, which decide its check.
class ChoiceAccessible final : public QAccessibleWidget {
public:
    explicit ChoiceAccessible(QWidget* button)
        : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QAccessibleInterface* parent() const override {
        return owner() != nullptr ? owner()->windowInterface() : QAccessibleWidget::parent();
    }
    QString text(QAccessible::Text t) const override {
        const int index = indexInOwner();
        if (index < 0) return QAccessibleWidget::text(t);
        if (t == QAccessible::Name) return owner()->nameOf(owner()->entry(index));
        if (t == QAccessible::Description) return owner()->descriptionOf(owner()->entry(index));
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = static_cast<QAbstractButton*>(widget())->isChecked();
        return state;
    }
    QStringList actionNames() const override {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        const int index = indexInOwner();
        if (name == pressAction() && index >= 0) {
            owner()->act(owner()->entry(index), name);
        } else {
            QAccessibleWidget::doAction(name);
        }
    }

private:
    Accessibility* owner() const { return owners().value(object()); }
    int indexInOwner() const { return owner() != nullptr ? owner()->indexOf(this) : -1; }
};

}  // namespace

Accessibility::Accessibility(Form1& form) : m_form(form) {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;

    for (const game::FormRow& row : game::formControls()) {
        const game::Reading reading = game::readingOf(row);
        if (reading == game::Reading::None) continue;
        Entry entry;
        entry.reading = reading;
        entry.row = &row;
        entry.control = form.findControl(row.name);
        entry.item = form.item(row.name);
        m_entries.push_back(entry);
        // The announcement stands right after the row it reads.
        if (reading == game::Reading::EquationRow) {
            Entry answer;
            answer.answer = true;
            answer.control = entry.control;
            m_entries.push_back(answer);
        }
    }
    // Reading order: the problem and its answer first, then the screen as the form lays it out.
    std::stable_partition(m_entries.begin(), m_entries.end(), [](const Entry& entry) {
        return entry.answer || entry.reading == game::Reading::EquationRow;
    });

    owners().insert(&form, this);
    for (const Entry& entry : m_entries) {
        if (entry.reading != game::Reading::Choice) continue;
        QAbstractButton& button = buttonOf(entry);
        owners().insert(&button, this);
        button.installEventFilter(this);
    }
    // An interface Qt made for the application, the window or a radio button before this existed
    // (Qt makes the radio buttons' as they go into their proxies) is dropped, so that the next
    // question reaches the factory.
    QList<QObject*> ours{qApp};
    for (const QObject* object : owners().keys(this)) ours << const_cast<QObject*>(object);
    for (QObject* object : ours) {
        QAccessibleInterface* made = QAccessible::queryAccessibleInterface(object);
        if (made != nullptr && dynamic_cast<FormAccessible*>(made) == nullptr &&
            dynamic_cast<ChoiceAccessible*>(made) == nullptr &&
            dynamic_cast<ApplicationAccessible*>(made) == nullptr) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
        }
    }

    form.installEventFilter(this);
    form.viewport()->installEventFilter(this);
    refresh();
}

Accessibility::~Accessibility() {
    for (const QObject* object : owners().keys(this)) owners().remove(object);
    for (const Entry& entry : m_entries) {
        if (entry.id != 0) QAccessible::deleteAccessibleInterface(entry.id);
    }
}

QAccessibleInterface* Accessibility::interfaceFor(QObject* object) {
    Accessibility* owner = owners().value(object);
    if (owner == nullptr) return nullptr;
    if (object == &owner->m_form) return new FormAccessible(&owner->m_form);
    return new ChoiceAccessible(static_cast<QWidget*>(object));
}

QAbstractButton& Accessibility::buttonOf(const Entry& entry) {
    return static_cast<RadioControl*>(entry.control)->button();
}

QAccessibleInterface* Accessibility::interfaceOf(const Entry& entry) const {
    // Made when a reader first asks: a window nobody reads spends nothing on them.
    if (entry.interface == nullptr) {
        if (entry.reading == game::Reading::Choice) {
            entry.interface = QAccessible::queryAccessibleInterface(&buttonOf(entry));
        } else {
            auto* interface = new SceneAccessible(*const_cast<Accessibility*>(this),
                                                  static_cast<int>(&entry - m_entries.data()));
            entry.id = QAccessible::registerAccessibleInterface(interface);
            entry.interface = interface;
        }
    }
    return entry.interface;
}

QAccessibleInterface* Accessibility::child(int index) const {
    return index >= 0 && index < count() ? interfaceOf(m_entries[index]) : nullptr;
}

int Accessibility::indexOf(const QAccessibleInterface* child) const {
    for (int i = 0; i < count(); ++i) {
        const Entry& entry = m_entries[i];
        if (entry.interface == child && child != nullptr) return i;
        // A radio button's interface may come from Qt's question about the button itself.
        if (entry.reading == game::Reading::Choice && child != nullptr &&
            child->object() == &buttonOf(entry)) {
            return i;
        }
    }
    return -1;
}

QAccessibleInterface* Accessibility::childAt(int x, int y) const {
    const Entry* top = nullptr;
    for (const Entry& entry : m_entries) {
        if (!shownNow(entry) || !rectOf(entry).contains(x, y)) continue;
        if (top == nullptr || entry.control->stacking() > top->control->stacking()) top = &entry;
    }
    return top != nullptr ? interfaceOf(*top) : nullptr;
}

QAccessibleInterface* Accessibility::windowInterface() const {
    return QAccessible::queryAccessibleInterface(&m_form);
}

QAccessibleInterface* Accessibility::pageInterface() const {
    GrownUpsPage* page = m_form.grownUpsPage();
    return page != nullptr ? QAccessible::queryAccessibleInterface(page) : nullptr;
}

QWindow* Accessibility::windowHandle() const { return m_form.window()->windowHandle(); }

QString Accessibility::equationText(bool shownOnly) const {
    QStringList words;
    // A mark the row writes for the remainder ("……") is said as the teacher reads it.
    const game::AnswerWords& notation = m_form.game().answerWords();
    for (const std::string& word : game::equationWords(m_form, shownOnly)) {
        words << said(std::string(game::saidAs(notation, word)));
    }
    return words.join(QLatin1Char(' '));
}

QString Accessibility::nameOf(const Entry& entry) const {
    if (entry.answer) {
        const QString answer = said(game::kAnswerNotice).arg(m_answer);
        // The check under the answer gives the number shared back; it is heard as it shows.
        const game::Control* check = m_form.findControl(game::kCheckLine);
        if (check == nullptr || !check->visible() || check->caption().empty()) return answer;
        return said(game::kAnswerNoticeWithCheck)
            .arg(answer, QString::fromStdString(check->caption()));
    }
    const game::Control& control = *entry.control;
    switch (entry.reading) {
        case game::Reading::Button:
        case game::Reading::FruitIcon:
            return wordFor(control.pictureName());
        case game::Reading::MuteSwitch:
            return said(game::kMuteSwitchName);
        // A caption reads as the window shows it: the form's words in the language spoken.
        case game::Reading::Choice: {
            const game::Control* caption = m_form.findControl(game::captionOf(entry.row->name));
            return caption != nullptr ? QString::fromStdString(caption->caption()) : QString();
        }
        case game::Reading::Heading:
        case game::Reading::Text:
            return QString::fromStdString(control.caption());
        case game::Reading::Fruit:
            return said(game::kFruitName).arg(wordFor(control.pictureName())).arg(entry.row->fruit);
        case game::Reading::Plate: {
            const std::optional<game::PlateFill> fill = game::plateFill(m_form.game(), control);
            if (!fill) return {};
            // A full plate says how many fruit the full plates hold, as its badge shows.
            if (fill->total > 0) {
                return said(game::kFullPlateName)
                    .arg(fill->number)
                    .arg(fill->filled)
                    .arg(fill->places)
                    .arg(fill->total);
            }
            return said(game::kPlateName).arg(fill->number).arg(fill->filled).arg(fill->places);
        }
        case game::Reading::EquationRow:
            return equationText(true);
        case game::Reading::GrownUpsDoor:
            return shown(game::kGrownUpsOpenHint);
        case game::Reading::None:
            break;
    }
    return {};
}

QString Accessibility::descriptionOf(const Entry& entry) const {
    // A radio button's caption says which; the heading above says of what.
    if (entry.reading == game::Reading::Choice) {
        for (const Entry& other : m_entries) {
            if (other.reading == game::Reading::Heading) return nameOf(other);
        }
    }
    return {};
}

QAccessible::Role Accessibility::roleOf(const Entry& entry) const {
    if (entry.answer) return QAccessible::Notification;
    switch (entry.reading) {
        case game::Reading::Button:
        case game::Reading::FruitIcon:
        case game::Reading::MuteSwitch:
        case game::Reading::GrownUpsDoor:
            return QAccessible::Button;
        case game::Reading::Choice:
            return QAccessible::RadioButton;
        case game::Reading::Heading:
            return QAccessible::Heading;
        case game::Reading::Fruit:
        case game::Reading::Plate:
            return QAccessible::Graphic;
        case game::Reading::Text:
        case game::Reading::EquationRow:
        case game::Reading::None:
            break;
    }
    return QAccessible::StaticText;
}

bool Accessibility::shownNow(const Entry& entry) const {
    if (entry.answer) return !m_answer.isEmpty();
    switch (entry.reading) {
        case game::Reading::EquationRow:
            return !equationText(true).isEmpty();
        case game::Reading::Fruit:
            // A fruit on a plate is read in the plate's count.
            return game::isFree(m_form.game(), entry.row->fruit);
        case game::Reading::Plate:
            return game::plateFill(m_form.game(), *entry.control).has_value();
        default:
            return entry.control->visible();
    }
}

bool Accessibility::checkedNow(const Entry& entry) const {
    if (entry.reading == game::Reading::MuteSwitch) return m_form.game().muted;
    if (entry.reading == game::Reading::Choice) {
        return buttonOf(entry).isChecked();
    }
    return false;
}

QAccessible::State Accessibility::stateOf(const Entry& entry) const {
    QAccessible::State state;
    if (!shownNow(entry)) {
        state.invisible = true;
        state.offscreen = true;
    }
    if (entry.reading == game::Reading::MuteSwitch) {
        // On while the sound is off, as the speaker picture shows it crossed out.
        state.checkable = true;
        state.checked = checkedNow(entry);
        state.pressed = state.checked;
    }
    if (entry.reading == game::Reading::Fruit) state.movable = true;
    using game::Reading;
    if (entry.reading == Reading::Button || entry.reading == Reading::FruitIcon ||
        entry.reading == Reading::MuteSwitch || entry.reading == Reading::Fruit ||
        entry.reading == Reading::GrownUpsDoor) {
        // The keyboard's ring stops on these.
        state.focusable = true;
        state.focused = entry.control == m_focus;
    }
    return state;
}

void Accessibility::focusMoved(const game::Control* control) {
    if (control == m_focus) return;
    m_focus = control;
    if (control == nullptr || !QAccessible::isActive()) return;
    for (const Entry& entry : m_entries) {
        if (entry.control != control || entry.reading == game::Reading::None) continue;
        // A radio button's widget tells its own focus.
        if (entry.reading == game::Reading::Choice) return;
        QAccessibleEvent event(interfaceOf(entry), QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
        return;
    }
}

QRect Accessibility::screenRect(const QRectF& sceneRect) const {
    // The pixels the rectangle covers: mapped as a polygon it would grow by one each way.
    const QRect inView = m_form.viewportTransform().mapRect(sceneRect).toAlignedRect();
    return QRect(m_form.viewport()->mapToGlobal(inView.topLeft()), inView.size());
}

QRect Accessibility::rectOf(const Entry& entry) const {
    if (entry.answer || entry.reading == game::Reading::EquationRow) {
        // Where the row's words stand, as written.
        QRectF row;
        for (int n = 3; n <= 10; ++n) {
            const ControlItem* label = m_form.item("Label" + std::to_string(n));
            if (label != nullptr && !label->caption().empty()) {
                row = row.united(label->sceneBoundingRect());
            }
        }
        if (row.isEmpty()) row = QRectF(entry.control->left(), entry.control->top(), 0, 0);
        return screenRect(row);
    }
    if (entry.item != nullptr) return screenRect(entry.item->sceneBoundingRect());
    return {};
}

QStringList Accessibility::actionsOf(const Entry& entry) const {
    if (entry.answer) return {};
    switch (entry.reading) {
        // A reader's press opens the grown-up's page at once: its user cannot be asked to hold
        // for three seconds, and no child's stray click reaches it this way.
        case game::Reading::GrownUpsDoor:
        case game::Reading::Button:
        case game::Reading::FruitIcon:
        case game::Reading::Choice:
            return {QAccessibleActionInterface::pressAction()};
        case game::Reading::MuteSwitch:
            return {QAccessibleActionInterface::toggleAction(),
                    QAccessibleActionInterface::pressAction()};
        case game::Reading::Fruit:
            return {kPlace};
        default:
            return {};
    }
}

QStringList Accessibility::keysOf(const Entry& entry, const QString&) const {
    // M switches the sound wherever the keyboard focus is.
    if (entry.reading == game::Reading::MuteSwitch) return {QStringLiteral("M")};
    return {};
}

void Accessibility::act(const Entry& entry, const QString& action) {
    if (!actionsOf(entry).contains(action)) return;
    m_form.recorder().inputIs(game::PlacedBy::ScreenReader);
    if (entry.reading == game::Reading::GrownUpsDoor) {
        m_form.openGrownUpsPage();
    } else if (entry.reading == game::Reading::Fruit) {
        game::placeOnOpenPlate(m_form.game(), entry.row->fruit);
    } else {
        m_form.pointer().click(entry.control);
    }
    refreshSoon();
}

void Accessibility::cue(game::Cue cue) {
    switch (cue) {
        case game::Cue::Answered:
        case game::Cue::AnsweredWithRemainder:
            // The whole answer as the game wrote it, whether or not the row shows it: the moment
            // a child sees in the stars is heard in words.
            m_answer = equationText(false);
            break;
        case game::Cue::ProblemScattered:
            m_answer.clear();
            break;
        default:
            break;
    }
    refreshSoon();
}

bool Accessibility::eventFilter(QObject*, QEvent* event) {
    // The game changes only in answer to input: what it changed is told once the input is done.
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::KeyPress:
            refreshSoon();
            break;
        case QEvent::MouseMove:
            if (static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton) refreshSoon();
            break;
        default:
            break;
    }
    return false;
}

void Accessibility::refreshSoon() {
    // Nobody listens: nothing to tell, and nothing spent on a drag's every move.
    if (m_refreshQueued || !QAccessible::isActive()) return;
    m_refreshQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_refreshQueued = false;
            refresh();
        },
        Qt::QueuedConnection);
}

void Accessibility::refresh() {
    if (!QAccessible::isActive()) {
        // A reader that comes later reads everything afresh.
        m_told = false;
        return;
    }
    for (Entry& entry : m_entries) {
        const QString name = nameOf(entry);
        const bool shown = shownNow(entry);
        const bool checked = checkedNow(entry);
        // A control no reader has asked about yet is read afresh when one does.
        if (m_told && entry.interface != nullptr) {
            // The name first: a reader that speaks what just showed reads the new one.
            if (name != entry.name) {
                QAccessibleEvent event(entry.interface, QAccessible::NameChanged);
                QAccessible::updateAccessibility(&event);
            }
            if (shown != entry.shown) {
                QAccessibleEvent event(entry.interface,
                                       shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
                QAccessible::updateAccessibility(&event);
                if (entry.answer && shown) {
                    // Platforms whose readers announce alerts hear it as one as well.
                    QAccessibleEvent alert(entry.interface, QAccessible::Alert);
                    QAccessible::updateAccessibility(&alert);
                }
            }
            // A radio button tells its own check as it changes.
            if (checked != entry.checked && entry.reading != game::Reading::Choice) {
                QAccessible::State changed;
                changed.checked = true;
                changed.pressed = true;
                QAccessibleStateChangeEvent event(entry.interface, changed);
                QAccessible::updateAccessibility(&event);
            }
        }
        entry.name = name;
        entry.shown = shown;
        entry.checked = checked;
    }
    m_told = true;
}

}  // namespace window

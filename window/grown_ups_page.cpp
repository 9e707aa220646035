// SPDX-License-Identifier: GPL-3.0-or-later
#include "grown_ups_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "language.h"

namespace window {

namespace {

// Plain and large: the page is read once by a grown-up, at arm's length from a child's screen.
constexpr int kTextPixels = 22;
constexpr int kTitlePixels = 34;
const QColor kPaper(255, 252, 240);
const QColor kInk(30, 30, 40);
const QColor kFaint(110, 110, 120);

QString word(const char* text) { return shown(text); }

// A label that wraps its words, so a long sentence never forces the page wider than its window.
// `parent` may be null: the layout the label is added to hands it to its widget, and that widget
// then owns it.
QLabel* text(const QString& words, QWidget* parent, int pixels = kTextPixels) {
    auto* label = new QLabel(words, parent);
    QFont font = label->font();
    font.setPixelSize(pixels);
    label->setFont(font);
    label->setWordWrap(true);
    return label;
}

// Smaller and fainter than the rest: 22 - 4 = 18 pixels in kFaint, for remarks that stand beside
// or below a setting.
QLabel* note(const QString& words, QWidget* parent) {
    QLabel* label = text(words, parent, kTextPixels - 4);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kFaint);
    label->setPalette(palette);
    return label;
}

// A language as its own speakers name it: 日本語, English. Qt names a language by its likeliest
// country's form ("American English"), whose last word is the language alone.
QString languageName(const QString& language) {
    // section with -1 takes what follows the last space; a name without a space, such as 日本語,
    // comes back whole.
    return QLocale(language).nativeLanguageName().section(QLatin1Char(' '), -1);
}

}  // namespace

// m_settings is the working copy that the controls change. m_layers keeps the state the page was
// opened with, which the fixed rows and the language note are judged by.
GrownUpsPage::GrownUpsPage(const SettingsLayers& layers, Changed changed,
                           std::function<void()> close, QWidget* parent, RecordStore* record,
                           std::function<void()> childrenChanged)
    : QWidget(parent),
      m_settings(layers.settings),
      m_layers(layers),
      m_changed(std::move(changed)),
      m_close(std::move(close)) {
    setObjectName(QStringLiteral("GrownUpsPage"));
    setAccessibleName(word(game::grown_ups::kTitle));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kPaper);
    palette.setColor(QPalette::WindowText, kInk);
    setPalette(palette);
    QFont font = this->font();
    font.setPixelSize(kTextPixels);
    setFont(font);
    // Boxes and buttons as large as the words beside them, for a hand on a touch screen too.
    setStyleSheet(QStringLiteral("QCheckBox, QRadioButton, QSpinBox, QComboBox, QPushButton, "
                                 "QLineEdit, QTableWidget, QHeaderView, QTabBar "
                                 "{ font-size: %1px; }"
                                 "QCheckBox::indicator, QRadioButton::indicator "
                                 "{ width: %1px; height: %1px; }"
                                 "QSpinBox, QComboBox, QLineEdit { min-height: %2px; }")
                      .arg(kTextPixels)
                      .arg(kTextPixels * 2));

    // On a small screen the rows scroll; the close button stays in sight.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(32, 24, 32, 24);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Made without a parent because scroll->setWidget() below takes ownership of it.
    auto* body = new QWidget;
    body->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(body);
    column->setSpacing(12);

    QLabel* title = text(word(game::grown_ups::kTitle), body, kTitlePixels);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    column->addWidget(title);
    column->addWidget(text(word(game::grown_ups::kPrivacy), body));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(14);
    grid->setColumnStretch(1, 1);
    // Each call adds one setting's controls and leaves behind a refresher. The controls get body
    // as their parent only when the grid joins the column after this loop.
    for (const game::SettingRow& row : game::grownUpsPage()) addRow(row, *grid);
    column->addLayout(grid);
    column->addWidget(text(word(game::grown_ups::kAppliesNext), body));

    // What the settings files asked for and could not be given is listed, one line for each
    // problem with its reason.
    if (!layers.ignored.empty()) {
        column->addWidget(text(word(game::grown_ups::kIgnored), body));
        for (const game::SettingProblem& problem : layers.ignored) {
            const std::string reason = word(game::faultText(problem.fault)).toStdString();
            column->addWidget(
                note(QString::fromStdString(game::problemLine(problem, reason)), body));
        }
    }
    if (record != nullptr) {
        column->addSpacing(kTextPixels);
        m_record =
            new RecordSection(*record, platformDialogs(this), std::move(childrenChanged), body);
        m_record->setFont(font);
        column->addWidget(m_record);
    }
    column->addStretch(1);
    // The column must already be body's layout here, since QScrollArea takes the size of its
    // widget from that layout.
    scroll->setWidget(body);
    outer->addWidget(scroll, 1);

    // A child of the page and not of body, so it lies outside the scrolled part.
    auto* closeButton = new QPushButton(word(game::grown_ups::kClose), this);
    closeButton->setObjectName(QStringLiteral("CloseGrownUpsPage"));
    closeButton->setMinimumSize(160, 56);
    connect(closeButton, &QPushButton::clicked, this, [this] { m_close(); });
    outer->addWidget(closeButton, 0, Qt::AlignRight);

    // Until now the controls show their built-in defaults. This must follow the rows' insertion
    // into the page, because refresh() finds the controls to silence among the page's children.
    refresh();
    // The keyboard starts on the first control, in the order Tab goes.
    for (QWidget* widget : body->findChildren<QWidget*>()) {
        if ((widget->focusPolicy() & Qt::TabFocus) != 0) {
            // Giving the page the focus now gives it to this control.
            setFocusProxy(widget);
            break;
        }
    }
}

// Builds one setting in three parts: its controls, a handler that sends their value as text to
// change(), and a refresher that sets them from m_settings. Each new kind of control needs both
// the handler and the refresher, or a refused value would stay on the screen.
void GrownUpsPage::addRow(const game::SettingRow& row, QGridLayout& grid) {
    // The handlers run long after this call, so they capture this string by value and not the row.
    const std::string key(row.key);
    const QString label = word(row.label);
    // The first grid row below those in use. A row with a note beneath it uses two, and the next
    // call then starts at + 2.
    const int at = grid.rowCount();
    auto* controls = new QWidget;
    auto* line = new QHBoxLayout(controls);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(16);
    if (row.control == game::SettingControl::Toggle) {
        // The check box says what it is for itself.
        auto* box = new QCheckBox(label);
        line->addWidget(box);
        line->addStretch(1);
        // When the rules refuse "1" or "0", change() has already put the box back through
        // refresh() before the second spelling is tried. The second call therefore uses the `on`
        // handed to the handler and must not read the box.
        connect(box, &QCheckBox::toggled, this, [this, key](bool on) {
            // A switch is "1" or "0"; "on" and "off" where the rules write it so.
            if (!change(key, on ? "1" : "0")) change(key, on ? "on" : "off");
        });
        m_refreshers.push_back([this, key, box] {
            const std::string value = game::settingValue(m_settings, key);
            box->setChecked(value == "1" || value == "on");
        });
        grid.addWidget(controls, at, 0, 1, 2);
    } else {
        // Kept on one line: the second column has all the stretch, and a wrapping name would be
        // squeezed beside it.
        QLabel* name = text(label, nullptr);
        name->setWordWrap(false);
        grid.addWidget(name, at, 0, Qt::AlignLeft | Qt::AlignVCenter);
        grid.addWidget(controls, at, 1);
    }
    switch (row.control) {
        case game::SettingControl::Divisors: {
            std::vector<QCheckBox*> boxes;
            for (int divisor = game::kLeastDivisor; divisor <= game::kGreatestDivisor; ++divisor) {
                auto* box = new QCheckBox(QString::number(divisor));
                box->setAccessibleName(label + QLatin1Char(' ') + QString::number(divisor));
                line->addWidget(box);
                boxes.push_back(box);
            }
            line->addStretch(1);
            for (QCheckBox* box : boxes) {
                // One box changed sends the whole list, built anew in rising order: with 2 and 3
                // ticked the value is "2,3". If the rules refuse the list, refresh() ticks the
                // boxes as they were.
                connect(box, &QCheckBox::toggled, this, [this, key, boxes] {
                    std::string value;
                    for (QCheckBox* each : boxes) {
                        if (!each->isChecked()) continue;
                        if (!value.empty()) value += ',';
                        value += each->text().toStdString();
                    }
                    change(key, value);
                });
            }
            m_refreshers.push_back([this, boxes] {
                for (QCheckBox* box : boxes)
                    box->setChecked(m_settings.mayDivideBy(box->text().toInt()));
            });
            break;
        }
        case game::SettingControl::Range: {
            auto* from = new QSpinBox;
            auto* to = new QSpinBox;
            // The limits are set before the handlers are connected, because setRange() can move
            // the value and that would count as a change.
            for (QSpinBox* box : {from, to}) {
                box->setRange(game::kLeastQuotient, game::kGreatestQuotient);
                box->setMinimumWidth(80);
            }
            from->setAccessibleName(label + QLatin1Char(' ') +
                                    word(game::grown_ups::kQuotientsFrom));
            to->setAccessibleName(label + QLatin1Char(' ') + word(game::grown_ups::kQuotientsTo));
            // "1 から 9 まで" and "from 1 to 9" put their words on either side of the numbers:
            // the two boxes stand joined by a dash, which reads alike in every language, and
            // each is named by its word for a reader and a tooltip.
            from->setToolTip(word(game::grown_ups::kQuotientsFrom));
            to->setToolTip(word(game::grown_ups::kQuotientsTo));
            line->addWidget(from);
            line->addWidget(text(QStringLiteral("–"), nullptr));
            line->addWidget(to);
            line->addStretch(1);
            // With 3 to 5 shown and the first box moved to 7, setValue(7) on the second runs this
            // handler again inside the first call. The inner call sends "7-7"; the outer one then
            // sends "7-7" too, which change() finds equal to the settings and does not report
            // again.
            const auto changed = [this, key, from, to](QSpinBox* moved) {
                // A range that would end before it begins takes the other end along.
                if (from->value() > to->value()) {
                    (moved == from ? to : from)->setValue(moved->value());
                }
                change(key, std::to_string(from->value()) + "-" + std::to_string(to->value()));
            };
            connect(from, &QSpinBox::valueChanged, this, [changed, from] { changed(from); });
            connect(to, &QSpinBox::valueChanged, this, [changed, to] { changed(to); });
            // The boxes are set one after the other with their signals blocked, so a passing state
            // such as 7 to 5 is not corrected halfway.
            m_refreshers.push_back([this, from, to] {
                from->setValue(m_settings.quotientLow);
                to->setValue(m_settings.quotientHigh);
            });
            break;
        }
        case game::SettingControl::Choice: {
            // The group makes the choices exclude one another within this row.
            auto* group = new QButtonGroup(controls);
            for (const game::SettingChoice& choice : row.choices) {
                auto* button = new QRadioButton(word(choice.label));
                group->addButton(button);
                line->addWidget(button);
                const std::string value = choice.value;
                // Choosing another button toggles two of them, the old one off and the new one on.
                // Only the one switched on carries the value to send.
                connect(button, &QRadioButton::toggled, this, [this, key, value](bool on) {
                    if (on) change(key, value);
                });
                // An exclusive group ignores setChecked(false) on its ticked button; that button
                // goes off when the matching one is set. The order in which these refreshers run
                // therefore does not matter.
                m_refreshers.push_back([this, key, value, button] {
                    button->setChecked(game::settingValue(m_settings, key) == value);
                });
            }
            line->addStretch(1);
            break;
        }
        case game::SettingControl::Language: {
            auto* languages = new QComboBox;
            languages->setAccessibleName(label);
            languages->addItem(word(game::grown_ups::kLanguageSystem), QString());
            for (const QString& language : window::languages()) {
                languages->addItem(languageName(language), language);
            }
            line->addWidget(languages);
            line->addSpacing(16);
            // Created before the handler below is connected, since the handler uses it.
            m_languageNote = note(QCoreApplication::translate(
                                      "GrownUpsPage", "言語は次に起動したときから変わります。"),
                                  nullptr);
            m_languageNote->hide();
            line->addWidget(m_languageNote, 1);
            line->addStretch(1);
            // Connected after the list is filled, because adding the first item to an empty box
            // already changes its index.
            connect(languages, &QComboBox::currentIndexChanged, this, [this, key, languages] {
                change(key, languages->currentData().toString().toStdString());
                // The window speaks the language it started in: the new one comes with the next
                // start, and the page says so.
                m_languageNote->setVisible(m_settings.language != m_layers.settings.language);
            });
            m_refreshers.push_back([this, languages] {
                const int index = languages->findData(QString::fromStdString(m_settings.language));
                // findData() gives -1 for a language that is not in the list; the box then shows
                // item 0, the system's language.
                languages->setCurrentIndex(std::max(index, 0));
            });
            break;
        }
        // Built above, ahead of the switch, since its box carries the label itself and spans both
        // columns.
        case game::SettingControl::Toggle:
            break;
    }
    if (m_layers.fixed.contains(row.key)) {
        // Greyed, and said why: the computer's administrator fixed it.
        controls->setEnabled(false);
        grid.addWidget(note(word(game::grown_ups::kFixedBySystem), nullptr), at + 1, 1);
    }
}

// Tries the value on a copy, so a refused one leaves m_settings untouched. It must pass twice:
// applySetting() reports no fault, and the settings as a whole are still drawable. True means
// accepted, even when nothing changed.
bool GrownUpsPage::change(std::string_view key, const std::string& value) {
    game::Settings next = m_settings;
    const bool taken = !game::applySetting(next, key, value) && game::drawable(next);
    // A value equal to the present one is taken without a report, so m_changed hears real changes
    // only.
    if (taken && next != m_settings) {
        // Stored before the callback, so settings() already gives the new values while the window
        // handles them.
        m_settings = next;
        m_changed(m_settings, key);
    }
    // Runs after a refusal too: this is what puts the control back.
    refresh();
    return taken;
}

void GrownUpsPage::refresh() {
    // Setting a control from the settings is no change of the grown-up's.
    const QList<QWidget*> widgets = findChildren<QWidget*>();
    // The blockers live until the function returns, past the last refresher. Without them each
    // setChecked() or setValue() would call change(), which calls refresh() again.
    std::vector<std::unique_ptr<QSignalBlocker>> quiet;
    for (QWidget* widget : widgets) quiet.push_back(std::make_unique<QSignalBlocker>(widget));
    for (const auto& refresher : m_refreshers) refresher();
}

// Gets the keys that the focused control did not use itself.
void GrownUpsPage::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Nothing of the page is touched after this call, which hands control to whoever opened
        // it.
        m_close();
        return;
    }
    // No key reaches the game under the page.
    event->accept();
}

}  // namespace window

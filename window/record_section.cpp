// SPDX-License-Identifier: GPL-3.0-or-later
#include "record_section.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "language.h"
#include "pictures.h"

namespace window {

namespace {

QString word(const char* text) { return shown(text); }

// The length goes along with the pointer, because a string_view need not end in a zero byte.
QString utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The same words as word() gives, but as a std::string, so that this function can be handed to
// game::viewCells and game::recordFaultMessage as their translator.
std::string translated(const char* text) { return shown(text).toStdString(); }

QLabel* heading(const char* text, QWidget* parent) {
    auto* label = new QLabel(word(text), parent);
    // Bold, and otherwise the page's letters.
    QFont font;
    font.setBold(true);
    label->setFont(font);
    return label;
}

// The chart's two colours: the problems in the plates' blue, the seconds in the fruit's orange.
const QColor kProblemsColour(70, 120, 200);
const QColor kSecondsColour(235, 140, 40);
const QColor kAxisColour(110, 110, 120);

// What a file dialog offers: "CSV (*.csv)".
QString filterOf(const char* suffix) {
    return QStringLiteral("%1 (*.%2)")
        .arg(QString::fromLatin1(suffix).toUpper(), QString::fromLatin1(suffix));
}

}  // namespace

// Each of the three functions keeps the bare `parent` pointer, so the parent must still exist
// whenever one of them is called.
RecordDialogs platformDialogs(QWidget* parent) {
    return {
        [parent](const QString& suggested, const QString& filter) {
            // Qt gives back an empty string when the dialog is cancelled, which is what the export
            // and import methods test for before they go on.
            return QFileDialog::getSaveFileName(parent, QString(), suggested, filter);
        },
        [parent](const QString& filter) {
            return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
        },
        [parent](const QString& question) {
            // The buttons carry the game's own words instead of Qt's standard ones, so the answer
            // is found by comparing the clicked button with `yes`. Anything other than that button
            // counts as a no.
            QMessageBox box(QMessageBox::Warning, QString(), question, QMessageBox::NoButton,
                            parent);
            QPushButton* yes =
                box.addButton(word(game::record_words::kDelete), QMessageBox::DestructiveRole);
            // Cancel is the default button, so pressing Return by habit does not delete anything.
            box.setDefaultButton(
                box.addButton(word(game::record_words::kCancel), QMessageBox::RejectRole));
            box.exec();
            return box.clickedButton() == yes;
        },
    };
}

// ---- the chart ----

RecordChart::RecordChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RecordChart"));
    setMinimumHeight(260);
}

// Keeps a copy of the figures and asks for a repaint, which Qt does later from the event loop. The
// name hides QWidget::show(), so showing the widget itself through a RecordChart needs
// setVisible() or a qualified call.
void RecordChart::show(const game::Chart& chart) {
    m_chart = chart;
    update();
}

// Works the whole layout out again from the font and the present size at each painting, so a
// resize or another font needs no extra step.
void RecordChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics(font());
    const int line = metrics.height();
    // The legend across the top, the divisors along the foot, each top at its axis's end.
    const QString problemsTop = QString::number(m_chart.problemsTop);
    const QString secondsTop = QString::number(m_chart.secondsTop);
    // The 12 pixels are 6 between the number and its axis and 6 at the widget's edge; the label
    // boxes below are drawn with the same 6.
    const int leftMargin = metrics.horizontalAdvance(problemsTop) + 12;
    const int rightMargin = metrics.horizontalAdvance(secondsTop) + 12;
    // Two lines are left free above the plot and two below. With a line of 20 pixels and a height
    // of 300, the plot starts at 40 and is 220 tall, and the divisors go in the 40 beneath it.
    const QRect plot(leftMargin, line * 2, width() - leftMargin - rightMargin, height() - line * 4);
    // A widget too small for its margins has no plot, and nothing at all is painted, the legend
    // included.
    if (plot.width() <= 0 || plot.height() <= 0) return;

    int x = leftMargin;
    // `x` moves along as the legend is drawn: a square, a gap of 6, the word, then a gap of one
    // line. With a line of 20 and a word 60 wide, the second square begins 106 pixels after the
    // first.
    for (const auto& [colour, text] :
         {std::pair{kProblemsColour, game::record_words::kChartProblems},
          std::pair{kSecondsColour, game::record_words::kChartSeconds}}) {
        // The square's foot lies on the baseline of its word: with a line of 20 it reaches from 5
        // down to 20, and the text is drawn at 20.
        painter.fillRect(QRect(x, line / 4, line, line * 3 / 4), colour);
        x += line + 6;
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QPoint(x, line), word(text));
        x += metrics.horizontalAdvance(word(text)) + line;
    }

    painter.setPen(kAxisColour);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.topLeft(), plot.bottomLeft());
    painter.drawLine(plot.topRight(), plot.bottomRight());
    painter.setPen(kProblemsColour);
    // Each number's box is one line tall and centred on the end of its axis, so the number stands
    // level with the line's end.
    painter.drawText(QRect(0, plot.top() - line / 2, leftMargin - 6, line),
                     Qt::AlignRight | Qt::AlignVCenter, problemsTop);
    painter.drawText(QRect(0, plot.bottom() - line / 2, leftMargin - 6, line),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
    painter.setPen(kSecondsColour);
    painter.drawText(QRect(plot.right() + 6, plot.top() - line / 2, rightMargin, line),
                     Qt::AlignLeft | Qt::AlignVCenter, secondsTop);
    painter.drawText(QRect(plot.right() + 6, plot.bottom() - line / 2, rightMargin, line),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("0"));

    const int groups = static_cast<int>(m_chart.bars.size());
    // Without bars the legend and the axes are still drawn. Leaving here also keeps the next line
    // from dividing by zero.
    if (groups == 0) return;
    // Each divisor gets an equal slot. In a plot 640 wide, 8 divisors have slots of 80 and bars of
    // 24, and the first pair stands around 40, the second around 120.
    const double slot = plot.width() / double(groups);
    const double bar = slot * 0.3;
    for (int i = 0; i < groups; ++i) {
        const game::ChartBar& each = m_chart.bars[static_cast<std::size_t>(i)];
        const double middle = plot.left() + slot * (i + 0.5);
        const auto draw = [&](double left, double share, const QColor& colour) {
            // A share is a part of the plot's height: 0.5 of 220 is a bar of 110. The clamp keeps
            // a share above 1 from running into the legend and one below 0 from hanging under the
            // foot.
            const double tall = plot.height() * std::clamp(share, 0.0, 1.0);
            painter.fillRect(QRectF(left, plot.bottom() - tall, bar, tall), colour);
        };
        // One pixel on each side of the middle leaves a gap of two between the pair of bars.
        draw(middle - bar - 1, each.problems, kProblemsColour);
        draw(middle + 1, each.seconds, kSecondsColour);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRectF(middle - slot / 2, plot.bottom() + 4, slot, line), Qt::AlignCenter,
                         QStringLiteral("÷%1").arg(each.divisor));
    }
}

// ---- the section ----

RecordSection::RecordSection(RecordStore& store, RecordDialogs dialogs,
                             std::function<void()> childrenChanged, QWidget* parent)
    : QWidget(parent),
      m_store(store),
      m_dialogs(std::move(dialogs)),
      m_childrenChanged(std::move(childrenChanged)) {
    setObjectName(QStringLiteral("RecordSection"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(heading(game::record_words::kHeading, this));
    auto* privacy = new QLabel(word(game::kRecordPrivacy), this);
    privacy->setWordWrap(true);
    column->addWidget(privacy);

    // The children: one line each, then the line that adds one.
    column->addWidget(heading(game::record_words::kChildren, this));
    // This layout starts empty; refreshChildren takes out its lines and builds them again from the
    // store.
    m_childList = new QVBoxLayout;
    column->addLayout(m_childList);
    auto* adding = new QHBoxLayout;
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("ChildName"));
    m_name->setPlaceholderText(word(game::record_words::kChildName));
    m_name->setAccessibleName(word(game::record_words::kChildName));
    // The field stops taking letters here, but the store checks the child again when it is added.
    m_name->setMaxLength(game::kMostNameLetters);
    m_picture = new QComboBox(this);
    m_picture->setObjectName(QStringLiteral("ChildPicture"));
    m_picture->setAccessibleName(word(game::record_words::kChildPicture));
    m_picture->setIconSize(QSize(40, 40));
    // An entry shows the icon alone. The picture's own text is kept as the item's data, which is
    // what the add button passes on to addChild.
    for (std::string_view picture : game::kChildPictures) {
        m_picture->addItem(QIcon(window::picture(utf8(picture), devicePixelRatioF())), QString(),
                           utf8(picture));
    }
    auto* add = new QPushButton(word(game::record_words::kAddChild), this);
    add->setObjectName(QStringLiteral("AddChild"));
    connect(add, &QPushButton::clicked, this,
            [this] { addChild(m_name->text(), m_picture->currentData().toString()); });
    // Return in the name field goes through the button's click, so both ways of adding read the
    // same two fields.
    connect(m_name, &QLineEdit::returnPressed, add, &QPushButton::click);
    adding->addWidget(new QLabel(word(game::record_words::kChildName), this));
    adding->addWidget(m_name, 1);
    adding->addWidget(new QLabel(word(game::record_words::kChildPicture), this));
    adding->addWidget(m_picture);
    adding->addWidget(add);
    column->addLayout(adding);

    // Whose problems, and of when.
    auto* choosing = new QHBoxLayout;
    m_selector = new QComboBox(this);
    m_selector->setObjectName(QStringLiteral("RecordChild"));
    m_selector->setAccessibleName(word(game::record_words::kChildren));
    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("RecordWhen"));
    // The order of the tabs matters: showsToday and chooseShown take index 0 as today and 1 as
    // all.
    m_tabs->addTab(word(game::record_words::kToday));
    m_tabs->addTab(word(game::record_words::kAll));
    m_tabs->setDrawBase(false);
    choosing->addWidget(m_selector);
    choosing->addWidget(m_tabs);
    choosing->addStretch(1);
    column->addLayout(choosing);
    // These are connected after the tabs are added, because the first added tab becomes current
    // and sends currentChanged. refreshView would then run while the table, the chart and the
    // other parts it uses are still null.
    connect(m_selector, &QComboBox::currentIndexChanged, this, [this] { refreshView(); });
    connect(m_tabs, &QTabBar::currentChanged, this, [this] { refreshView(); });

    // The headings follow game::kViewColumns, and appendRows puts cell i of a row in column i, so
    // the cells must come in that same order.
    m_table = new QTableWidget(0, static_cast<int>(game::kViewColumns.size()), this);
    m_table->setObjectName(QStringLiteral("RecordTable"));
    QStringList headings;
    for (game::ViewColumn each : game::kViewColumns) {
        headings << word(game::viewColumnHeading(each));
    }
    m_table->setHorizontalHeaderLabels(headings);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setMinimumHeight(280);
    column->addWidget(m_table);
    m_empty = new QLabel(word(game::record_words::kNoProblems), this);
    column->addWidget(m_empty);
    m_more = new QPushButton(word(game::record_words::kMore), this);
    m_more->setObjectName(QStringLiteral("RecordMore"));
    connect(m_more, &QPushButton::clicked, this, [this] { showMore(); });
    column->addWidget(m_more, 0, Qt::AlignLeft);

    column->addWidget(heading(game::record_words::kChart, this));
    m_chart = new RecordChart(this);
    column->addWidget(m_chart);

    // The files, and deleting.
    auto* files = new QHBoxLayout;
    // Makes one button of the bottom row. The helper may capture by reference because it is used
    // within this constructor and not kept.
    const auto button = [&](const char* text, const char* name, void (RecordSection::*act)()) {
        auto* each = new QPushButton(word(text), this);
        each->setObjectName(QLatin1String(name));
        // `act` is copied into the connection, which lives on after the constructor and its locals
        // are gone.
        connect(each, &QPushButton::clicked, this, [this, act] { (this->*act)(); });
        files->addWidget(each);
    };
    button(game::record_words::kExportCsv, "ExportCsv", &RecordSection::exportCsv);
    button(game::record_words::kExportJson, "ExportJson", &RecordSection::exportJson);
    button(game::record_words::kImport, "ImportJson", &RecordSection::importJson);
    button(game::record_words::kDeleteChild, "DeleteChild", &RecordSection::deleteShownChild);
    button(game::record_words::kDeleteEverything, "DeleteEverything",
           &RecordSection::deleteEverything);
    files->addStretch(1);
    column->addLayout(files);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("RecordMessage"));
    m_message->setWordWrap(true);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(m_message);

    // This must come last: it fills the list and the selector and then refreshes the table and the
    // chart, so those parts have to exist by now.
    refreshChildren();
}

// Reads the item's data and not its text, so the translated word for everyone is never taken for a
// child's name.
std::string RecordSection::child() const {
    return m_selector->currentData().toString().toStdString();
}

bool RecordSection::showsToday() const { return m_tabs->currentIndex() == 0; }

void RecordSection::say(const QString& words) { m_message->setText(words); }

void RecordSection::refreshChildren() {
    const std::vector<game::Child> children = m_store.children();
    // takeAt hands the item over and gives null once the layout is empty, which ends the loop. The
    // item does not own its widget, so both are deleted; the widget takes its picture, label and
    // button with it.
    while (QLayoutItem* item = m_childList->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const game::Child& each : children) {
        auto* line = new QWidget(this);
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        auto* picture = new QLabel(line);
        // The size is counted in device pixels: at a ratio of 2 the picture is fitted into 80 by
        // 80, so it stays sharp on a dense screen.
        picture->setPixmap(window::picture(utf8(each.picture), devicePixelRatioF())
                               .scaled(QSize(40, 40) * devicePixelRatioF(), Qt::KeepAspectRatio,
                                       Qt::SmoothTransformation));
        row->addWidget(picture);
        row->addWidget(new QLabel(utf8(each.name), line), 1);
        auto* remove = new QPushButton(word(game::record_words::kDeleteChild), line);
        // The buttons all show the same words, so the child's name is added for a screen reader to
        // tell them apart.
        remove->setAccessibleName(word(game::record_words::kDeleteChild) + QLatin1Char(' ') +
                                  utf8(each.name));
        // A copy for the connection to keep, since `each` belongs to a vector that ends with this
        // method.
        const std::string name = each.name;
        connect(remove, &QPushButton::clicked, this, [this, name] { removeChild(name); });
        row->addWidget(remove);
        m_childList->addWidget(line);
    }
    // The page opens on the child chosen on the start screen; then the selector keeps the child
    // it showed while that child is there.
    const std::string kept = m_selector->count() > 0 ? child() : m_store.chosenChild();
    {
        // Clearing and filling would send currentIndexChanged on the way and refresh the view for
        // passing choices. With the signals held back, the view is refreshed once, after this
        // block.
        const QSignalBlocker quiet(m_selector);
        m_selector->clear();
        m_selector->addItem(word(game::kEveryoneName), QString());
        for (const game::Child& each : children) {
            m_selector->addItem(utf8(each.name), utf8(each.name));
        }
        // findData gives -1 for a child no longer there, and the max turns that into 0, the entry
        // for everyone.
        m_selector->setCurrentIndex(std::max(0, m_selector->findData(utf8(kept))));
    }
    refreshView();
}

// Starts the table over. m_today and m_shownRows must be set before appendRows, which reads both.
void RecordSection::refreshView() {
    // The day is kept until the next refresh, so that showMore goes on with the same day's list
    // even when midnight has passed in between.
    m_today = RecordStore::today();
    m_table->setRowCount(0);
    m_shownRows = 0;
    appendRows();
    const game::ChildFigures figures = m_store.figuresOf(child(), m_today);
    m_chart->show(game::chartOf(showsToday() ? figures.today : figures.all));
}

// Adds the next page under the rows already there. m_shownRows is both the number of rows the
// store is to skip and the table row to fill next.
void RecordSection::appendRows() {
    const std::string date = showsToday() ? m_today : std::string();
    // One more than is shown says whether there are more.
    std::vector<game::ProblemRow> rows =
        m_store.newestOf(child(), game::kViewRowsAtOnce + 1, m_shownRows, date);
    // Were the page 50 rows, 51 would be asked for: a 51st row shows that there are more, and it
    // is dropped here, to be read again as the first of the next page.
    const bool more = rows.size() > static_cast<std::size_t>(game::kViewRowsAtOnce);
    if (more) rows.pop_back();
    const game::AnswerWords notation = answerWords();
    // The table must have its new rows before setItem is called for them; the rows already filled
    // stay as they are.
    m_table->setRowCount(m_shownRows + static_cast<int>(rows.size()));
    for (const game::ProblemRow& row : rows) {
        const auto cells = game::viewCells(row, notation, translated);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            auto* item = new QTableWidgetItem(utf8(cells[i]));
            m_table->setItem(m_shownRows, static_cast<int>(i), item);
        }
        ++m_shownRows;
    }
    m_more->setVisible(more);
    m_empty->setVisible(m_shownRows == 0);
}

void RecordSection::showMore() { appendRows(); }

// A name the selector does not hold shows everyone.
void RecordSection::chooseShown(const std::string& child, bool today) {
    m_selector->setCurrentIndex(std::max(0, m_selector->findData(utf8(child))));
    m_tabs->setCurrentIndex(today ? 0 : 1);
    // The two setters above send their signals only when the index changes, so this call refreshes
    // the view even if the same child and day were already shown.
    refreshView();
}

void RecordSection::addChild(const QString& name, const QString& picture) {
    const game::Child child{name.trimmed().toStdString(), picture.toStdString()};
    // The store checks this limit again under its write lock; asking here first lets the page give
    // the message about too many children.
    if (m_store.children().size() >= static_cast<std::size_t>(game::kMostChildren)) {
        say(word(game::record_words::kTooManyChildren));
        return;
    }
    // A name of nothing but spaces is empty after trimming, and the empty name already stands for
    // everyone. A refusal by the store gets the same message, and the typed name stays in the
    // field to be changed.
    if (child.name.empty() || !m_store.addChild(child)) {
        say(word(game::record_words::kNameTaken));
        return;
    }
    say(QString());
    m_name->clear();
    refreshChildren();
    // The callback may be empty, and calling an empty std::function throws.
    if (m_childrenChanged) m_childrenChanged();
}

// An empty name is allowed: it stands for the problems kept under everyone, and the question then
// shows the word for everyone.
void RecordSection::removeChild(const std::string& name) {
    const QString shownName = name.empty() ? word(game::kEveryoneName) : utf8(name);
    if (!m_dialogs.confirm(word(game::record_words::kConfirmDeleteChild).arg(shownName))) return;
    m_store.removeChild(name);
    refreshChildren();
    if (m_childrenChanged) m_childrenChanged();
}

void RecordSection::deleteShownChild() { removeChild(child()); }

void RecordSection::deleteEverything() {
    if (!m_dialogs.confirm(word(game::record_words::kConfirmDeleteEverything))) return;
    m_store.removeEverything();
    refreshChildren();
    if (m_childrenChanged) m_childrenChanged();
}

// Writes the problems of the whole record, whatever child or day is shown.
void RecordSection::exportCsv() {
    const QString path = m_dialogs.saveFile(QStringLiteral("poterin-record.csv"), filterOf("csv"));
    if (path.isEmpty()) return;
    const std::string bytes =
        game::recordCsv(m_store.read().problems, translated(game::kEveryoneName));
    QFile file(path);
    // A failed opening skips the write, and a write that takes fewer bytes than given counts as a
    // failure too. Either way the file's own error is shown.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size())) {
        say(file.errorString());
    }
}

void RecordSection::exportJson() {
    const QString path =
        m_dialogs.saveFile(QStringLiteral("poterin-record.json"), filterOf("json"));
    if (path.isEmpty()) return;
    const std::string bytes = game::recordJson(m_store.read());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size())) {
        say(file.errorString());
    }
}

// Ends in one of three ways: the file is refused by the rules, the store fails, or the counts are
// shown. The children and the table are read again after a success alone.
void RecordSection::importJson() {
    const QString path = m_dialogs.openFile(filterOf("json"));
    if (path.isEmpty()) return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        say(word(game::record_words::kRefused) + QLatin1Char(' ') + file.errorString());
        return;
    }
    // A byte past the most a record may be is enough for the rules to refuse it as too large.
    const QByteArray bytes = file.read(static_cast<qint64>(game::kMostRecordBytes) + 1);
    // The view points into `bytes` without copying, so `bytes` has to live until the import is
    // done.
    const RecordImport outcome =
        m_store.importJson(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (outcome.fault) {
        say(word(game::record_words::kRefused) + QLatin1Char(' ') +
            utf8(game::recordFaultMessage(*outcome.fault, translated)));
        return;
    }
    if (!outcome.storeError.isEmpty()) {
        say(word(game::record_words::kRefused) + QLatin1Char(' ') + outcome.storeError);
        return;
    }
    say(word(game::record_words::kImported).arg(outcome.added).arg(outcome.known));
    refreshChildren();
    // Imported problems alone do not change who can be chosen, so the callback waits for a new
    // child.
    if (outcome.newChildren > 0 && m_childrenChanged) m_childrenChanged();
}

}  // namespace window

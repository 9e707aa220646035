// SPDX-License-Identifier: GPL-3.0-or-later
// The record's part of the grown-up's page, opened in the window over a record of the test's own:
// children added and refused, the table newest first and a page at a time, the chart's bars, the
// files in and out, and nothing deleted without a yes. The dialogs are answered by the test.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>

#include "language.h"
#include "record_store.h"
#include "window_play.h"

namespace {

using window::shown;

// Joined with a counter it makes a problem's id, so the same counter gives the same id each time a
// row is built.
const std::string kDevice = "fedcba9876543210fedcba9876543210";

// Follows one path in each test: a record is put on disk, the grown-up's page is opened over it
// and worked by its own methods, and the outcome is read from the page and from disk again. The
// fields at the end are the answers to the dialogs, so no real dialog opens and holds the test up.
class GrownUpsRecordTest : public PlayTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(data.isValid());
        // The page opens the record at its usual place, here a folder of this test's own.
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        PlayTest::SetUp();
    }

    // The page opened, its record's part answering the dialogs from the test's fields.
    window::RecordSection& section() {
        form.openGrownUpsPage();
        window::RecordSection* section = form.grownUpsPage()->recordSection();
        EXPECT_NE(section, nullptr);
        // The three functions read the fixture's fields when they are called, so a test may change
        // the file or the answer after the page is open. An empty path stands for a file dialog
        // that was cancelled.
        section->setDialogs({
            [this](const QString&, const QString&) { return fileToWrite; },
            [this](const QString&) { return fileToRead; },
            [this](const QString& question) {
                questions.push_back(question);
                return yes;
            },
        });
        return *section;
    }

    // Makes a new store over the same path at each call, so a check reads what was saved and not
    // what the page remembers.
    window::RecordStore store() { return window::RecordStore(window::RecordStore::defaultPath()); }

    QString file(const char* name) { return data.filePath(QLatin1String(name)); }
    // The file is closed as the function returns, so all the bytes are written before an import
    // reads them.
    void write(const QString& path, const std::string& bytes) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    // A cell without an item gives "(none)", which makes a missing row a readable failure instead
    // of a null pointer.
    static std::string cell(window::RecordSection& section, int row, int column) {
        const QTableWidgetItem* item = section.table().item(row, column);
        return item != nullptr ? item->text().toStdString() : std::string("(none)");
    }

    QTemporaryDir data;
    QString fileToWrite;
    QString fileToRead;
    // The answer is no unless a test says otherwise.
    bool yes = false;
    std::vector<QString> questions;
};

// A problem of another device's, `counter` minutes after 08:00 on `day`.
game::ProblemRow problem(int counter, const std::string& child, int n, int d, double seconds,
                         const std::string& day = window::RecordStore::today()) {
    char time[8];
    // The division comes before the remainder: 200 gives 200 / 60 = 3, so hour 11 and minute 20.
    // Hours stay between 08 and 19, so a counter of 720 would start again at 08:00 and break the
    // order by time.
    std::snprintf(time, sizeof time, "%02d:%02d", 8 + counter / 60 % 12, counter % 60);
    // The quotient and remainder are worked out from `n` and `d`, so a row always agrees with
    // itself; `d` must not be 0.
    return game::ProblemRow{.id = game::problemId(kDevice, counter),
                            .endedAt = day + "T" + time + ":00+09:00",
                            .child = child,
                            .n = n,
                            .d = d,
                            .quotient = n / d,
                            .remainder = n % d,
                            .remainderSetting = true,
                            .difficulty = game::RecordDifficulty::Normal,
                            .seconds = seconds,
                            .misses = 1,
                            .input = game::PlacedBy::Mouse};
}

TEST_F(GrownUpsRecordTest, AChildIsAddedWithANameAndAPictureAndRefusedWhenTheNameCannotBe) {
    window::RecordSection& page = section();
    const QString taken = shown(game::record_words::kNameTaken);
    struct Case {
        const char* name;
        const char* typed;
        QString said;
    };
    // The cases run in order on one page, and the refusals of "はな" rest on the first case having
    // added it. An empty `said` means that the child was accepted.
    const Case cases[] = {
        {"a new name", "はな", ""},
        {"the same name again", "はな", taken},
        {"the same name with blanks round it", "  はな ", taken},
        {"no name", "", taken},
        {"blanks alone", "   ", taken},
        {"another new name", "ゆき", ""},
    };
    for (const Case& c : cases) {
        page.addChild(QString::fromUtf8(c.typed), QStringLiteral("parfait"));
        EXPECT_EQ(page.message().text(), c.said) << c.name;
    }
    // Both children kept the picture they were given, and none of the refused names reached the
    // disk.
    EXPECT_EQ(store().children(),
              (std::vector<game::Child>{{"はな", "parfait"}, {"ゆき", "parfait"}}));
    // The selector offers everyone first, then each child.
    const auto* selector = page.findChild<QComboBox*>(QStringLiteral("RecordChild"));
    ASSERT_NE(selector, nullptr);
    ASSERT_EQ(selector->count(), 3);
    EXPECT_EQ(selector->itemText(0), shown(game::kEveryoneName));
    EXPECT_EQ(selector->itemText(2), QStringLiteral("ゆき"));

    // Two children are in already, so counting from 3 fills the record exactly to its limit. The
    // next one must be refused.
    for (int i = 3; i <= game::kMostChildren; ++i) page.addChild(QString::number(i), "apple");
    EXPECT_EQ(page.message().text(), QString());
    page.addChild(QStringLiteral("31"), QStringLiteral("apple"));
    EXPECT_EQ(page.message().text(), shown(game::record_words::kTooManyChildren));
    EXPECT_EQ(store().children().size(), std::size_t(game::kMostChildren));
}

TEST_F(GrownUpsRecordTest, TheTableShowsTheChildsRowsNewestFirstAHundredAtATime) {
    game::Record record;
    record.children = {{"はな", "apple"}};
    // 200 problems of はな today, one of everyone's, and one of はな's from long ago.
    for (int i = 1; i <= 200; ++i) record.problems.push_back(problem(i, "はな", 19, 5, 12.34));
    record.problems.push_back(problem(201, "", 20, 5, 3));
    record.problems.push_back(problem(202, "はな", 20, 4, 7, "2026-01-02"));
    // Imported before the page is opened, so the page finds the rows when it first reads the
    // record.
    ASSERT_TRUE(store().importJson(game::recordJson(record)).ok());

    window::RecordSection& page = section();
    auto* more = page.findChild<QPushButton*>(QStringLiteral("RecordMore"));
    ASSERT_NE(more, nullptr);
    page.chooseShown("はな", false);
    // 201 rows belong to はな, the 200 of today and the old one; the row without a child is not
    // hers.
    EXPECT_EQ(page.table().rowCount(), game::kViewRowsAtOnce);
    // The newest first: 200 ended at 11:20, 199 at 11:19.
    EXPECT_EQ(cell(page, 0, 0), window::RecordStore::today() + " 11:20");
    EXPECT_EQ(cell(page, 1, 0), window::RecordStore::today() + " 11:19");
    EXPECT_EQ(cell(page, 0, 1), "19 ÷ 5 ＝ 3 あまり 4");
    EXPECT_EQ(cell(page, 0, 2), "12.3 秒");
    // isHidden() tells of the button's own state, while isVisible() would also be false whenever
    // something around it is not shown.
    EXPECT_FALSE(more->isHidden());
    more->click();
    EXPECT_EQ(page.table().rowCount(), 200);
    // Row 0 holds counter 200, so row 100 holds counter 100, which is 1 hour and 40 minutes after
    // 08:00. A second page that began one row off would show here.
    EXPECT_EQ(cell(page, 100, 0), window::RecordStore::today() + " 09:40");
    more->click();
    ASSERT_EQ(page.table().rowCount(), 201);
    EXPECT_EQ(cell(page, 200, 0), "2026-01-02 11:22");
    EXPECT_TRUE(more->isHidden());

    // Today leaves the old problem out: two pages exactly, and no button for a third.
    page.chooseShown("はな", true);
    EXPECT_EQ(page.table().rowCount(), 100);
    more->click();
    EXPECT_EQ(page.table().rowCount(), 200);
    // The last row is counter 1, a minute after 08:00, so no row was lost or shown twice between
    // the pages.
    EXPECT_EQ(cell(page, 199, 0), window::RecordStore::today() + " 08:01");
    EXPECT_TRUE(more->isHidden());
    // Everyone's are everyone's alone.
    page.chooseShown("", true);
    // An empty name picks the problems that belong to no child; it does not add up those of all
    // the children.
    ASSERT_EQ(page.table().rowCount(), 1);
    EXPECT_EQ(cell(page, 0, 1), "20 ÷ 5 ＝ 4");
}

TEST_F(GrownUpsRecordTest, TheChartShowsEachDivisorsProblemsAndMedianSecondsTodayOrOfAll) {
    game::Record record;
    record.problems = {
        problem(1, "", 9, 3, 10),
        problem(2, "", 9, 3, 30),
        problem(3, "", 9, 3, 20),
        problem(4, "", 10, 5, 4),
        problem(5, "", 9, 3, 80, "2026-01-02"),
    };
    ASSERT_TRUE(store().importJson(game::recordJson(record)).ok());
    window::RecordSection& page = section();
    struct Case {
        const char* name;
        bool today;
        int problemsTop, secondsTop;
        game::ChartBar three, five;
    };
    // A bar's height is its share of the top of its scale: 3 problems of 5 give 0.6, and 4 seconds
    // of 50 give 0.08. The old problem of 80 seconds moves the median of ÷3 from 20 to 25, and
    // with it the top for seconds from 20 to 50.
    const Case cases[] = {
        // ÷3: 3 problems, median 20 of tops 5 and 20; ÷5: 1 problem of 4 seconds.
        {"today", true, 5, 20, {3, 0.6, 1.0}, {5, 0.2, 0.2}},
        // ÷3: 4 problems, median 25 (20 and 30) of tops 5 and 50.
        {"all", false, 5, 50, {3, 0.8, 0.5}, {5, 0.2, 0.08}},
    };
    for (const Case& c : cases) {
        page.chooseShown("", c.today);
        const game::Chart& chart = page.chart().chart();
        EXPECT_EQ(chart.problemsTop, c.problemsTop) << c.name;
        EXPECT_EQ(chart.secondsTop, c.secondsTop) << c.name;
        // There is one bar for each divisor from 3 to 9, so a divisor's bar is at its number less
        // 3: ÷5 is bars[2].
        ASSERT_EQ(chart.bars.size(), 7u) << c.name;
        EXPECT_EQ(chart.bars[0], c.three) << c.name;
        EXPECT_EQ(chart.bars[2], c.five) << c.name;
        // A divisor without problems keeps its bar, at height 0, so the others do not move up.
        EXPECT_EQ(chart.bars[1], (game::ChartBar{4, 0, 0})) << c.name;
    }
}

TEST_F(GrownUpsRecordTest, AnImportAddsWhatIsNewOnceAndABadFileChangesNothing) {
    game::Record record;
    record.children = {{"はな", "apple"}};
    record.problems = {problem(1, "はな", 9, 3, 10), problem(2, "", 9, 4, 10)};
    fileToRead = file("record.json");
    write(fileToRead, game::recordJson(record));
    window::RecordSection& page = section();

    page.importJson();
    // arg() fills the lowest numbered marker first, so the first number is the rows added and the
    // second the rows that were there already.
    EXPECT_EQ(page.message().text(), shown(game::record_words::kImported).arg(2).arg(0));
    page.importJson();
    // The same file again adds nothing: both rows are now counted as known.
    EXPECT_EQ(page.message().text(), shown(game::record_words::kImported).arg(0).arg(2));
    EXPECT_EQ(store().read(), record);

    // The file cut short, and a record with a row of N = -1.
    const std::string whole = game::recordJson(record);
    std::string negative = whole;
    // The text `"n": 9` is 6 characters long, and find() gives its first place, so only the first
    // row is spoilt. It must match the spacing recordJson() writes; if it is not found, replace()
    // throws.
    negative.replace(negative.find("\"n\": 9"), 6, "\"n\": -1");
    for (const std::string& bad : {whole.substr(0, whole.size() / 2), negative}) {
        write(fileToRead, bad);
        page.importJson();
        // The expected fault comes from reading the same bytes directly, so the test checks that
        // the page passes on the reader's reason, whatever its wording.
        const game::RecordFault fault = *game::readRecordJson(bad).fault;
        EXPECT_EQ(page.message().text().toStdString(),
                  shown(game::record_words::kRefused).toStdString() + " " +
                      game::recordFaultMessage(
                          fault, [](const char* text) { return shown(text).toStdString(); }));
        // Checked after each bad file, since the second has a good row after the bad one and that
        // row must not get in alone.
        EXPECT_EQ(store().read(), record);
    }
}

TEST_F(GrownUpsRecordTest, TheRecordLeavesAsTheFilesItIsReadBackFrom) {
    game::Record record;
    record.children = {{"はな", "apple"}};
    record.problems = {problem(1, "はな", 9, 3, 10), problem(2, "", 9, 4, 10)};
    ASSERT_TRUE(store().importJson(game::recordJson(record)).ok());
    window::RecordSection& page = section();
    fileToWrite = file("out.json");
    page.exportJson();
    // The dialog's answer is read at each export, so changing the field is enough to send the
    // second file elsewhere.
    fileToWrite = file("out.csv");
    page.exportCsv();

    QFile json(file("out.json"));
    ASSERT_TRUE(json.open(QIODevice::ReadOnly));
    const QByteArray bytes = json.readAll();
    // The view only points into `bytes`, so that array has to live until the reading is done.
    const game::RecordReading reading =
        game::readRecordJson(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    EXPECT_EQ(reading.record, record);
    QFile csv(file("out.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(csv.readAll().toStdString(), game::recordCsv(record.problems, "みんな"));

    // No file chosen, nothing written.
    fileToWrite.clear();
    // The earlier export left this file, so it is removed first; if it is there afterwards, the
    // cancelled export wrote it.
    QFile::remove(file("out.json"));
    page.exportJson();
    EXPECT_FALSE(QFile::exists(file("out.json")));
}

TEST_F(GrownUpsRecordTest, NothingIsDeletedWithoutAYes) {
    game::Record record;
    record.children = {{"はな", "apple"}, {"ゆき", "parfait"}};
    record.problems = {problem(1, "はな", 9, 3, 10), problem(2, "ゆき", 9, 4, 10),
                       problem(3, "", 9, 4, 10)};
    ASSERT_TRUE(store().importJson(game::recordJson(record)).ok());
    window::RecordSection& page = section();

    page.chooseShown("はな", false);
    yes = false;
    page.deleteShownChild();
    page.deleteEverything();
    EXPECT_EQ(store().read(), record);
    // Both deletions asked and both were refused, so the record is whole and there are two
    // questions. The first must name the child it is about.
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_TRUE(questions[0].contains(QStringLiteral("はな")));

    yes = true;
    page.deleteShownChild();
    const game::Record left = store().read();
    EXPECT_EQ(left.children, (std::vector<game::Child>{{"ゆき", "parfait"}}));
    // The child's own problem goes with her, which leaves ゆき's and the one that belongs to no
    // child.
    EXPECT_EQ(left.problems.size(), 2u);
    // The page shows everyone again: the child it showed is gone.
    EXPECT_EQ(page.child(), "");
    page.deleteEverything();
    EXPECT_EQ(store().read(), game::Record{});
}

}  // namespace

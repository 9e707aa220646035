// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's record in its SQLite file: what is kept and read back, what an import adds or
// refuses, and what a program killed in the middle of writing leaves behind. Started as
// `window_record_store_test --keep-problems-until-killed FILE`, it is the writer that gets killed.
#include "record_store.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <string>
#include <vector>

namespace window {
namespace {

// Thirty-two hexadecimal characters, the length a device identity has here: countersOf relies on
// it when it cuts the identity off a row.
const std::string kOtherDevice = "fedcba9876543210fedcba9876543210";

// A row that fits its own sum: the defaults 45 and 8 give quotient 5 and remainder 5. The divisor
// must not be zero, as it divides here. The identity stays empty because RecordStore::add gives
// one, and 31.54 has a second decimal so that a test can see it rounded away. An empty child is a
// problem under no child's name, which the store takes without any addChild.
game::ProblemRow problem(int n = 45, int d = 8, const std::string& child = "") {
    return game::ProblemRow{.id = "",
                            .endedAt = "2026-12-15T10:04:05+09:00",
                            .child = child,
                            .n = n,
                            .d = d,
                            .quotient = n / d,
                            .remainder = n % d,
                            .remainderSetting = true,
                            .difficulty = game::RecordDifficulty::Normal,
                            .seconds = 31.54,
                            .misses = 2,
                            .input = game::PlacedBy::Keys};
}

// The child of that number, "c7"; appended rather than added, which GCC 12 warns of wrongly at -O3.
game::Child numbered(int number) {
    std::string name = "c";
    name += std::to_string(number);
    return {name, "apple"};
}

// A problem another device kept.
game::ProblemRow theirs(int counter, const std::string& child = "") {
    game::ProblemRow row = problem(20, 5, child);
    // The identity is set here, unlike in problem(), because an import keeps the identities the
    // file brings.
    row.id = game::problemId(kOtherDevice, counter);
    // Already a whole number of tenths, so the row comes back equal after it has gone through JSON
    // and the database.
    row.seconds = 12.5;
    return row;
}

// The answer of one SQL statement on a connection of the test's own, beside the store's.
QString sqlAnswer(const QString& path, const QString& statement) {
    // Stays empty when the file does not open or the statement fails, so a failure shows up as a
    // mismatch in the caller's comparison. Several rows come back joined by commas, first column
    // only.
    QString answer;
    {
        // The inner block ends the lives of the query and the database handle before
        // removeDatabase below. Qt warns that a connection is still in use if either of them
        // outlives it, and the name "check" has to be free for the next call.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "check");
        database.setDatabaseName(path);
        if (database.open()) {
            QSqlQuery query(database);
            QStringList values;
            if (query.exec(statement)) {
                while (query.next()) values << query.value(0).toString();
            }
            answer = values.join(QLatin1Char(','));
        }
    }
    QSqlDatabase::removeDatabase("check");
    return answer;
}

class RecordStoreTest : public ::testing::Test {
protected:
    QTemporaryDir m_folder;
    // Must stand after m_folder, since members are initialised in the order they are declared and
    // this one asks the folder for its path. Nothing in the tests makes the "poterin" folder, so
    // opening the store has to. Each test gets a new folder, which is removed with the fixture.
    QString m_path = m_folder.filePath(QStringLiteral("poterin/record.sqlite"));
};

TEST_F(RecordStoreTest, AProblemIsKeptUnderTheDevicesNextIdentityAndReadsBack) {
    std::string device;
    {
        RecordStore store(m_path);
        ASSERT_TRUE(store.isOpen()) << store.error().toStdString();
        device = store.deviceId();
        EXPECT_TRUE(game::isDeviceId(device));
        ASSERT_TRUE(store.addChild({"はな", "apple"}));
        // What add returns is the row as it was kept, with its identity and its rounded seconds,
        // so the reads below can be compared with it directly.
        const auto first = store.add(problem());
        const auto second = store.add(problem(20, 5, "はな"));
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->id, device + "-1");
        EXPECT_EQ(second->id, device + "-2");
        // Kept to the tenth, as every file writes it.
        EXPECT_EQ(first->seconds, 31.5);
        const game::Record record = store.read();
        EXPECT_EQ(record.children, (std::vector<game::Child>{{"はな", "apple"}}));
        EXPECT_EQ(record.problems, (std::vector<game::ProblemRow>{*first, *second}));
        EXPECT_EQ(store.problemsOf("はな"), (std::vector<game::ProblemRow>{*second}));
        // The empty name asks for the rows without a child, not for all rows: the second problem
        // is missing from the answer.
        EXPECT_EQ(store.problemsOf(""), (std::vector<game::ProblemRow>{*first}));
        EXPECT_TRUE(store.problemsOf("ゆき").empty());
    }
    // Opened again, the device is the same and counts on.
    RecordStore again(m_path);
    // The first store was closed at the end of its block, so the identity and the counter can only
    // have come from the file.
    EXPECT_EQ(again.deviceId(), device);
    EXPECT_EQ(again.read().problems.size(), 2u);
    EXPECT_EQ(again.add(problem())->id, device + "-3");
}

TEST_F(RecordStoreTest, AProblemThatBreaksARuleOrNamesAStrangerIsNotKept) {
    RecordStore store(m_path);
    game::ProblemRow negative = problem();
    negative.n = -1;
    EXPECT_FALSE(store.add(negative));
    // The row itself is sound; it is refused because no child of that name has been added.
    EXPECT_FALSE(store.add(problem(45, 8, "ゆき")));
    EXPECT_TRUE(store.read().problems.empty());
    EXPECT_FALSE(store.addChild({"", "apple"}));
    // Fills every place, c0 to c29, so the next child is one more than the record holds.
    for (int i = 0; i < game::kMostChildren; ++i) {
        ASSERT_TRUE(store.addChild(numbered(i)));
    }
    EXPECT_FALSE(store.addChild({"one too many", "apple"}));
    EXPECT_FALSE(store.addChild({"c0", "pastry"}));
    EXPECT_EQ(store.read().children.size(), 30u);
}

TEST_F(RecordStoreTest, TheFileIsSqliteInWalWithTheProblemsColumnsAndItsSchemaVersion) {
    { RecordStore store(m_path); }
    // Creating and closing a store was enough to make the file. It holds a child's record, so
    // neither the group nor others may read it, nor others write it; any of these three bits would
    // make the result non-zero.
    EXPECT_EQ(QFile::permissions(m_path) &
                  (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
              0);
    // WAL is a lasting property of an SQLite file, which is why a second connection, opened after
    // the store has closed, still reports it.
    EXPECT_EQ(sqlAnswer(m_path, "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(sqlAnswer(m_path, "PRAGMA user_version"), "1");
    QStringList columns;
    // Table columns are listed in the order they were defined, so this checks the order of the
    // names as well as the names.
    for (std::string_view name : game::kRecordColumns) columns << QString::fromUtf8(name);
    EXPECT_EQ(sqlAnswer(m_path, "SELECT name FROM pragma_table_info('problems')"),
              columns.join(','));
    // A file of a later version is left alone, not written over.
    sqlAnswer(m_path, "PRAGMA user_version = 2");
    // The version is now 2, one above what the store writes. It must refuse to open, and add on
    // the closed store must report failure.
    RecordStore newer(m_path);
    EXPECT_FALSE(newer.isOpen());
    EXPECT_FALSE(newer.add(problem()));
}

TEST_F(RecordStoreTest, TheFileIsUnderXdgDataHome) {
    // The environment belongs to the whole process, so the old value is put back at the end. The
    // check in between is an EXPECT, which lets the test go on to that line even when it fails.
    const QByteArray before = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", m_folder.path().toUtf8());
    EXPECT_EQ(RecordStore::defaultPath(), m_folder.path() + "/poterin/record.sqlite");
    qputenv("XDG_DATA_HOME", before);
}

TEST_F(RecordStoreTest, AnImportedRecordShowsTheSameRowsAndASecondImportAddsNothing) {
    RecordStore store(m_path);
    store.addChild({"はな", "apple"});
    const game::ProblemRow own = *store.add(problem(20, 5, "はな"));
    // Three cases in one file: a child known here under another picture, a child who is new and
    // has a row in the same file, and a row this store already holds.
    const game::Record file{{{"はな", "pastry"}, {"ゆき", "parfait"}},
                            {theirs(1), theirs(2, "ゆき"), own}};

    const RecordImport first = store.importJson(game::recordJson(file));
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(first.added, 2);
    EXPECT_EQ(first.known, 1);
    EXPECT_EQ(first.newChildren, 1);
    const game::Record kept = store.read();
    // The known child keeps the picture chosen here, "apple", and not the file's "pastry".
    EXPECT_EQ(kept.children, (std::vector<game::Child>{{"はな", "apple"}, {"ゆき", "parfait"}}));
    // The store's own row was added first and stays first; the imported ones follow with the other
    // device's identities unchanged.
    EXPECT_EQ(kept.problems, (std::vector<game::ProblemRow>{own, theirs(1), theirs(2, "ゆき")}));

    const RecordImport second = store.importJson(game::recordJson(file));
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(second.added, 0);
    EXPECT_EQ(second.known, 3);
    EXPECT_EQ(store.read(), kept);

    // What this store exports, another store takes whole.
    QTemporaryDir elsewhere;
    RecordStore other(elsewhere.filePath("record.sqlite"));
    ASSERT_TRUE(other.importJson(game::recordJson(kept)).ok());
    EXPECT_EQ(other.read(), kept);
}

TEST_F(RecordStoreTest, ARefusedImportLeavesTheRecordAsItWas) {
    RecordStore store(m_path);
    // Leaves exactly one of the thirty places free, so that one new child fits and two do not.
    for (int i = 0; i < 29; ++i) store.addChild(numbered(i));
    store.add(problem());
    const game::Record before = store.read();

    const std::string good = game::recordJson({{{"ゆき", "parfait"}}, {theirs(1, "ゆき")}});
    // The first row is good and only the second breaks a rule. If rows were written as they were
    // checked, the first would stay behind and the comparison with the earlier record would fail.
    game::Record negative{{}, {theirs(1), theirs(2)}};
    negative.problems[1].n = -1;
    const game::Record twoNew{{{"ゆき", "parfait"}, {"そら", "apple"}}, {theirs(1)}};
    const struct Case {
        const char* name;
        std::string file;
        const char* message;
    } cases[] = {
        {"an empty file", "", "ファイルが空です"},
        {"a truncated file", good.substr(0, good.size() - 5),
         "5 行目: ファイルが途中で切れています"},
        {"a row with N = -1", game::recordJson(negative), "2 問目 n: 範囲の外です"},
        {"a CSV", game::recordCsv({theirs(1)}, "みんな"), "ぽてりんの記録のファイルではありません"},
        {"two children more than 29", game::recordJson(twoNew), "children: 子どもが30人を超えます"},
    };
    // All the cases run against the same store, so each one also depends on the refusals before it
    // having left nothing.
    for (const Case& each : cases) {
        const RecordImport outcome = store.importJson(each.file);
        ASSERT_TRUE(outcome.fault) << each.name;
        EXPECT_EQ(game::recordFaultMessage(*outcome.fault), each.message) << each.name;
        EXPECT_EQ(outcome.added, 0) << each.name;
        EXPECT_EQ(store.read(), before) << each.name;
    }
    // The one new child fits.
    EXPECT_TRUE(store.importJson(good).ok());
    EXPECT_EQ(store.read().children.size(), 30u);
}

TEST_F(RecordStoreTest, ForgettingAChildTakesTheirProblemsAndNoOneElses) {
    RecordStore store(m_path);
    store.addChild({"はな", "apple"});
    store.addChild({"ゆき", "parfait"});
    store.add(problem(20, 5, "はな"));
    const game::ProblemRow yuki = *store.add(problem(21, 5, "ゆき"));
    const game::ProblemRow everyone = *store.add(problem());
    ASSERT_TRUE(store.removeChild("はな"));
    game::Record record = store.read();
    EXPECT_EQ(record.children, (std::vector<game::Child>{{"ゆき", "parfait"}}));
    // The problem kept under no name stays too, since only rows with the forgotten child's name
    // go.
    EXPECT_EQ(record.problems, (std::vector<game::ProblemRow>{yuki, everyone}));

    // Three problems were added above, so the next identity ends in 4 although no row is left. The
    // counter therefore cannot be worked out from the rows in the table.
    ASSERT_TRUE(store.removeEverything());
    EXPECT_EQ(store.read(), game::Record{});
    // Identities are never given twice, even after everything is forgotten.
    EXPECT_EQ(store.add(problem())->id, store.deviceId() + "-4");
}

// A small record of mixed moments, offsets, children and divisors, imported as another device's.
game::Record mixedRecord() {
    game::Record record;
    record.children = {{"はな", "apple"}, {"ゆき", "parfait"}};
    const struct {
        const char* endedAt;
        const char* child;
        int n, d;
        double seconds;
    } rows[] = {
        {"2026-12-15T10:00:00+09:00", "", 20, 5, 10},   // 01:00 UTC
        {"2026-12-15T02:30:00+00:00", "", 21, 5, 30},   // 02:30 UTC: later, though it reads earlier
        {"2026-12-15T03:00:00Z", "", 22, 5, 20},        // the same moment as the next
        {"2026-12-15T03:00:00Z", "", 23, 3, 7.5},       // a later counter
        {"2026-12-14T23:59:59+09:00", "", 24, 5, 100},  // yesterday, the child's clock
        {"2026-12-14T20:00:00-05:00", "", 10, 3, 4},  // the first's moment, the 14th for the child
        {"2026-12-15T08:00:00+09:00", "はな", 30, 9, 1},
        {"2026-12-15T09:00:00+09:00", "はな", 31, 9, 3},
    };
    // Identities follow the position in the table above, from 1 to 8. The tests name rows by these
    // numbers, so a row put in the middle would change what they expect.
    int counter = 0;
    for (const auto& each : rows) {
        game::ProblemRow row = problem(each.n, each.d, each.child);
        row.id = game::problemId(kOtherDevice, ++counter);
        row.endedAt = each.endedAt;
        row.seconds = each.seconds;
        record.problems.push_back(row);
    }
    return record;
}

// An identity is 32 characters of device, a dash and the counter, so the counter starts at index
// 33. This makes the expected orders short enough to read.
std::vector<std::string> countersOf(const std::vector<game::ProblemRow>& rows) {
    std::vector<std::string> counters;
    for (const game::ProblemRow& row : rows) counters.push_back(row.id.substr(33));
    return counters;
}

TEST_F(RecordStoreTest, AChildsNewestRowsComeByTheirMomentAPageAtATime) {
    RecordStore store(m_path);
    const game::Record record = mixedRecord();
    ASSERT_TRUE(store.importJson(game::recordJson(record)).ok());
    // The same order as the rules give the rows read whole.
    std::vector<std::string> expected;
    for (const game::ProblemRow* row : game::childRows(record.problems, "")) {
        expected.push_back(row->id.substr(33));
    }
    // 6 and 1 are the same moment in two offsets: the later counter first.
    ASSERT_EQ(expected, (std::vector<std::string>{"4", "3", "2", "6", "1", "5"}));
    EXPECT_EQ(countersOf(store.newestOf("", 100)), expected);
    EXPECT_EQ(countersOf(store.newestOf("", 2)), (std::vector<std::string>{"4", "3"}));
    // The arguments are the page size and then the rows to skip: after 4, 3, 2 and 6 only two rows
    // are left, so a page of three comes back short.
    EXPECT_EQ(countersOf(store.newestOf("", 3, 4)), (std::vector<std::string>{"1", "5"}));
    EXPECT_EQ(countersOf(store.newestOf("はな", 100)), (std::vector<std::string>{"8", "7"}));
    // A day as the child's clock showed it.
    EXPECT_EQ(countersOf(store.newestOf("", 100, 0, "2026-12-14")),
              (std::vector<std::string>{"6", "5"}));
    // The day is applied before the skipping: the 15th has 4, 3, 2 and 1, and skipping one and
    // taking two gives 3 and 2.
    EXPECT_EQ(countersOf(store.newestOf("", 2, 1, "2026-12-15")),
              (std::vector<std::string>{"3", "2"}));
    EXPECT_TRUE(store.newestOf("ゆき", 100).empty());
    EXPECT_EQ(store.countOf(""), 6);
    EXPECT_EQ(store.countOf("", "2026-12-15"), 4);
    EXPECT_EQ(store.countOf("はな", "2026-12-14"), 0);
}

TEST_F(RecordStoreTest, TheFiguresFromTheDatabaseAreTheRulesFigures) {
    RecordStore store(m_path);
    const game::Record record = mixedRecord();
    ASSERT_TRUE(store.importJson(game::recordJson(record)).ok());
    // The names and days include a child without any rows and a day on which nothing was played,
    // so empty answers are compared as well.
    for (const char* child : {"", "はな", "ゆき"}) {
        for (const char* today : {"2026-12-15", "2026-12-14", "2027-01-01"}) {
            const game::ChildFigures rules =
                game::childFigures(game::childRows(record.problems, child), today);
            const game::ChildFigures stored = store.figuresOf(child, today);
            EXPECT_EQ(stored.today, rules.today) << child << " " << today;
            EXPECT_EQ(stored.all, rules.all) << child << " " << today;
        }
    }
    // The fixture has what the comparison needs: an even count, an odd one, a day apart.
    const game::ChildFigures everyone = store.figuresOf("", "2026-12-15");
    // The fields are the divisor, the count and the middle time, and the index is the divisor less
    // 3. For 5 the times are 10, 20, 30 and 100 seconds; with an even count the middle is the mean
    // of 20 and 30, so 25. The plain average would be 40.
    EXPECT_EQ(everyone.all[2], (game::DivisorFigures{5, 4, 25}));
    // Without yesterday's 100 seconds the times are 10, 20 and 30, an odd count whose middle one
    // is 20.
    EXPECT_EQ(everyone.today[2], (game::DivisorFigures{5, 3, 20}));
    EXPECT_EQ(everyone.all[0], (game::DivisorFigures{3, 2, 5.75}));
}

TEST_F(RecordStoreTest, TheChosenChildIsKeptUntilTheyAreForgotten) {
    {
        RecordStore store(m_path);
        EXPECT_EQ(store.chosenChild(), "");
        store.addChild({"はな", "apple"});
        // A name that is not in the record cannot be chosen, while the empty name further down
        // can, as it stands for no child.
        EXPECT_FALSE(store.chooseChild("ゆき"));
        ASSERT_TRUE(store.chooseChild("はな"));
        EXPECT_EQ(store.children(), (std::vector<game::Child>{{"はな", "apple"}}));
    }
    RecordStore store(m_path);
    EXPECT_EQ(store.chosenChild(), "はな");
    ASSERT_TRUE(store.chooseChild(""));
    EXPECT_EQ(store.chosenChild(), "");
    store.chooseChild("はな");
    store.removeChild("はな");
    EXPECT_EQ(store.chosenChild(), "");
}

// Keeps problem after problem, each in its own transaction, until it is killed.
int keepProblemsUntilKilled(const QString& path) {
    RecordStore store(path);
    if (!store.isOpen()) return 1;
    // Takes n through 0 to 64 and d through 3 to 9, so the rows differ while staying within the
    // rules. A refused row would end the writer with code 2, which the test would notice as a
    // writer no longer running.
    for (int n = 0;; n = (n + 1) % 65) {
        if (!store.add(problem(n, 3 + n % 7))) return 2;
    }
}

TEST_F(RecordStoreTest, AWriterKilledMidWriteLeavesEveryKeptProblemAndASoundFile) {
    // This short-lived store creates the file and its device identity and closes again before the
    // writer starts, so the writer's first problem gets counter 1.
    const std::string device = RecordStore(m_path).deviceId();
    QProcess writer;
    writer.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--keep-problems-until-killed"), m_path});
    ASSERT_TRUE(writer.waitForStarted());
    // Watched through a store of its own, as another window of the game would.
    std::size_t seen = 0;
    {
        RecordStore watcher(m_path);
        QElapsedTimer waited;
        waited.start();
        // Ends at 200 rows, after 30 seconds, or as soon as the writer stops by itself; the two
        // assertions after the block tell these apart.
        while (seen < 200 && waited.elapsed() < 30'000 && writer.state() == QProcess::Running) {
            QThread::msleep(20);
            seen = watcher.read().problems.size();
        }
    }
    ASSERT_EQ(writer.state(), QProcess::Running) << writer.readAllStandardError().toStdString();
    ASSERT_GE(seen, 200u);
    ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
    ASSERT_TRUE(writer.waitForFinished());
    // Qt reports death by a signal as a crash. A normal exit would mean the writer had returned by
    // itself and had not been stopped while writing.
    EXPECT_EQ(writer.exitStatus(), QProcess::CrashExit);

    // Runs before a store opens the file again, so SQLite itself has to recover whatever the
    // killed writer left in the WAL.
    EXPECT_EQ(sqlAnswer(m_path, "PRAGMA integrity_check"), "ok");
    RecordStore after(m_path);
    ASSERT_TRUE(after.isOpen());
    const std::vector<game::ProblemRow> rows = after.read().problems;
    // The writer went on between the last look and the kill, so there may be more rows than were
    // seen, but not fewer.
    EXPECT_GE(rows.size(), seen);
    // No row was left half written: every row reads, and the identities run without a gap.
    EXPECT_EQ(sqlAnswer(m_path, "SELECT COUNT(*) FROM problems"), QString::number(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].id, game::problemId(device, static_cast<std::int64_t>(i) + 1));
    }
    // The next problem follows on.
    EXPECT_EQ(after.add(problem())->id,
              game::problemId(device, static_cast<std::int64_t>(rows.size()) + 1));
}

}  // namespace
}  // namespace window

int main(int argc, char* argv[]) {
    // Needed on both paths: the test asks it for the program's own path, and Qt's SQL drivers are
    // plugins that expect an application object.
    QCoreApplication application(argc, argv);
    // Decided before GoogleTest starts, so that the child process only writes. Otherwise it would
    // run the whole suite and start a writer of its own.
    if (argc == 3 && QString::fromUtf8(argv[1]) == QStringLiteral("--keep-problems-until-killed")) {
        return window::keepProblemsUntilKilled(QString::fromUtf8(argv[2]));
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

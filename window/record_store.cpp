// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's record in SQLite. Every change is one transaction: SQLite's write-ahead log makes
// a committed problem survive a killed program, and a transaction cut short is rolled back the
// next time the file is opened.
#include "record_store.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <array>
#include <atomic>
#include <unordered_set>

#include "settings.h"

namespace window {

namespace {

QString text(std::string_view value) {
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

std::string utf8(const QVariant& value) { return value.toString().toStdString(); }

// The problems' columns are the record's own (game::kRecordColumns), in its order; each has its
// SQL type here, in the same order.
constexpr std::array<const char*, game::kRecordColumns.size()> kColumnTypes = {
    "TEXT PRIMARY KEY NOT NULL",  // id
    "TEXT NOT NULL",              // ended_at
    "TEXT NOT NULL",              // child
    "INTEGER NOT NULL",           // n
    "INTEGER NOT NULL",           // d
    "INTEGER NOT NULL",           // quotient
    "INTEGER NOT NULL",           // remainder
    "TEXT NOT NULL",              // remainder_setting
    "TEXT NOT NULL",              // difficulty
    "REAL NOT NULL",              // seconds
    "INTEGER NOT NULL",           // misses
    "TEXT NOT NULL",              // input
};

// A column added to the record without its type here fails the build, not the store.
static_assert(std::ranges::none_of(kColumnTypes, [](const char* type) { return type == nullptr; }));

// The table, the reading and the inserting all take their columns from here, so the three agree on
// one order.
QStringList columnNames() {
    QStringList names;
    for (std::string_view name : game::kRecordColumns) names << text(name);
    return names;
}

QString problemsTable() {
    QStringList columns;
    const QStringList names = columnNames();
    for (qsizetype i = 0; i < names.size(); ++i) {
        columns << names[i] + QLatin1Char(' ') +
                       QLatin1String(kColumnTypes[static_cast<std::size_t>(i)]);
    }
    return QStringLiteral("CREATE TABLE problems (%1)").arg(columns.join(QStringLiteral(", ")));
}

// Naming the columns, instead of asking for `*`, fixes the positions: rowFrom reads its values by
// number, 0 for the id up to 11 for the input.
QString selectProblems() {
    return QStringLiteral("SELECT %1 FROM problems").arg(columnNames().join(QStringLiteral(", ")));
}

// Makes one question mark per column, for bindRow to fill from left to right.
QString insertProblem() {
    const QStringList names = columnNames();
    return QStringLiteral("INSERT INTO problems (%1) VALUES (%2)")
        .arg(names.join(QStringLiteral(", ")),
             QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
}

// The values of a row in the order of the columns.
void bindRow(QSqlQuery& query, const game::ProblemRow& row) {
    // The values are matched to the question marks by order alone, so a change in
    // game::kRecordColumns needs the same change here and in rowFrom. Settings are stored by their
    // names and not as numbers.
    query.addBindValue(text(row.id));
    query.addBindValue(text(row.endedAt));
    query.addBindValue(text(row.child));
    query.addBindValue(row.n);
    query.addBindValue(row.d);
    query.addBindValue(row.quotient);
    query.addBindValue(row.remainder);
    query.addBindValue(text(game::remainderSettingName(row.remainderSetting)));
    query.addBindValue(text(game::difficultyName(row.difficulty)));
    query.addBindValue(row.seconds);
    query.addBindValue(row.misses);
    query.addBindValue(text(game::placedByName(row.input)));
}

// A stored row, its values in the order of the columns, or nothing when a value is not one the
// rules know.
std::optional<game::ProblemRow> rowFrom(const QSqlQuery& query) {
    game::ProblemRow row;
    row.id = utf8(query.value(0));
    row.endedAt = utf8(query.value(1));
    row.child = utf8(query.value(2));
    row.n = query.value(3).toInt();
    row.d = query.value(4).toInt();
    row.quotient = query.value(5).toInt();
    row.remainder = query.value(6).toInt();
    const auto setting = game::remainderSettingFromName(utf8(query.value(7)));
    const auto difficulty = game::difficultyFromName(utf8(query.value(8)));
    row.seconds = query.value(9).toDouble();
    row.misses = query.value(10).toInt();
    const auto input = game::placedByFromName(utf8(query.value(11)));
    // A name that matches no known setting, difficulty or input drops the row, so the optionals
    // below can be read without a further test.
    if (!setting || !difficulty || !input) return std::nullopt;
    row.remainderSetting = *setting;
    row.difficulty = *difficulty;
    row.input = *input;
    // checkRow gives a fault when something is wrong, so a value here means the row is refused.
    if (game::checkRow(row)) return std::nullopt;
    return row;
}

// A row's moment, as SQLite reads the offset of an ended_at, and its counter, the digits after the
// device's 32 and the hyphen: the order of game::childRows, newest first.
const QString kNewestFirst =
    QStringLiteral("julianday(ended_at) DESC, CAST(substr(id, 34) AS INTEGER) DESC");
// A row's local day, as game::endedOnDate reads it.
const QString kDay = QStringLiteral("substr(ended_at, 1, 10)");

// The view reads one child's newest rows, and per divisor the count and the middle seconds of all
// and of one day: each from an index, so that a class's year costs no more than a day.
const std::array<QString, 3> kIndexes = {
    QStringLiteral("CREATE INDEX IF NOT EXISTS problems_newest ON problems "
                   "(child, julianday(ended_at), CAST(substr(id, 34) AS INTEGER))"),
    QStringLiteral(
        "CREATE INDEX IF NOT EXISTS problems_by_divisor ON problems (child, d, seconds)"),
    QStringLiteral("CREATE INDEX IF NOT EXISTS problems_by_day ON problems "
                   "(child, substr(ended_at, 1, 10), d, seconds)"),
};

// The key in the meta table under which chooseChild keeps the name and chosenChild finds it.
const QString kChosenChild = QStringLiteral("chosen_child");

}  // namespace

// Qt keeps its connections by name for the whole program, so each store takes a number of its own;
// the counter is atomic so that stores made on different threads cannot share one. A failed
// opening does not throw but leaves its reason in m_error.
RecordStore::RecordStore(const QString& path) {
    static std::atomic<int> stores = 0;
    m_connection = QStringLiteral("poterin-record-%1").arg(++stores);
    open(path);
}

RecordStore::~RecordStore() {
    {
        // The inner block ends this handle before removeDatabase, which must not be called while a
        // handle to the connection is still in use. The `false` keeps Qt from opening the database
        // just to close it.
        QSqlDatabase database = QSqlDatabase::database(m_connection, false);
        database.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

QString RecordStore::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/poterin/record.sqlite");
}

// The seconds and the offset come from the same moment, so they agree even around a clock change.
// The offset is turned from seconds into minutes: nine hours ahead is 32400, which gives 540.
std::string RecordStore::endedAtNow() {
    const QDateTime now = QDateTime::currentDateTime();
    return game::formatEndedAt(now.toSecsSinceEpoch(), now.offsetFromUtc() / 60);
}

// The steps build on each other: folder, connection, log mode, schema version, tables, indexes,
// then the device's id. The first that fails leaves its reason in m_error and stops the rest.
bool RecordStore::open(const QString& path) {
    // SQLite makes a missing file but not a missing folder. mkpath also succeeds when the folder
    // is already there.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        m_error = QStringLiteral("cannot make the folder of %1").arg(path);
        return false;
    }
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    if (!database.isValid()) {
        m_error = QStringLiteral("Qt has no SQLite driver (libqt6sql6-sqlite)");
        return false;
    }
    database.setDatabaseName(path);
    // Another window of the game may be writing its problem: wait for it rather than fail.
    database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    // The name and the options have to be set before this call, since they take effect on opening.
    // The timeout is in milliseconds, so a busy file is waited for up to five seconds.
    if (!database.open()) {
        m_error = database.lastError().text();
        return false;
    }
    // The child's record is for the user alone; SQLite gives its log files the same permissions.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !query.next() ||
        query.value(0).toString() != QStringLiteral("wal")) {
        m_error = QStringLiteral("%1 cannot keep a write-ahead log").arg(path);
        return false;
    }
    // A database that has just been made answers 0 here, which is how a new file is told from one
    // that already has its tables.
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        m_error = query.lastError().text();
        return false;
    }
    const int version = query.value(0).toInt();
    // A file with a later schema is turned away before its tables or indexes are touched.
    if (version > kSchemaVersion) {
        m_error = QStringLiteral("%1 was written by a newer ぽてりん").arg(path);
        return false;
    }
    if (version == 0 && !makeTables()) return false;
    // Runs at each opening and not just for a new file, so that a file whose tables were made
    // earlier gets any index it lacks.
    if (!makeIndexes()) return false;
    if (!query.exec(QStringLiteral("SELECT value FROM meta WHERE key = 'device_id'")) ||
        !query.next()) {
        m_error = QStringLiteral("%1 has no device id").arg(path);
        return false;
    }
    m_deviceId = utf8(query.value(0));
    // The id's length matters beyond this check: the counter is cut out of a problem's id from the
    // 34th character on, in the order and in an index.
    if (!game::isDeviceId(m_deviceId)) {
        m_error = QStringLiteral("%1 has a broken device id").arg(path);
        return false;
    }
    return true;
}

// The tables, the device's id and the schema's version, in one transaction: two windows opening
// a new file at once make them once, and the loser sees the winner's.
bool RecordStore::makeTables() {
    QSqlDatabase database = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(database);
    // BEGIN IMMEDIATE takes the write lock at once, so the version is read again under it.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        m_error = query.lastError().text();
        return false;
    }
    // The error is read first, and the rollback runs on a query of its own, so that undoing the
    // work does not replace the reason in m_error.
    const auto fail = [&] {
        m_error = query.lastError().text();
        QSqlQuery(database).exec(QStringLiteral("ROLLBACK"));
        return false;
    };
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) return fail();
    // Another window made the tables between the first look at the version and the lock. Nothing
    // is left to do but end the transaction, which counts as a success.
    if (query.value(0).toInt() != 0) return query.exec(QStringLiteral("COMMIT")) || fail();

    std::uint8_t bytes[16];
    // Random bytes from the operating system make it practically impossible for two devices to
    // share an id. Importing relies on this, since it tells problems apart by ids that begin with
    // the device's.
    QRandomGenerator::system()->generate(std::begin(bytes), std::end(bytes));
    const std::string deviceId = game::deviceIdFromBytes(bytes);
    // SQLite undoes the making of tables like any other change, so a failure at any of these steps
    // leaves none of them behind. The counter starts at 0, and add raises it before use, so the
    // first problem gets 1.
    if (!query.exec(problemsTable()) ||
        !query.exec(QStringLiteral(
            "CREATE TABLE children (name TEXT PRIMARY KEY NOT NULL, picture TEXT NOT NULL)")) ||
        // The view reads one child's problems at a time.
        !query.exec(QStringLiteral("CREATE INDEX problems_by_child ON problems (child)")) ||
        !query.exec(QStringLiteral(
            "CREATE TABLE meta (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)")) ||
        !query.exec(QStringLiteral("INSERT INTO meta VALUES ('counter', '0')"))) {
        return fail();
    }
    query.prepare(QStringLiteral("INSERT INTO meta VALUES ('device_id', ?)"));
    query.addBindValue(text(deviceId));
    if (!query.exec() ||
        !query.exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion)) ||
        !query.exec(QStringLiteral("COMMIT"))) {
        return fail();
    }
    return true;
}

// Each index is a statement of its own, outside a transaction. If one fails, those made before it
// stay, and the next opening passes over them.
bool RecordStore::makeIndexes() {
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    for (const QString& index : kIndexes) {
        if (!query.exec(index)) {
            m_error = query.lastError().text();
            return false;
        }
    }
    return true;
}

// Gives back the row as it was stored, with its new id and the seconds as kept, or nothing if it
// was not. An id already in the given row is overwritten.
std::optional<game::ProblemRow> RecordStore::add(game::ProblemRow row) {
    if (!isOpen()) return std::nullopt;
    QSqlDatabase database = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(database);
    // The write lock is taken before the counter is read, so two windows adding at once cannot get
    // the same number.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) return std::nullopt;
    const auto fail = [&]() -> std::optional<game::ProblemRow> {
        // The rollback also takes back the step of the counter, so a refused problem uses up no
        // number.
        QSqlQuery(database).exec(QStringLiteral("ROLLBACK"));
        return std::nullopt;
    };
    // The meta table holds text, so the value is cast before it is raised: '41' becomes 42 and is
    // stored as text again.
    if (!query.exec(QStringLiteral(
            "UPDATE meta SET value = CAST(value AS INTEGER) + 1 WHERE key = 'counter'")) ||
        !query.exec(QStringLiteral("SELECT value FROM meta WHERE key = 'counter'")) ||
        !query.next()) {
        return fail();
    }
    row.id = game::problemId(m_deviceId, query.value(0).toLongLong());
    // The seconds are brought to their kept form before the check, so that what is checked is what
    // is stored and returned.
    row.seconds = game::keptSeconds(row.seconds);
    if (game::checkRow(row)) return fail();
    // A problem of everyone has no child to look up. A named child must still be there, as another
    // window may have removed them while the problem was being solved.
    if (!row.child.empty()) {
        query.prepare(QStringLiteral("SELECT 1 FROM children WHERE name = ?"));
        query.addBindValue(text(row.child));
        if (!query.exec() || !query.next()) return fail();
    }
    query.prepare(insertProblem());
    bindRow(query, row);
    // The row counts as kept after the commit and not before; a failed commit is rolled back and
    // reported like any other failure.
    if (!query.exec() || !query.exec(QStringLiteral("COMMIT"))) return fail();
    return row;
}

// The child is checked before the lock is taken, so a child the rules refuse does not hold up
// another window.
bool RecordStore::addChild(const game::Child& child) {
    if (!isOpen() || game::checkChild(child)) return false;
    QSqlDatabase database = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) return false;
    const auto fail = [&] {
        QSqlQuery(database).exec(QStringLiteral("ROLLBACK"));
        return false;
    };
    // Counted under the write lock, so that two windows cannot both see one free place and both
    // fill it.
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM children")) || !query.next() ||
        query.value(0).toInt() >= game::kMostChildren) {
        return fail();
    }
    query.prepare(QStringLiteral("INSERT INTO children (name, picture) VALUES (?, ?)"));
    query.addBindValue(text(child.name));
    query.addBindValue(text(child.picture));
    // The name is the table's primary key, so a name already taken fails here and the method
    // returns false.
    if (!query.exec() || !query.exec(QStringLiteral("COMMIT"))) return fail();
    return true;
}

// The problems and the child go in one transaction, so a failure cannot leave problems whose child
// is gone. An empty name deletes the problems kept under everyone.
bool RecordStore::removeChild(const std::string& name) {
    if (!isOpen()) return false;
    QSqlDatabase database = QSqlDatabase::database(m_connection, false);
    if (!database.transaction()) return false;
    QSqlQuery query(database);
    query.prepare(QStringLiteral("DELETE FROM problems WHERE child = ?"));
    query.addBindValue(text(name));
    bool done = query.exec();
    query.prepare(QStringLiteral("DELETE FROM children WHERE name = ?"));
    query.addBindValue(text(name));
    done = done && query.exec();
    // The comma runs the rollback first and then gives false as the result.
    return done ? database.commit() : (database.rollback(), false);
}

// The meta table is left alone. The device's id stays and the counter goes on from where it was,
// so later problems do not reuse ids that an exported file may still hold.
bool RecordStore::removeEverything() {
    if (!isOpen()) return false;
    QSqlDatabase database = QSqlDatabase::database(m_connection, false);
    if (!database.transaction()) return false;
    QSqlQuery query(database);
    const bool done = query.exec(QStringLiteral("DELETE FROM problems")) &&
                      query.exec(QStringLiteral("DELETE FROM children"));
    return done ? database.commit() : (database.rollback(), false);
}

// A store that is not open gives an empty record. A child or row that fails the rules is left out,
// and the rest is still read.
game::Record RecordStore::read() const {
    game::Record record;
    if (!isOpen()) return record;
    QSqlDatabase database = QSqlDatabase::database(m_connection, false);
    // One read transaction, so that the children and the rows are of the same moment.
    database.transaction();
    QSqlQuery query(database);
    // Reading forward only spares Qt from holding on to rows already passed, which matters for a
    // long record.
    query.setForwardOnly(true);
    if (query.exec(QStringLiteral("SELECT name, picture FROM children ORDER BY rowid"))) {
        while (query.next()) {
            game::Child child{utf8(query.value(0)), utf8(query.value(1))};
            if (!game::checkChild(child)) record.children.push_back(std::move(child));
        }
    }
    if (query.exec(selectProblems() + QStringLiteral(" ORDER BY rowid"))) {
        while (query.next()) {
            if (auto row = rowFrom(query)) record.problems.push_back(std::move(*row));
        }
    }
    // Nothing was written; the commit just ends the read transaction.
    database.commit();
    return record;
}

std::vector<game::ProblemRow> RecordStore::problemsOf(const std::string& child) const {
    std::vector<game::ProblemRow> rows;
    if (!isOpen()) return rows;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    query.prepare(selectProblems() + QStringLiteral(" WHERE child = ? ORDER BY rowid"));
    query.addBindValue(text(child));
    if (query.exec()) {
        while (query.next()) {
            if (auto row = rowFrom(query)) rows.push_back(std::move(*row));
        }
    }
    return rows;
}

// The rowid follows the order of adding, so the children are listed in the order they came.
std::vector<game::Child> RecordStore::children() const {
    std::vector<game::Child> children;
    if (!isOpen()) return children;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    if (query.exec(QStringLiteral("SELECT name, picture FROM children ORDER BY rowid"))) {
        while (query.next()) {
            game::Child child{utf8(query.value(0)), utf8(query.value(1))};
            if (!game::checkChild(child)) children.push_back(std::move(child));
        }
    }
    return children;
}

// An empty answer covers several cases: everyone was chosen, nothing was chosen yet, the child is
// gone, or the store could not be read.
std::string RecordStore::chosenChild() const {
    if (!isOpen()) return {};
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    // A child removed since they were chosen leaves everyone chosen.
    query.prepare(
        QStringLiteral("SELECT name FROM children WHERE name = "
                       "(SELECT value FROM meta WHERE key = ?)"));
    query.addBindValue(kChosenChild);
    if (!query.exec() || !query.next()) return {};
    return utf8(query.value(0));
}

// An empty name chooses everyone and needs no look-up; any other name must be a child's. The key
// is the meta table's primary key, so a new choice replaces the old one.
bool RecordStore::chooseChild(const std::string& name) {
    if (!isOpen()) return false;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!name.empty()) {
        query.prepare(QStringLiteral("SELECT 1 FROM children WHERE name = ?"));
        query.addBindValue(text(name));
        if (!query.exec() || !query.next()) return false;
    }
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO meta (key, value) VALUES (?, ?)"));
    query.addBindValue(kChosenChild);
    query.addBindValue(text(name));
    return query.exec();
}

std::vector<game::ProblemRow> RecordStore::newestOf(const std::string& child, int count, int skip,
                                                    std::string_view date) const {
    std::vector<game::ProblemRow> rows;
    if (!isOpen() || count <= 0) return rows;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    // SQLite uses an index on an expression when the query has the same expression, so kDay and
    // kNewestFirst must stay in step with the text of kIndexes. The date itself is bound and not
    // written into the query.
    const QString day = date.empty() ? QString() : QStringLiteral(" AND %1 = ?").arg(kDay);
    query.prepare(
        selectProblems() +
        QStringLiteral(" WHERE child = ?%1 ORDER BY %2 LIMIT ? OFFSET ?").arg(day, kNewestFirst));
    // The values go in the order of the question marks: the child, the day if there is one, the
    // count, then the rows to skip. A count of 51 with 50 to skip reads the 51st row up to the
    // 101st.
    query.addBindValue(text(child));
    if (!date.empty()) query.addBindValue(text(date));
    query.addBindValue(count);
    query.addBindValue(std::max(skip, 0));
    if (query.exec()) {
        rows.reserve(static_cast<std::size_t>(count));
        while (query.next()) {
            if (auto row = rowFrom(query)) rows.push_back(std::move(*row));
        }
    }
    return rows;
}

// An empty date counts all days. A count that fails gives 0, the same as no problems.
int RecordStore::countOf(const std::string& child, std::string_view date) const {
    if (!isOpen()) return 0;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(
        date.empty()
            ? QStringLiteral("SELECT COUNT(*) FROM problems WHERE child = ?")
            : QStringLiteral("SELECT COUNT(*) FROM problems WHERE child = ? AND %1 = ?").arg(kDay));
    query.addBindValue(text(child));
    if (!date.empty()) query.addBindValue(text(date));
    if (!query.exec() || !query.next()) return 0;
    return query.value(0).toInt();
}

// Every divisor gets an entry with zeros first, in order, so the result has the same shape for a
// child without problems and for a store that is not open.
game::ChildFigures RecordStore::figuresOf(const std::string& child, std::string_view today) const {
    game::ChildFigures figures;
    for (int d = game::kLeastDivisor; d <= game::kGreatestDivisor; ++d) {
        figures.today.push_back({d, 0, 0});
        figures.all.push_back({d, 0, 0});
    }
    if (!isOpen()) return figures;
    QSqlDatabase database = QSqlDatabase::database(m_connection, false);
    // One read transaction: the counts and the middles of the same moment.
    database.transaction();
    for (const bool ofToday : {false, true}) {
        std::vector<game::DivisorFigures>& each = ofToday ? figures.today : figures.all;
        const QString where = ofToday ? QStringLiteral("child = ? AND %1 = ?").arg(kDay)
                                      : QStringLiteral("child = ?");
        // The child and the day come first in both statements below, so the same helper serves
        // both; the second one adds its own three values after them.
        const auto bind = [&](QSqlQuery& query) {
            query.addBindValue(text(child));
            if (ofToday) query.addBindValue(text(today));
        };
        QSqlQuery query(database);
        query.setForwardOnly(true);
        query.prepare(
            QStringLiteral("SELECT d, COUNT(*) FROM problems WHERE %1 GROUP BY d").arg(where));
        bind(query);
        // If the counting fails, this half keeps its zeros and the other half is still tried.
        if (!query.exec()) continue;
        while (query.next()) {
            const int d = query.value(0).toInt();
            // The divisor becomes a position in the list, and one outside the range would point
            // outside it. If the least divisor were 2, a divisor of 7 would go to position 5.
            if (d < game::kLeastDivisor || d > game::kGreatestDivisor) continue;
            each[static_cast<std::size_t>(d - game::kLeastDivisor)].problems =
                query.value(1).toInt();
        }
        // The median: the middle seconds of an odd count, halfway between the two middle ones
        // of an even count, read from the index in the order of the seconds.
        query.prepare(QStringLiteral("SELECT AVG(seconds) FROM (SELECT seconds FROM problems "
                                     "WHERE %1 AND d = ? ORDER BY seconds LIMIT ? OFFSET ?)")
                          .arg(where));
        for (game::DivisorFigures& figure : each) {
            // Without problems there is no middle, and the median stays 0.
            if (figure.problems == 0) continue;
            bind(query);
            query.addBindValue(figure.divisor);
            // For 5 problems this takes 1 row after skipping 2, the third. For 6 it takes 2 rows
            // after skipping 2, the third and the fourth, and AVG gives the point halfway between
            // them.
            query.addBindValue(2 - figure.problems % 2);
            query.addBindValue((figure.problems - 1) / 2);
            if (query.exec() && query.next()) figure.medianSeconds = query.value(0).toDouble();
        }
    }
    database.commit();
    return figures;
}

// The local date as year, month and day in ten characters, the same form as the first ten of an
// ended_at, so the two can be compared as text.
std::string RecordStore::today() {
    return QDate::currentDate().toString(Qt::ISODate).toStdString();
}

// The file is read and checked before the database is touched. The outcome then holds a fault of
// the file, an error of the store, or the counts.
RecordImport RecordStore::importJson(std::string_view bytes) {
    RecordImport outcome;
    const game::RecordReading reading = game::readRecordJson(bytes);
    if (reading.fault) {
        outcome.fault = reading.fault;
        return outcome;
    }
    if (!isOpen()) {
        outcome.storeError = m_error;
        return outcome;
    }
    QSqlDatabase database = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(database);
    query.setForwardOnly(true);
    // The lock is held from here to the commit, so the plan is carried out on the same record it
    // was made for.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        outcome.storeError = query.lastError().text();
        return outcome;
    }
    // The counts are filled in after the commit, so an outcome returned from here still has none
    // of them set.
    const auto fail = [&] {
        outcome.storeError = query.lastError().text();
        QSqlQuery(database).exec(QStringLiteral("ROLLBACK"));
        return outcome;
    };
    // What the record holds, read under the write lock, so that no problem kept meanwhile can
    // slip between the plan and the writing.
    std::vector<game::Child> children;
    // Read without the check that children() makes, so the plan also sees a stored name that the
    // page would leave out; that name would still clash in the table.
    if (!query.exec(QStringLiteral("SELECT name, picture FROM children"))) return fail();
    while (query.next()) children.push_back({utf8(query.value(0)), utf8(query.value(1))});
    std::unordered_set<std::string> ids;
    if (!query.exec(QStringLiteral("SELECT id FROM problems"))) return fail();
    while (query.next()) ids.insert(utf8(query.value(0)));

    // The plan holds pointers to children and rows and not copies, so `reading` and `children`
    // must stay unchanged until the writing is done.
    const game::MergePlan plan = game::planMerge(
        children, [&](std::string_view id) { return ids.contains(std::string(id)); },
        reading.record);
    if (plan.fault) {
        // This refusal comes from the rules and not from SQLite, so it does not go through `fail`,
        // which would report a database error. Nothing has been written yet; the rollback gives up
        // the lock.
        QSqlQuery(database).exec(QStringLiteral("ROLLBACK"));
        outcome.fault = plan.fault;
        return outcome;
    }
    // Prepared once and run for each child: after a run, the next addBindValue starts again at the
    // first question mark. One failed insert undoes the whole import.
    query.prepare(QStringLiteral("INSERT INTO children (name, picture) VALUES (?, ?)"));
    for (const game::Child* child : plan.children) {
        query.addBindValue(text(child->name));
        query.addBindValue(text(child->picture));
        if (!query.exec()) return fail();
    }
    query.prepare(insertProblem());
    for (const game::ProblemRow* row : plan.problems) {
        bindRow(query, *row);
        if (!query.exec()) return fail();
    }
    if (!query.exec(QStringLiteral("COMMIT"))) return fail();
    outcome.added = static_cast<int>(plan.problems.size());
    outcome.known = plan.known;
    outcome.newChildren = static_cast<int>(plan.children.size());
    return outcome;
}

}  // namespace window

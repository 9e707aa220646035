// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's record of the child's problems: an SQLite file through Qt SQL,
// $XDG_DATA_HOME/poterin/record.sqlite, in write-ahead logging, one transaction per finished
// problem and one per import, so that a killed program loses at most the problem in progress and
// never leaves the file broken. What a row may hold, the files and the merge are the rules'
// (game/record.h); the store keeps, reads and counts.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "record.h"

namespace window {

// The outcome of an import: what it added, or why it was refused and the record left as it was.
struct RecordImport {
    int added = 0;
    int known = 0;
    int newChildren = 0;
    std::optional<game::RecordFault> fault;
    QString storeError;  // the database failed; nothing was kept
    bool ok() const { return !fault && storeError.isEmpty(); }
};

class RecordStore {
public:
    // The version of the tables this program writes, kept as the file's PRAGMA user_version.
    static constexpr int kSchemaVersion = 1;

    // Opens the store at `path`, making the file, its tables and the device's id the first time.
    explicit RecordStore(const QString& path = defaultPath());
    ~RecordStore();
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;

    // $XDG_DATA_HOME/poterin/record.sqlite (~/.local/share/poterin/record.sqlite).
    static QString defaultPath();
    // This moment as a row's ended_at, in the computer's local time with its offset.
    static std::string endedAtNow();

    // Whether the store can be used; when not, why.
    bool isOpen() const { return m_error.isEmpty(); }
    const QString& error() const { return m_error; }
    // The device's random id, made once with the file and kept in it.
    const std::string& deviceId() const { return m_deviceId; }

    // Keeps a finished problem under the device's next identity, in one transaction; the row as
    // kept, or nothing when it breaks a rule, names a child the record does not know, or the
    // write failed.
    std::optional<game::ProblemRow> add(game::ProblemRow row);
    // Adds a child; false when the name is taken, breaks a rule or would make more than thirty.
    bool addChild(const game::Child& child);
    // Forgets a child and every problem kept for them; "" forgets everyone's (みんな) problems.
    bool removeChild(const std::string& name);
    // Forgets every child and every problem. The device keeps its id and its counter, so that a
    // problem kept later never takes an identity a file of the old record still holds.
    bool removeEverything();

    // The children, and every problem in the order it was kept. A row that breaks a rule (the file
    // edited by hand) is left out.
    game::Record read() const;
    // One child's problems ("" for everyone's), in the order they were kept: what the grown-up's
    // view of that child needs, without reading the rest of the class.
    std::vector<game::ProblemRow> problemsOf(const std::string& child) const;

    // ---- what the grown-up's view and the child's chooser read ----
    // The children, in the order they were added.
    std::vector<game::Child> children() const;
    // The child the next problems are kept under: "" for everyone (みんな), and for a child the
    // record no longer knows.
    std::string chosenChild() const;
    // Keeps `name` as the chosen child; false for a name the record does not know.
    bool chooseChild(const std::string& name);
    // One child's problems ("" for everyone's), newest first by their moment, of equal moments the
    // later counter first (game::childRows): `count` of them after the first `skip`, of all time
    // or of the local day `date` ("2026-12-15").
    std::vector<game::ProblemRow> newestOf(const std::string& child, int count, int skip = 0,
                                           std::string_view date = {}) const;
    // How many problems a child has, all told or on the local day `date` ("2026-12-15").
    int countOf(const std::string& child, std::string_view date = {}) const;
    // Per divisor, the count and median seconds of a child's problems on the day `today` and of
    // all time (game::childFigures), worked out by the database from its indexes.
    game::ChildFigures figuresOf(const std::string& child, std::string_view today) const;
    // The local day of this moment, as a row's ended_at names its day.
    static std::string today();

    // Reads a record file and merges it in one transaction: refused whole, the store unchanged,
    // when the file has a fault or would bring the children past thirty.
    RecordImport importJson(std::string_view bytes);

private:
    bool open(const QString& path);
    bool makeTables();
    // The indexes the view reads by, made when missing: a file of an earlier run has none.
    bool makeIndexes();

    QString m_connection;
    QString m_error;
    std::string m_deviceId;
};

}  // namespace window

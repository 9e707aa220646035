// SPDX-License-Identifier: GPL-3.0-or-later
// The child's record as the page's store hands it to the rules and back: rows as lines of
// tab-separated fields, the imported file read and its merge planned, the files written and the
// grown-up's view's numbers. The page keeps the rows in IndexedDB; every rule is game/record.h's.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "record.h"

namespace web {

// A row as one line: the columns of game::kRecordColumns in their order, separated by tabs, the
// enumerations by their file names ("on", "hard", "mouse"). No field of a row that passed its
// checks holds a tab or a line break. Lines are separated by "\n"; a last empty line is none.
std::string rowLine(const game::ProblemRow& row);
// The rows of `lines`, or the first line that is not a row of this form (its number from 1, a
// field of the wrong type or the wrong count of fields).
struct RowLines {
    std::vector<game::ProblemRow> rows;
    std::optional<game::RecordFault> fault;
};
RowLines readRowLines(std::string_view lines);

// The words and limits the page needs: {format, version, mostBytes, mostChildren, everyone,
// privacy, columns:[{name, number}]}.
std::string recordWords();

// {fault?}: the first fault of the one row of `line`.
std::string recordCheck(std::string_view line);

// The reading of an imported file, kept for the fault's message and the merge's plan.
class RecordImport {
public:
    // {fault?:{reason, where, number, field}, children, problems, ids:[...]}: `bytes` read whole
    // (the size alone, `size` over the limit, refuses it before it is read).
    std::string read(std::string_view bytes, double size);
    // The last fault of a read or a plan, with its place's pattern ("%1 問目") and its reason as
    // the page translated them; "" when there is none.
    std::string faultMessage(std::string_view where, std::string_view reason) const;
    // What the read file adds to a store whose children are the lines "name\tpicture" before the
    // first empty line of `store`, and which holds the problems whose ids are the lines after it:
    // {fault?, children:[{name, picture}], rows:"lines", known}.
    std::string plan(std::string_view store);

private:
    game::RecordReading m_reading;
    std::optional<game::RecordFault> m_fault;
    bool m_read = false;
};

// The child's view from that child's rows: {fault?, order:[index, …], today:[{divisor, problems,
// medianSeconds}], all:[…]}, order being the rows' indices newest first.
std::string recordView(std::string_view lines, std::string_view child, std::string_view today);

// The CSV of the rows, or "" when a line is no row.
std::string recordCsvOfLines(std::string_view lines, std::string_view everyone);
// The JSON of a store: its children as "name\tpicture" lines, an empty line, its rows' lines;
// "" when a line is neither.
std::string recordJsonOfStore(std::string_view store);

}  // namespace web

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

// The words and limits the page needs: {format, version, mostBytes, mostChildren, rowsAtOnce,
// everyone, privacy, columns:[{name, number}]}; rowsAtOnce: how many rows the view shows before
// its button for more.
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

// The moment `utcSeconds` since 1970 as the record keeps it, in the local time `offsetMinutes`
// east of UTC: "2026-12-15T10:04:05+09:00".
std::string recordEndedAt(double utcSeconds, int offsetMinutes);

// Per divisor 3 … 9, how many problems and their median seconds, from a child's summary: lines
// "divisor\ttenths\tcount", each how many problems of that divisor took that many tenths of a
// second. The figures are those game::childFigures gives for the rows themselves; the page keeps
// the summary beside the rows, so that the view of a year's record reads no row.
// [{divisor, problems, medianSeconds}, …], or {fault} for a line that is none.
std::string recordFigures(std::string_view summary);

// ---- the record as people see it (game/record_view.h) ----

// The child's chooser on the start screen for `count` cells (みんな and the children), in the
// game's coordinates: {button, buttonPicture, buttonName, panel, cells:[{cell, picture, name}]},
// each {left, top, width, height}.
std::string recordChooser(int count);

// みんな's face for children of these pictures (one a line, in the record's order): the pictures
// to draw and where, from the corner of a place `width` × `height`:
// [{picture, left, top, width, height}].
std::string recordEveryone(std::string_view pictures, double width, double height);

// The record's part of the grown-up's page, the same for every record: {context, pictures:[...],
// mostNameLetters, whoPlays, columns:[heading, …], words:{name: text}}, the words in the game's
// language for the page to translate under `context`.
std::string recordPage();

// {fault?}: the first fault of a child of that name and picture on its own.
std::string recordCheckChild(std::string_view name, std::string_view picture);

// The table's cells of the rows after the translations in `text`: lines "text\ttranslated" up to
// the first empty line, then the rows' lines; in the school's notation of `language`.
// [[when, problem, seconds, misses, input, difficulty], …], or {fault} for a line that is none.
std::string recordCells(std::string_view text, std::string_view language);

// The chart of figures given as lines "divisor\tproblems\tmedianSeconds":
// {bars:[{divisor, problems, seconds}], problemsTop, secondsTop}, each bar's two shares 0 … 1 of
// its top; {fault} for a line that is none.
std::string recordChart(std::string_view figures);

// The CSV of the rows, or "" when a line is no row.
std::string recordCsvOfLines(std::string_view lines, std::string_view everyone);
// The JSON of a store: its children as "name\tpicture" lines, an empty line, its rows' lines;
// "" when a line is neither.
std::string recordJsonOfStore(std::string_view store);

}  // namespace web

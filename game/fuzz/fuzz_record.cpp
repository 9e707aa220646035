// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzzer's way into the record's reader: its bytes are a file a grown-up imports. Whatever the
// bytes, the reader must either refuse them whole, keeping nothing and naming a fault that lies
// within the file, or take a record that keeps every rule, writes back as JSON that reads as the
// same record, and merges into an empty record row for row. A failure prints what broke and
// aborts, so that the fuzzer keeps the input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "record.h"

namespace {

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "the record file: %s\n", what.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace game;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const RecordReading reading = readRecordJson(bytes);
    if (reading.fault) {
        const RecordFault& fault = *reading.fault;
        if (reading.record != Record{}) fail("a refused file left rows or children");
        if (recordFaultMessage(fault).empty()) fail("a fault without a message");
        // A problem, a child or a line the file cannot have: not the first fault of this file.
        if (fault.problem < 0 || fault.child < 0 || fault.line < 0 ||
            static_cast<std::size_t>(fault.problem) > size ||
            static_cast<std::size_t>(fault.child) > size ||
            static_cast<std::size_t>(fault.line) > size + 1) {
            fail("a fault placed outside the file: " + recordFaultMessage(fault));
        }
        return 0;
    }
    const Record& record = reading.record;
    if (auto fault = checkRecord(record)) {
        fail("a record taken that breaks a rule: " + recordFaultMessage(*fault));
    }
    const std::string written = recordJson(record);
    const RecordReading again = readRecordJson(written);
    if (again.fault)
        fail("the record written back is refused: " + recordFaultMessage(*again.fault));
    if (again.record != record) fail("the record written back reads otherwise:\n" + written);
    if (recordJson(again.record) != written) fail("the record writes otherwise a second time");
    Record merged;
    const MergeOutcome outcome = mergeRecord(merged, record);
    if (outcome.fault || merged != record ||
        outcome.added != static_cast<int>(record.problems.size())) {
        fail("the record merged into an empty one is not itself");
    }
    const std::string csv = recordCsv(record.problems, kEveryoneName);
    if (csv.empty()) fail("no CSV");
    for (const Child& child : record.children) {
        (void)childFigures(childRows(record.problems, child.name), "2026-12-15");
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The child's record at a class's year, 100,000 problems: the grown-up's view worked out from the
// rows (one child's rows newest first, and per divisor the count and median seconds of today and
// of all), the same record read from its JSON file, and read back from the desktop's SQLite file.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>

#include "plate_layout.h"
#include "record.h"
#include "record_store.h"
#include "record_view.h"

namespace {

constexpr int kProblems = 100'000;
const std::string kDevice = "0123456789abcdef0123456789abcdef";
const char* const kToday = "2027-06-08";

// A year of problems, five minutes apart up to today; every `children`-th of them everyone's, the
// rest shared among that many children.
game::Record aYear(int children) {
    game::Record record;
    for (int i = 0; i < children; ++i) {
        record.children.push_back({"child " + std::to_string(i), "apple"});
    }
    const std::int64_t today = *game::endedAtUtcSeconds(std::string(kToday) + "T20:00:00+09:00");
    record.problems.reserve(kProblems);
    for (int i = 0; i < kProblems; ++i) {
        game::ProblemRow row;
        row.id = game::problemId(kDevice, i + 1);
        row.endedAt = game::formatEndedAt(today - std::int64_t{kProblems - i} * 300, 540);
        const int slot = i % (children + 1);
        row.child = slot == children ? "" : record.children[static_cast<std::size_t>(slot)].name;
        row.d = 3 + i % 7;
        // Quotients as far as the 64 fruit allow.
        row.n = row.d * (1 + i % ((game::kFruitCount - row.d + 1) / row.d)) + i % row.d;
        row.quotient = row.n / row.d;
        row.remainder = row.n % row.d;
        row.remainderSetting = row.remainder != 0;
        row.difficulty = static_cast<game::RecordDifficulty>(i % 3);
        row.seconds = (i * 37 % 1200) / 10.0;
        row.misses = i % 4;
        row.input = static_cast<game::PlacedBy>(i % 5);
        record.problems.push_back(std::move(row));
    }
    return record;
}

// The view of one child who played every problem: the worst a record of that size can ask.
void BM_ViewOneChild(benchmark::State& state) {
    const game::Record record = aYear(0);
    for (auto _ : state) {
        const auto rows = game::childRows(record.problems, "");
        benchmark::DoNotOptimize(game::childFigures(rows, kToday));
    }
}
BENCHMARK(BM_ViewOneChild)->Unit(benchmark::kMillisecond);

// The view of one of thirty children sharing the record.
void BM_ViewOneOfThirty(benchmark::State& state) {
    const game::Record record = aYear(30);
    for (auto _ : state) {
        const auto rows = game::childRows(record.problems, "child 7");
        benchmark::DoNotOptimize(game::childFigures(rows, kToday));
    }
}
BENCHMARK(BM_ViewOneOfThirty)->Unit(benchmark::kMillisecond);

// The year's file, 100,000 rows, read and checked as an import reads it.
void BM_ReadJson(benchmark::State& state) {
    const std::string file = game::recordJson(aYear(30));
    if (const auto fault = game::readRecordJson(file).fault) {
        state.SkipWithError(("the year is refused: " + game::recordFaultMessage(*fault)).c_str());
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(game::readRecordJson(file));
    state.counters["MB"] = static_cast<double>(file.size()) / 1e6;
}
BENCHMARK(BM_ReadJson)->Unit(benchmark::kMillisecond);

// The year read back from the desktop's SQLite file, every row checked: all of it, or one child's
// problems alone, as the view of that child reads them.
void BM_StoreRead(benchmark::State& state) {
    QTemporaryDir folder;
    window::RecordStore store(folder.filePath(QStringLiteral("record.sqlite")));
    const window::RecordImport imported = store.importJson(game::recordJson(aYear(30)));
    if (!imported.ok() || imported.added != kProblems) {
        const std::string why = imported.fault ? game::recordFaultMessage(*imported.fault)
                                               : imported.storeError.toStdString();
        state.SkipWithError(("the year could not be imported: " + why).c_str());
        return;
    }
    for (auto _ : state) {
        if (state.range(0) == 0) {
            benchmark::DoNotOptimize(store.read());
        } else {
            benchmark::DoNotOptimize(store.problemsOf("child 7"));
        }
    }
}
// 0: the whole record; 1: one child's problems, a thirty-first of them.
BENCHMARK(BM_StoreRead)->ArgName("one_child")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The grown-up's view opening on the desktop, as the page opens it: the store opened, the children
// and the chosen child read, that child's newest rows for the table, and the chart's figures of
// today and of all, worked out by the database. Arg 0: one child (everyone) holds all 100,000
// problems; arg 1: one of 30 children sharing them.
void BM_ViewOpening(benchmark::State& state) {
    const bool ofThirty = state.range(0) == 1;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("record.sqlite"));
    {
        window::RecordStore store(path);
        const window::RecordImport imported =
            store.importJson(game::recordJson(aYear(ofThirty ? 30 : 0)));
        if (!imported.ok() || imported.added != kProblems) {
            state.SkipWithError("the year could not be imported");
            return;
        }
        store.chooseChild(ofThirty ? "child 7" : "");
    }
    std::size_t shown = 0;
    for (auto _ : state) {
        window::RecordStore store(path);
        benchmark::DoNotOptimize(store.children());
        const std::string child = store.chosenChild();
        const auto rows = store.newestOf(child, game::kViewRowsAtOnce);
        benchmark::DoNotOptimize(store.countOf(child));
        const game::ChildFigures figures = store.figuresOf(child, kToday);
        benchmark::DoNotOptimize(game::chartOf(figures.today));
        benchmark::DoNotOptimize(game::chartOf(figures.all));
        shown = rows.size();
    }
    state.counters["rows"] = static_cast<double>(shown);
}
BENCHMARK(BM_ViewOpening)->ArgName("one_of_thirty")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

// Qt SQL loads its SQLite driver as a plugin, which needs an application object.
int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

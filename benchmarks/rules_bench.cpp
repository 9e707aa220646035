// SPDX-License-Identifier: GPL-3.0-or-later
// The rules alone, on the model window: the judge on a move, the scatter and the set-up. These
// figures hold for any platform, since nothing here draws.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "game.h"
#include "model_window.h"

namespace {

using game::Game;
using game::ModelWindow;

constexpr int kSeeds = 1000;

// The clock the scatter reseeds from, turned by hand so that every seed is known.
struct Seeded {
    std::uint64_t seed = 1;
    game::ClockRandom random{[this] { return seed; }};
};

// Counts the draws of the generator it wraps: a scatter that finds no place for a fruit draws
// more, so the count finds the seed that works the scatter hardest.
class CountingRandom final : public game::RandomSource {
public:
    explicit CountingRandom(game::RandomSource& inner) : m_inner(inner) {}
    int Random(int n) override {
        ++draws;
        return m_inner.Random(n);
    }
    void reseedFromClock() override { m_inner.reseedFromClock(); }
    long draws = 0;

private:
    game::RandomSource& m_inner;
};

// A problem of `fruit` fruit on the plates of `divisor`, however many a real set-up would draw.
void startProblem(Game& game, int divisor, int fruit) {
    game.SetUpDivisor(divisor);
    game.kosuu = fruit;
    game.Button2Click();
}

// A game on ÷8 with `fruit` fruit scattered, its draws counted and its seed turned by hand.
struct ScatterRig {
    explicit ScatterRig(int fruit) {
        game.FormCreate();
        startProblem(game, 8, fruit);
        counting.draws = 0;
    }
    ModelWindow window;
    Seeded seeded;
    CountingRandom counting{seeded.random};
    Game game{window, counting};
};

// The seed whose scatter of `fruit` fruit draws the most, among the seeds the mean runs over.
std::uint64_t hardestSeed(int fruit) {
    ScatterRig rig(fruit);
    auto& [window, seeded, counting, game] = rig;
    std::uint64_t hardest = 1;
    long most = 0;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
        seeded.seed = seed;
        counting.draws = 0;
        game.Button2Click();
        if (counting.draws > most) {
            most = counting.draws;
            hardest = seed;
        }
    }
    return hardest;
}

void BM_JudgeWithoutPlacement(benchmark::State& state) {
    ModelWindow window;
    Seeded seeded;
    Game game(window, seeded.random);
    game.FormCreate();
    startProblem(game, 3, 64);
    game.PressFruit(64);
    // Above the plates, where no place is within reach: the judge raises the fruit and scans.
    game.DragX = 600;
    game.DragY = 120;
    for (auto _ : state) {
        game.BitBtn9Click();
        benchmark::DoNotOptimize(game.Dragging);
    }
    if (game.Dragging != 1) state.SkipWithError("the judge placed the fruit");
}
BENCHMARK(BM_JudgeWithoutPlacement);

// The last free place of plate 1 takes the fruit: the judge places it, counts every place of the
// plate against all 64 fruit, restacks the plate and opens the next one. Each round then puts the
// fruit back off the plate by hand (a few stores, inside the figure) so that the next round
// places it again.
void BM_JudgeWithPlacement(benchmark::State& state) {
    const int divisor = static_cast<int>(state.range(0));
    ModelWindow window;
    Seeded seeded;
    Game game(window, seeded.random);
    game.FormCreate();
    startProblem(game, divisor, 64);
    for (int k = 1; k < divisor; ++k) {
        game::SlotRecord& slot = game.PlateSlots[1][k];
        game.BerryImages[k]->setLeft(slot.X);
        game.BerryImages[k]->setTop(slot.Y - Game::kPlaceOffset);
        game.BerryState[k] = {slot.X, slot.Y, 1, 1};
        slot.Occupant = k;
    }
    game.BitBtn11Click();
    game::SlotRecord& last = game.PlateSlots[1][divisor];
    game::Control& fruit = *game.BerryImages[64];
    for (auto _ : state) {
        game.Dragging = 1;
        game.DragIndex = 64;
        game.DragX = last.X;
        game.DragY = last.Y;
        game.BitBtn9Click();
        benchmark::DoNotOptimize(game.FilledCount);
        fruit.setLeft(600);
        fruit.setTop(120);
        last.Occupied = 0;
        game.PlateImages[2]->setVisible(false);
        game.CurrentPlate = 1;
        game.FilledCount = divisor - 1;
    }
    if (game.Dragging != 0) state.SkipWithError("the judge did not place the fruit");
}
BENCHMARK(BM_JudgeWithPlacement)->ArgName("divisor")->Arg(3)->Arg(9);

// The mean over many seeds: every round scatters with the next seed.
void BM_ScatterMean(benchmark::State& state) {
    const int fruit = static_cast<int>(state.range(0));
    ScatterRig rig(fruit);
    auto& [window, seeded, counting, game] = rig;
    long rounds = 0;
    for (auto _ : state) {
        seeded.seed = 1 + rounds++ % kSeeds;
        game.Button2Click();
    }
    state.counters["tries"] = benchmark::Counter(counting.draws / 2.0 / rounds);
}
BENCHMARK(BM_ScatterMean)->ArgName("fruit")->Arg(64)->Arg(20);

// The worst: the seed, among those of the mean, whose scatter draws the most, scattered again and
// again.
void BM_ScatterWorst(benchmark::State& state) {
    const int fruit = static_cast<int>(state.range(0));
    ScatterRig rig(fruit);
    auto& [window, seeded, counting, game] = rig;
    seeded.seed = hardestSeed(fruit);
    long rounds = 0;
    for (auto _ : state) {
        game.Button2Click();
        ++rounds;
    }
    state.counters["tries"] = benchmark::Counter(counting.draws / 2.0 / rounds);
    state.counters["seed"] = benchmark::Counter(static_cast<double>(seeded.seed));
}
BENCHMARK(BM_ScatterWorst)->ArgName("fruit")->Arg(64)->Arg(20);

void BM_SetUpDivisor(benchmark::State& state) {
    ModelWindow window;
    Seeded seeded;
    Game game(window, seeded.random);
    game.FormCreate();
    const int divisor = static_cast<int>(state.range(0));
    for (auto _ : state) {
        game.SetUpDivisor(divisor);
        benchmark::DoNotOptimize(game.kosuu);
    }
}
BENCHMARK(BM_SetUpDivisor)->ArgName("divisor")->Arg(3)->Arg(9);

}  // namespace

BENCHMARK_MAIN();

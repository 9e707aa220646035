// SPDX-License-Identifier: GPL-3.0-or-later
// A generator whose draws the test writes down in advance, and which records what was asked of it.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <vector>

#include "../random.h"

namespace game::testing {

class ScriptedRandom final : public RandomSource {
public:
    // Hands out `script` in order; once it runs dry, `fallback(n)` answers (0 unless set).
    explicit ScriptedRandom(std::deque<int> script = {}) : m_script(std::move(script)) {}

    int Random(int n) override {
        ranges.push_back(n);
        if (m_script.empty()) return fallback ? fallback(n) : 0;
        const int value = m_script.front();
        m_script.pop_front();
        return value;
    }
    void reseedFromClock() override { reseeds.push_back(ranges.size()); }

    void push(std::vector<int> values) {
        m_script.insert(m_script.end(), values.begin(), values.end());
    }

    std::vector<int> ranges;           // the n of every draw, in order
    std::vector<std::size_t> reseeds;  // how many draws had been made at each reseed
    std::function<int(int)> fallback;

private:
    std::deque<int> m_script;
};

}  // namespace game::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// Delta debugging: the shortest list found whose replay still fails. It drops ever smaller runs of
// items while the rest still fails, and ends only when no single item can be dropped.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

namespace game::testing {

template <class Item>
std::vector<Item> shrink(std::vector<Item> items,
                         const std::function<bool(const std::vector<Item>&)>& stillFails) {
    std::size_t pieces = 2;
    while (!items.empty()) {
        pieces = std::min(pieces, items.size());
        const std::size_t length = (items.size() + pieces - 1) / pieces;
        bool dropped = false;
        for (std::size_t start = 0; start < items.size(); start += length) {
            std::vector<Item> rest(items.begin(), items.begin() + start);
            rest.insert(rest.end(), items.begin() + std::min(start + length, items.size()),
                        items.end());
            if (stillFails(rest)) {
                items = std::move(rest);
                pieces = std::max<std::size_t>(pieces - 1, 2);
                dropped = true;
                break;
            }
        }
        if (dropped) continue;
        if (length == 1) break;
        pieces *= 2;
    }
    return items;
}

}  // namespace game::testing

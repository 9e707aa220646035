// SPDX-License-Identifier: GPL-3.0-or-later
// A small problem for the reliability tests: 7 ÷ 3 in remainder mode, two plates to fill and one
// fruit left over, on the plain window with the invariant checker watching.
#pragma once

#include <string>

#include "game.h"
#include "random.h"
#include "model_window.h"
#include "testing/invariants.h"

namespace game::testing {

class SevenByThree {
public:
    SevenByThree() {
        game.FormCreate();
        game.CheckBox2 = cbChecked;
        game.SetUpDivisor(3);
        game.kosuu = 7;
        game.Button2Click();
    }

    ModelControl& fruit(int n) { return window["Image" + std::to_string(n)]; }

    // Presses fruit n, moves it so that its corner lands at (left, top) and lets go.
    void drag(int n, int left, int top) {
        game.PressFruit(n);
        game.MoveFruit(n, left - fruit(n).left() + 45, top - fruit(n).top() + 45);
        game.ReleaseFruit(n);
    }

    // Drags fruit n exactly to where a fruit on place k of `plate` stands. On ÷3 plates no other
    // place lies within reach of that spot, so on the open plate the fruit snaps onto place k.
    void dragOnto(int n, int plate, int k) {
        const SlotRecord& slot = game.PlateSlots[plate][k];
        drag(n, slot.X, slot.Y - Game::kPlaceOffset);
    }
    void place(int n, int k) { dragOnto(n, game.CurrentPlate, k); }

    ModelWindow window;
    ClockRandom random{[] { return 7u; }};
    Game game{window, random};
    InvariantChecker checker{game, window};
};

}  // namespace game::testing

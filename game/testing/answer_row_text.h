// SPDX-License-Identifier: GPL-3.0-or-later
// The problem-and-answer row as one string a test compares with what it expects, label by label
// from Label3 to Label10: "5 6 ÷ 8 ＝ 7 _ _" for 56 ÷ 8 ＝ 7 without a remainder, an empty label
// as "_" and a hidden one in brackets, "(5) (6) (÷) (8) (_) (_) (_) (_)" while the row is hidden.
#pragma once

#include <string>

#include "window_interface.h"

namespace game::testing {

inline std::string answerRowText(Window& window) {
    std::string row;
    for (int n = 3; n <= 10; ++n) {
        const Control* label = window.findControl("Label" + std::to_string(n));
        std::string caption = label == nullptr ? "?" : label->caption();
        if (caption.empty()) caption = "_";
        if (label != nullptr && !label->visible()) caption = "(" + caption + ")";
        if (!row.empty()) row += ' ';
        row += caption;
    }
    return row;
}

}  // namespace game::testing

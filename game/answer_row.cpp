// SPDX-License-Identifier: GPL-3.0-or-later
#include "answer_row.h"

#include <algorithm>
#include <utility>

#include "form.h"

namespace game {

namespace {

int leftOf(const char* name) {
    for (const FormRow& row : formControls()) {
        if (row.name == name) return row.left;
    }
    return 0;
}

}  // namespace

const std::vector<Notation>& notations() {
    // Where schools differ, the sign most of the language's primary textbooks print; each
    // translation's notes say why.
    static const std::vector<Notation> table = {
        {"ja", kAnswerWords},
        {"en", {"=", "r", "×", "+", "÷"}},
        {"es", {"=", "resto", "×", "+", "÷"}},
        {"fr", {"=", "reste", "×", "+", ":"}},
        {"de", {"=", "Rest", "·", "+", ":"}},
        {"pt-BR", {"=", "resto", "×", "+", "÷"}},
        // Chinese and Korean schools set the remainder after a row of dots, close on both sides.
        {"zh-Hans", {"=", "……", "×", "+", "÷", false, "余"}},
        {"ko", {"=", "…", "×", "+", "÷", false, "나머지"}},
    };
    return table;
}

const AnswerWords& notationOf(std::string_view language) {
    for (const Notation& notation : notations()) {
        if (notation.language == language) return notation.words;
    }
    return kAnswerWords;
}

std::string_view saidAs(const AnswerWords& notation, std::string_view word) {
    if (word == notation.remainder && !notation.remainderSaid.empty())
        return notation.remainderSaid;
    return word;
}

std::string_view languageFace(std::string_view language) {
    // IPA Gothic has no Hangul, and draws the Chinese characters it has in their Japanese forms.
    static constexpr std::pair<std::string_view, std::string_view> kFaces[] = {
        {"zh-Hans", "Noto Sans CJK SC"},
        {"ko", "Noto Sans CJK KR"},
    };
    for (const auto& [named, face] : kFaces) {
        if (named == language) return face;
    }
    return {};
}

bool takesLanguageFace(FontRole role) {
    return role == FontRole::Window || role == FontRole::Caption;
}

AnswerRowPlaces answerRowPlaces(const AnswerWords& words, const AnswerRowWidths& widths) {
    static const int divisorLeft = leftOf("Label6");
    static const int equalsLeft = leftOf("Label7");
    static const int quotientLeft = leftOf("Label8");
    static const int remainderWordLeft = leftOf("Label9");
    static const int remainderLeft = leftOf("Label10");

    AnswerRowPlaces places{equalsLeft,        widths.equals,    quotientLeft,
                           remainderWordLeft, widths.remainder, remainderLeft};
    // The least gap between a number and a word: what the table leaves between the quotient and
    // the word after it.
    const int least = std::max(0, remainderWordLeft - quotientLeft - widths.digit);
    // The gap either side of the equals sign in its place between the divisor and the quotient,
    // which a translated remainder word keeps too: "5 = 3 r 4" with one gap throughout.
    const int from = divisorLeft + widths.digit;
    const int room = quotientLeft - from;
    const int gap = std::max(least, (room - widths.equals) / 2);

    if (words.equals != kAnswerWords.equals) {
        places.equalsLeft = from + gap;
        places.quotientLeft = std::max(quotientLeft, places.equalsLeft + widths.equals + gap);
    }
    const int shift = places.quotientLeft - quotientLeft;
    places.remainderWordLeft += shift;
    places.remainderLeft += shift;
    if (words.remainder != kAnswerWords.remainder) {
        const int around = words.remainderSpaced ? gap : 0;
        places.remainderWordLeft = places.quotientLeft + widths.digit + around;
        places.remainderLeft = places.remainderWordLeft + widths.remainder + around;
    }
    return places;
}

}  // namespace game

// SPDX-License-Identifier: GPL-3.0-or-later
// Text the child sees, as the rules write it: in Japanese, the game's source language, marked so
// that Qt's lupdate collects it into translations/poterin_*.ts. Each front end shows it in the
// child's language by looking it up there, so the English exists once, in the .ts file, for the
// Qt window and the browser alike.
#pragma once

namespace game {

// A text and the context its translation is filed under.
struct TextInContext {
    const char* context;
    const char* text;
};

// Each marks a text for translation. lupdate reads GAME_TEXT as QT_TR_NOOP, which files the text
// under the namespace it stands in, "game" (kTextContext), and leaves it as it is: keep it out of
// member functions, whose class would be the context. GAME_TEXT_IN(context, text), read as
// QT_TRANSLATE_NOOP, names its context, where one Japanese word wants two English ones (あまり
// is the remainder's sign in the answer row and the choice's heading): it gives the text with
// that context, so the context is written only there.
#define GAME_TEXT(text) text
#define GAME_TEXT_IN(context, text) (::game::TextInContext{context, text})

inline constexpr char kTextContext[] = "game";

}  // namespace game

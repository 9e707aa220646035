// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls as data: every control a child can see, with its place, size, picture, font
// and caption, listed in stacking order (lowest first). The Qt window and the model window
// are both built from this one table. Controls that are never shown (the hidden buttons, check
// boxes and spin edits) are plain values of the game state instead.
#pragma once

#include <string>
#include <vector>

#include "game.h"
#include "text.h"

namespace game {

enum class ControlKind { Picture, Label, RadioButton };

// Where a control lies among the others. Within a layer the table's order holds and a raise puts a
// control over the rest of its layer; a higher layer lies over every control of a lower one.
enum class Layer {
    Play,       // pictures and labels; the scatter and the judge raise fruit over the others
    OverFruit,  // the equation row: the problem stays readable wherever fruit lie or are dragged
    Window,     // the window's own controls, the radio buttons
};

enum class FontRole {
    Window,   // Gothic 12 px, navy
    Answer,   // Tahoma 29 px, white: the problem-and-answer row
    Caption,  // Gothic 16 px, white: the remainder choice
    Version,  // Gothic 11 px, yellow: the version line
    Check,    // Tahoma 22 px, white: the check under the answer, 5 × 3 ＋ 4 ＝ 19
    Count,    // Tahoma 20 px, navy: the running total in a full plate's badge
};

// What a front end draws behind a label's text (the look in look.h).
enum class Backing {
    None,
    Soft,   // a rounded, half-clear patch round the text: it reads over fruit
    Badge,  // a filled disc the size of the control, the text in its middle
};

struct Colour {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Colour&) const = default;
};

// How the text of a font role looks, for every front end alike.
struct TextStyle {
    int pixelSize;
    // The faces to draw with, the first one the system has; each role ends with Japanese Gothic
    // faces of the same kind, since the Windows faces are seldom there.
    std::vector<std::string> families;
    bool proportional;
    Colour colour;
};

const TextStyle& textStyle(FontRole role);

struct ClientSize {
    int width;
    int height;
    bool operator==(const ClientSize&) const = default;
};

// The client area a window opens with on a screen that leaves it `roomWidth` × `roomHeight`:
// the size the game was laid out for, or, where that does not fit (a school laptop's 1366 × 768),
// as large as fits in the game's proportions, so that the whole game is in sight.
ClientSize openingSize(int roomWidth, int roomHeight);

// The least a window lets itself be made: half the size the game was laid out for. Smaller, a
// fruit would be under 40 pixels of the screen and the pointer's grown targets would overlap.
inline constexpr ClientSize kLeastClientSize{kClientWidth / 2, kClientHeight / 2};

// The window's midnight blue, behind and around every control.
inline constexpr Colour kBackground{25, 25, 112};

struct FormRow {
    std::string name;
    ControlKind kind = ControlKind::Picture;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool visible = true;
    std::string picture;     // a picture name ("apple", "plate9"); empty for none
    bool stretched = false;  // the picture fills the control, else it is drawn at its own size
    FontRole font = FontRole::Window;
    std::string caption;
    void (Game::*onClick)() = nullptr;  // for a radio button: when it becomes checked
    bool checked = false;               // radio buttons only
    Layer layer = Layer::Play;
    std::string toolTip;   // what the pointer resting on the control is told
    int fruit = 0;         // 1 … 64 for a fruit picture, which the child drags; 0 for the rest
    bool iconRow = false;  // one of the icon row below the plates, shown and hidden as one
    Backing backing = Backing::None;  // labels only
};

// "ぽてりん Ver0.00β　2010.05.22" and the credit: the window caption and the version line.
extern const char* const kVersionText;
// The check under the answer, a line below the answer row, and the badges of the plates' running
// totals, "Badge1" … "Badge9" by plate.
inline constexpr char kCheckLine[] = "Label15";
inline constexpr char kBadgePrefix[] = "Badge";
// The label that shows it, at the window's lower right corner.
inline constexpr char kVersionLine[] = "Label14";

// Every control of the window, lowest in the stacking order first.
const std::vector<FormRow>& formControls();

// How far inside the window's right and bottom edges every text keeps. A label's line is inside
// the bottom edge in the table already (the version line stands so).
inline constexpr int kEdgeMargin = 2;

// How tall a line of text of a font role is: its pixel size, and one pixel more, where a front
// end's rounding of the baseline puts the lowest ink.
int lineHeight(FontRole role);

// Where a control stands across when the front end draws it `width` wide: at its place in the
// table, or, for a text a translation made too wide for its place, as far left as keeps it
// kEdgeMargin inside the window ("Leftover" for あまり). Pictures keep their places.
int leftInside(const FormRow& row, int width);

// A picture, its pixel size and whether it carries an alpha channel.
struct PictureRow {
    std::string name;
    int width;
    int height;
    bool alpha;
    // The words drawn on the picture (text.h), empty for none: the build renders such a picture
    // once for each language from one template, with the words looked up as the window's are.
    std::string words = {};
};

// Every picture the window shows.
const std::vector<PictureRow>& pictures();

// What a page shows instead of the game on a phone held upright, where the game would be a thin
// strip with targets too small for a finger: a picture of the phone turning and a line asking to
// turn it.
inline constexpr char kTurnPicture[] = "turn-phone";
inline constexpr int kTurnPictureSize = 160;
//: Under a picture of a phone turning on its side, on a phone held upright.
inline constexpr const char* kTurnWords = GAME_TEXT("よこに してね");

// The program's icon, the tart, at one size: drawn from assets/icon/DRAWING.svg, for the desktop
// (the window's icon and the icon theme's), for the page (its tab, a home screen, an installed
// app) or for both.
struct AppIconRow {
    int size;
    std::string drawing;
    bool desktop;
    bool page;
};

// Every size of the icon, smallest first.
const std::vector<AppIconRow>& appIcons();

}  // namespace game

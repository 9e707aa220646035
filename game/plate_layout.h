// SPDX-License-Identifier: GPL-3.0-or-later
// Where the plates of every divisor stand and where their places lie. The set-up snaps fruit to
// these places and the plate pictures are drawn from the same table, so the art cannot drift from
// the rules.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game {

// The window's client area, in the pixels every position of the game is given in.
inline constexpr int kClientWidth = 1264;
inline constexpr int kClientHeight = 762;

inline constexpr int kFruitCount = 64;
inline constexpr int kFruitSize = 80;
inline constexpr int kMaxPlates = 9;
inline constexpr int kMaxSlots = 9;

// The picture table's name of the plate picture of a divisor: "plate9".
inline std::string platePicture(int divisor) { return "plate" + std::to_string(divisor); }

struct Offset {
    int x = 0;
    int y = 0;
};

struct PlateGroup {
    int divisor;
    std::string_view namePrefix;  // plate k is the control namePrefix + k ("simage9" + 1)
    int plateCount;               // also the greatest quotient a problem of this divisor can have
    int width, height;            // as the plates stand in the window
    int pictureWidth, pictureHeight;                // the picture, stretched to width × height
    std::array<Offset, kMaxPlates> platePositions;  // Left, Top of plates 1 … plateCount
    std::array<Offset, kMaxSlots> slotOffsets;  // upper-left corner of each oval place, from the
                                                // plate's corner at its displayed size
};

inline constexpr std::array<PlateGroup, 7> PlateLayout = {{
    {9,
     "simage9",
     6,
     370,
     200,
     400,
     200,
     {{{8, 312}, {384, 312}, {760, 312}, {128, 512}, {504, 512}, {880, 505}}},
     {{{153, 9},
       {81, 39},
       {220, 40},
       {15, 72},
       {145, 75},
       {280, 75},
       {82, 110},
       {214, 106},
       {152, 142}}}},
    {8,
     "simage8",
     8,
     267,
     189,
     289,
     189,
     {{{8, 310},
       {286, 310},
       {567, 310},
       {853, 310},
       {128, 512},
       {406, 512},
       {687, 512},
       {960, 505}}},
     {{{118, 15}, {37, 24}, {176, 47}, {94, 58}, {11, 69}, {152, 92}, {69, 101}, {126, 133}}}},
    {7,
     "simage7",
     8,
     263,
     176,
     284,
     176,
     {{{8, 312},
       {281, 310},
       {550, 310},
       {819, 310},
       {128, 505},
       {397, 505},
       {666, 505},
       {935, 505}}},
     {{{107, 21}, {27, 38}, {172, 50}, {93, 66}, {13, 82}, {159, 95}, {79, 113}}}},
    {6,
     "simage6",
     9,
     240,
     174,
     259,
     174,
     {{{8, 310},
       {258, 312},
       {504, 312},
       {750, 312},
       {996, 312},
       {138, 505},
       {384, 505},
       {630, 505},
       {876, 505}}},
     {{{38, 20}, {124, 21}, {12, 66}, {97, 66}, {125, 109}, {36, 111}}}},
    {5,
     "simage5",
     9,
     232,
     158,
     251,
     158,
     {{{8, 312},
       {246, 312},
       {484, 312},
       {722, 312},
       {960, 312},
       {128, 505},
       {366, 505},
       {604, 505},
       {842, 505}}},
     {{{55, 15}, {134, 34}, {9, 56}, {133, 83}, {50, 100}}}},
    {4,
     "simage4",
     9,
     231,
     142,
     250,
     142,
     {{{8, 310},
       {247, 310},
       {485, 310},
       {724, 310},
       {961, 310},
       {129, 505},
       {367, 505},
       {606, 505},
       {843, 505}}},
     {{{38, 25}, {128, 26}, {25, 73}, {112, 73}}}},
    {3,
     "simage3",
     9,
     199,
     120,
     215,
     120,
     {{{8, 310},
       {213, 310},
       {418, 310},
       {623, 310},
       {828, 310},
       {128, 505},
       {333, 505},
       {538, 505},
       {743, 505}}},
     {{{88, 13}, {11, 39}, {91, 63}}}},
}};

// The entry of `divisor`, or nullptr for a divisor the game has no plates for.
constexpr const PlateGroup* plateGroup(int divisor) {
    for (const PlateGroup& group : PlateLayout) {
        if (group.divisor == divisor) return &group;
    }
    return nullptr;
}

// The oval places as the plate pictures draw them, at the plate's displayed size: every place is
// this large, its upper-left corner on the slot offset. A fruit placed on a slot stands 40 pixels
// higher, so its lower half covers the oval.
inline constexpr int kPlaceWidth = 66;
inline constexpr int kPlaceHeight = 34;

}  // namespace game

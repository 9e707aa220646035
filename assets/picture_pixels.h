// SPDX-License-Identifier: GPL-3.0-or-later
// How a picture lies in the program: a header of four whole numbers, then its rows of 32-bit
// pixels exactly as Qt draws them. Written at build time by tools/picture_pixels, read by the
// window, which draws each picture from where it lies without decoding or copying it.
#pragma once

#include <cstdint>

namespace assets {

struct PictureHeader {
    std::uint32_t magic;
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t format;  // a QImage::Format: ARGB32_Premultiplied with alpha, RGB32 without
};
static_assert(sizeof(PictureHeader) == 16);

// The header and the pixels are in the byte order of the machine that built them, which is the
// machine that runs them; read in the other order, this number no longer matches.
inline constexpr std::uint32_t kPictureMagic = 0x31786970;  // "pix1" on a little-endian machine

// Every row is whole 32-bit pixels and the header is four of them, so a picture's size is a
// multiple of 4: the resource compiler lays the pictures one after the other, each behind a 4-byte
// length, and every picture's pixels then start on a 4-byte boundary, as QImage needs them.

}  // namespace assets

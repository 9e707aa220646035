// SPDX-License-Identifier: GPL-3.0-or-later
// Turns a rendered PNG into the form the program keeps its pictures in (picture_pixels.h): the
// pixels as Qt draws them, premultiplied with alpha or opaque, so that the window draws them from
// where they lie in the program. Decoding a PNG as the window opens, or copying its pixels into
// fresh memory, cost the first frame more than everything else it draws, most of it in first
// touches of that memory. The program file compresses them no further either (pictures.cmake).
//
// Usage: picture_pixels rgb|rgba IN.png OUT.pixels
#include "picture_pixels.h"

#include <QFile>
#include <QImage>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    const bool rgb = argc == 4 && std::strcmp(argv[1], "rgb") == 0;
    const bool rgba = argc == 4 && std::strcmp(argv[1], "rgba") == 0;
    if (!rgb && !rgba) {
        std::fprintf(stderr, "usage: picture_pixels rgb|rgba IN.png OUT.pixels\n");
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[2]));
    QFile out(QString::fromLocal8Bit(argv[3]));
    if (image.isNull() || !out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "picture_pixels: cannot convert %s\n", argv[2]);
        return 1;
    }
    // The picture table says which pictures have alpha, whatever channels the renderer wrote: it
    // drops the alpha of a picture that is opaque throughout.
    const QImage pixels =
        image.convertToFormat(rgba ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    const assets::PictureHeader header{assets::kPictureMagic, std::uint32_t(pixels.width()),
                                       std::uint32_t(pixels.height()),
                                       std::uint32_t(pixels.format())};
    // Rows of 32-bit pixels have no padding: bytesPerLine is the width times 4.
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes());
    out.close();
    if (out.error() != QFileDevice::NoError) {
        std::fprintf(stderr, "picture_pixels: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}

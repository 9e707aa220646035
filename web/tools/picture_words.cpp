// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the words the picture table (game/form.cpp) draws on a picture, in Japanese, for the
// site's build to write the face with (face_svg.py): the table stays the one place they are
// written.
//
// Usage: picture_words PICTURE > words.txt
#include <cstdio>
#include <string_view>

#include "form.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: picture_words PICTURE\n");
        return 2;
    }
    for (const game::PictureRow& picture : game::pictures()) {
        if (picture.name != std::string_view(argv[1]) || picture.words.empty()) continue;
        // With its line's end: emscripten writes out a line only once it ends.
        std::printf("%s\n", picture.words.c_str());
        return 0;
    }
    std::fprintf(stderr, "picture_words: no picture with words called %s\n", argv[1]);
    return 1;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the plate picture of one divisor as SVG, from the same layout table the game snaps fruit
// to: a yellow rim and one light-blue oval place per slot, each oval's upper-left corner on its
// slot offset once the picture is stretched to the plate's size in the window.
//
// Usage: plate_svg DIVISOR > plateD.svg
#include <cstdio>
#include <cstdlib>

#include "plate_layout.h"

int main(int argc, char* argv[]) {
    const game::PlateGroup* group = argc == 2 ? game::plateGroup(std::atoi(argv[1])) : nullptr;
    if (group == nullptr) {
        std::fprintf(stderr, "usage: plate_svg DIVISOR (3 to 9)\n");
        return 2;
    }
    const double w = group->width;
    const double h = group->height;
    const double rim = 7.0;
    const double place = 2.5;  // outline width of a place

    std::printf(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" "
        "viewBox=\"0 0 %d %d\">\n",
        group->pictureWidth, group->pictureHeight, group->pictureWidth, group->pictureHeight);
    std::printf(
        "<defs>\n"
        "  <radialGradient id=\"glaze\" cx=\"0.5\" cy=\"0.42\" r=\"0.6\">\n"
        "    <stop offset=\"0\" stop-color=\"#ffffff\" stop-opacity=\"0.16\"/>\n"
        "    <stop offset=\"0.8\" stop-color=\"#fffbe0\" stop-opacity=\"0.07\"/>\n"
        "    <stop offset=\"1\" stop-color=\"#fff6b0\" stop-opacity=\"0.0\"/>\n"
        "  </radialGradient>\n"
        "  <linearGradient id=\"rim\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">\n"
        "    <stop offset=\"0\" stop-color=\"#ffff80\"/>\n"
        "    <stop offset=\"0.45\" stop-color=\"#ffff00\"/>\n"
        "    <stop offset=\"1\" stop-color=\"#e6d000\"/>\n"
        "  </linearGradient>\n"
        "</defs>\n");
    // Drawn at the plate's size in the window, then stretched to the picture's width.
    std::printf("<g transform=\"scale(%.6f 1)\">\n", group->pictureWidth / w);
    std::printf(
        "  <ellipse cx=\"%.2f\" cy=\"%.2f\" rx=\"%.2f\" ry=\"%.2f\" fill=\"url(#glaze)\" "
        "stroke=\"url(#rim)\" stroke-width=\"%.1f\"/>\n",
        w / 2, h / 2, w / 2 - rim / 2 - 0.5, h / 2 - rim / 2 - 0.5, rim);
    std::printf(
        "  <ellipse cx=\"%.2f\" cy=\"%.2f\" rx=\"%.2f\" ry=\"%.2f\" fill=\"none\" "
        "stroke=\"#fff9c4\" stroke-opacity=\"0.55\" stroke-width=\"1.2\"/>\n",
        w / 2, h / 2, w / 2 - rim - 1.5, h / 2 - rim - 1.5);
    for (int k = 0; k < group->divisor; ++k) {
        const game::Offset slot = group->slotOffsets[k];
        const double rx = game::kPlaceWidth / 2.0;
        const double ry = game::kPlaceHeight / 2.0;
        std::printf(
            "  <ellipse cx=\"%.2f\" cy=\"%.2f\" rx=\"%.2f\" ry=\"%.2f\" fill=\"#a8dcff\" "
            "fill-opacity=\"0.22\" stroke=\"#8fd3ff\" stroke-width=\"%.1f\"/>\n",
            slot.x + rx, slot.y + ry, rx - place / 2, ry - place / 2, place);
    }
    std::printf("</g>\n</svg>\n");
    return 0;
}

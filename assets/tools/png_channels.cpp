// Rewrites a PNG with the channels the window's picture table asks for: plain RGB, or RGBA even
// where every pixel is opaque (the renderer drops the alpha channel of an opaque picture).
//
// Usage: png_channels rgb|rgba IN.png OUT.png
#include <QImage>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    const bool rgb = argc == 4 && std::strcmp(argv[1], "rgb") == 0;
    const bool rgba = argc == 4 && std::strcmp(argv[1], "rgba") == 0;
    if (!rgb && !rgba) {
        std::fprintf(stderr, "usage: png_channels rgb|rgba IN.png OUT.png\n");
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[2]));
    const QImage::Format format = rgb ? QImage::Format_RGB888 : QImage::Format_ARGB32;
    if (image.isNull() || !image.convertToFormat(format).save(QString::fromLocal8Bit(argv[3]))) {
        std::fprintf(stderr, "png_channels: cannot convert %s\n", argv[2]);
        return 1;
    }
    return 0;
}

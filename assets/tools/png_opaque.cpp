// Rewrites a PNG without its alpha channel, for the pictures that are plain RGB.
//
// Usage: png_opaque IN.png OUT.png
#include <QImage>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: png_opaque IN.png OUT.png\n");
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull() || !image.convertToFormat(QImage::Format_RGB888).save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "png_opaque: cannot convert %s\n", argv[1]);
        return 1;
    }
    return 0;
}

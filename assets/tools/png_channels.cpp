// Rewrites a PNG with the channels the window's picture table asks for: plain RGB, or RGBA even
// where every pixel is opaque (the renderer drops the alpha channel of an opaque picture).
//
// The rows are written unfiltered and the pixels stored, not deflated: the program decodes the
// pictures of its first frame while the window opens, and undoing the filters and the deflate took
// longer than everything else it draws there. The program file compresses them no further either
// (pictures.cmake).
//
// Usage: png_channels rgb|rgba IN.png OUT.png
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

std::uint32_t crc32(const QByteArray& bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    std::uint32_t c = 0xffffffffu;
    for (char byte : bytes) c = table[(c ^ static_cast<std::uint8_t>(byte)) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

void appendBigEndian(QByteArray& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.append(static_cast<char>(value >> shift));
}

void appendChunk(QByteArray& out, const char* type, const QByteArray& data) {
    const QByteArray typed = QByteArray(type, 4) + data;
    appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    out += typed;
    appendBigEndian(out, crc32(typed));
}

QByteArray png(const QImage& image, bool alpha) {
    const int channels = alpha ? 4 : 3;
    QByteArray header;
    appendBigEndian(header, static_cast<std::uint32_t>(image.width()));
    appendBigEndian(header, static_cast<std::uint32_t>(image.height()));
    // 8 bits per sample; truecolour, with alpha or without; deflate; no filtering; no interlace.
    for (int field : {8, alpha ? 6 : 2, 0, 0, 0}) header.append(static_cast<char>(field));

    QByteArray rows;
    for (int y = 0; y < image.height(); ++y) {
        rows.append(char(0));  // filter type None
        rows.append(reinterpret_cast<const char*>(image.constScanLine(y)),
                    image.width() * channels);
    }
    // qCompress puts the length in front of the zlib stream; the PNG wants the stream alone.
    const QByteArray stored = qCompress(rows, 0).mid(4);

    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    appendChunk(out, "IHDR", header);
    appendChunk(out, "IDAT", stored);
    appendChunk(out, "IEND", {});
    return out;
}

}  // namespace

int main(int argc, char* argv[]) {
    const bool rgb = argc == 4 && std::strcmp(argv[1], "rgb") == 0;
    const bool rgba = argc == 4 && std::strcmp(argv[1], "rgba") == 0;
    if (!rgb && !rgba) {
        std::fprintf(stderr, "usage: png_channels rgb|rgba IN.png OUT.png\n");
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[2]));
    QFile out(QString::fromLocal8Bit(argv[3]));
    if (image.isNull() || !out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "png_channels: cannot convert %s\n", argv[2]);
        return 1;
    }
    const QImage pixels =
        image.convertToFormat(rgba ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    out.write(png(pixels, rgba));
    return 0;
}

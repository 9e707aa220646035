// SPDX-License-Identifier: GPL-3.0-or-later
#include "wav.h"

namespace window {
namespace {

// Walks the chunks of a RIFF/WAVE file held in memory and fills a Wav from its format chunk and
// its first data chunk. The numbers are read by a little-endian helper that checks no bounds
// itself, so the walk makes sure the bytes are there before each call. Failures are told in the
// result's problem text.
std::uint32_t little(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    // From the last byte down, as the lowest comes first: 80 BB 00 00 gives 0xBB80 = 48000.
    for (int b = count - 1; b >= 0; --b) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + b]);
    }
    return value;
}

}  // namespace

Wav readWav(std::string_view bytes) {
    Wav wav;
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        wav.problem = "not a RIFF/WAVE file";
        return wav;
    }
    // Noted without stopping, so samples may be filled in although a problem stands.
    if (little(bytes, 4, 4) != bytes.size() - 8) wav.problem = "the RIFF size is not the file's";
    bool sawFormat = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string tag(bytes.substr(at, 4));
        const std::size_t size = little(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // The loop's condition keeps body within the file, so the subtraction cannot wrap.
        if (size > bytes.size() - body) {
            wav.problem = "the " + tag + " chunk runs past the end";
            return wav;
        }
        if (tag == "fmt ") {
            if (size < 16) {
                wav.problem = "a format chunk too short";
                return wav;
            }
            wav.format = static_cast<int>(little(bytes, body, 2));
            wav.channels = static_cast<int>(little(bytes, body + 2, 2));
            wav.rate = static_cast<int>(little(bytes, body + 4, 4));
            wav.bits = static_cast<int>(little(bytes, body + 14, 2));
            sawFormat = true;
        } else if (tag == "data") {
            if (!sawFormat || wav.bits != 16 || wav.channels != 1) {
                wav.problem = "data before a 16-bit mono format";
                return wav;
            }
            // An odd last byte is dropped.
            wav.samples.resize(size / 2);
            for (std::size_t i = 0; i < wav.samples.size(); ++i) {
                wav.samples[i] = static_cast<std::int16_t>(little(bytes, body + 2 * i, 2));
            }
            break;
        }
        at = body + size + size % 2;  // chunks are padded to an even length
    }
    if (wav.samples.empty() && wav.problem.empty()) wav.problem = "no samples";
    return wav;
}

}  // namespace window

// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sounds as a player gets them: plain 16-bit mono WAVs at 48 kHz, short, never loud,
// faded at both ends so they do not click, started at once and with nothing shrill in them; the
// answer with a remainder ends on a tune of its own; and the program carries every file as
// rendered.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "cues.h"

namespace {

constexpr int kRate = 48000;

struct SoundLimits {
    const char* name;
    double longestMs;
};

// What each cue is for sets how long it may last: the snap must be over before the next fruit
// lands, the plate chime before the child reaches for the next fruit.
const SoundLimits kSounds[] = {
    {"snap", 150.0},
    {"plate", 500.0},
    {"answer", 2000.0},
    {"answer-remainder", 2000.0},
};

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string soundPath(const std::string& name) {
    return std::string(POTERIN_SOUND_DIR) + "/" + name + ".wav";
}

// A WAV as any reader sees it: the chunks are found by their tags, not at fixed places.
struct Wav {
    std::string problem;  // empty when the file is a WAV this reader understands
    int format = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<double> samples;  // in full scale: ±1.0

    double ms() const { return samples.size() * 1000.0 / rate; }
};

std::uint32_t little(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int b = count - 1; b >= 0; --b) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + b]);
    }
    return value;
}

Wav readWav(const std::string& bytes) {
    Wav wav;
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        wav.problem = "not a RIFF/WAVE file";
        return wav;
    }
    if (little(bytes, 4, 4) != bytes.size() - 8) wav.problem = "the RIFF size is not the file's";
    bool sawFormat = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string tag = bytes.substr(at, 4);
        const std::size_t size = little(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size()) {
            wav.problem = "the " + tag + " chunk runs past the end";
            return wav;
        }
        if (tag == "fmt ") {
            wav.format = little(bytes, body, 2);
            wav.channels = little(bytes, body + 2, 2);
            wav.rate = little(bytes, body + 4, 4);
            wav.bits = little(bytes, body + 14, 2);
            sawFormat = true;
        } else if (tag == "data") {
            if (!sawFormat || wav.bits != 16 || wav.channels != 1) {
                wav.problem = "data before a 16-bit mono format";
                return wav;
            }
            for (std::size_t i = 0; i + 1 < size; i += 2) {
                const auto sample = static_cast<std::int16_t>(little(bytes, body + i, 2));
                wav.samples.push_back(sample / 32768.0);
            }
        }
        at = body + size + size % 2;  // chunks are padded to an even length
    }
    if (wav.samples.empty() && wav.problem.empty()) wav.problem = "no samples";
    return wav;
}

Wav load(const std::string& name) { return readWav(readBytes(soundPath(name))); }

double loudest(const std::vector<double>& samples, std::size_t from, std::size_t to) {
    double most = 0.0;
    for (std::size_t i = from; i < std::min(to, samples.size()); ++i) {
        most = std::max(most, std::abs(samples[i]));
    }
    return most;
}

double decibels(double amplitude) { return 20.0 * std::log10(amplitude); }

double rms(const std::vector<double>& samples) {
    double sum = 0.0;
    for (const double s : samples) sum += s * s;
    return std::sqrt(sum / samples.size());
}

std::size_t samplesIn(double ms) { return static_cast<std::size_t>(ms * kRate / 1000.0); }

// Power at each frequency from 0 to half the rate, the input zero-padded to a power of two.
std::vector<double> powerByFrequency(const std::vector<double>& samples) {
    std::size_t n = 1;
    while (n < samples.size()) n *= 2;
    std::vector<std::complex<double>> x(n);
    std::copy(samples.begin(), samples.end(), x.begin());
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(x[i], x[j]);
    }
    for (std::size_t length = 2; length <= n; length *= 2) {
        const std::complex<double> step = std::polar(1.0, -2.0 * std::numbers::pi / length);
        for (std::size_t start = 0; start < n; start += length) {
            std::complex<double> w = 1.0;
            for (std::size_t k = 0; k < length / 2; ++k) {
                const std::complex<double> even = x[start + k];
                const std::complex<double> odd = w * x[start + k + length / 2];
                x[start + k] = even + odd;
                x[start + k + length / 2] = even - odd;
                w *= step;
            }
        }
    }
    std::vector<double> power(n / 2 + 1);
    for (std::size_t k = 0; k < power.size(); ++k) power[k] = std::norm(x[k]);
    return power;
}

double shareAbove(const std::vector<double>& samples, double hz) {
    const std::vector<double> power = powerByFrequency(samples);
    const double binHz = kRate / 2.0 / (power.size() - 1);
    double all = 0.0;
    double above = 0.0;
    for (std::size_t k = 0; k < power.size(); ++k) {
        all += power[k];
        if (k * binHz > hz) above += power[k];
    }
    return above / all;
}

// A sound the game answers a cue with is held to its limits like the others: a new one without a
// row above would play unchecked.
TEST(SoundsTest, EverySoundACueAnswersWithHasItsLimitsHere) {
    for (const game::CueSound& row : game::kCueSounds) {
        const bool listed = std::any_of(
            std::begin(kSounds), std::end(kSounds),
            [&](const SoundLimits& s) { return s.name == std::string_view(row.sound); });
        EXPECT_TRUE(listed) << row.sound << " has no limits in this test";
    }
}

TEST(SoundsTest, EverySoundIsA16BitMonoPcmWaveAt48kHz) {
    for (const SoundLimits& sound : kSounds) {
        SCOPED_TRACE(sound.name);
        const Wav wav = load(sound.name);
        ASSERT_EQ(wav.problem, "");
        EXPECT_EQ(wav.format, 1);  // PCM
        EXPECT_EQ(wav.bits, 16);
        EXPECT_EQ(wav.channels, 1);
        EXPECT_EQ(wav.rate, kRate);
    }
}

TEST(SoundsTest, EverySoundIsOverWithinItsTime) {
    for (const SoundLimits& sound : kSounds) {
        SCOPED_TRACE(sound.name);
        const Wav wav = load(sound.name);
        ASSERT_EQ(wav.problem, "");
        EXPECT_LE(wav.ms(), sound.longestMs);
    }
}

// Played at full volume a cue must still not be loud, and a sample at the limit means clipping.
TEST(SoundsTest, EverySoundPeaksAtLeast3dBBelowFullScale) {
    for (const SoundLimits& sound : kSounds) {
        SCOPED_TRACE(sound.name);
        const Wav wav = load(sound.name);
        ASSERT_EQ(wav.problem, "");
        EXPECT_LE(decibels(loudest(wav.samples, 0, wav.samples.size())), -3.0);
    }
}

// A sound that starts or stops at full level clicks. Each end must be at silence, and over its
// outer 2 ms at most half as loud as 5 to 10 ms further in: a fade of 5 ms has only reached a third
// by then, a hard cut or a 1 ms fade is already there. Below -60 dBFS nothing can be heard anyway.
TEST(SoundsTest, EverySoundFadesInAndOutOverAtLeast5ms) {
    const double silence = std::pow(10.0, -60.0 / 20.0);
    for (const SoundLimits& sound : kSounds) {
        SCOPED_TRACE(sound.name);
        Wav wav = load(sound.name);
        ASSERT_EQ(wav.problem, "");
        for (const char* end : {"start", "end"}) {
            SCOPED_TRACE(end);
            const std::vector<double>& s = wav.samples;
            EXPECT_LE(std::abs(s.front()), 0.002);
            const double edge = loudest(s, 0, samplesIn(2.0));
            const double inside = loudest(s, samplesIn(5.0), samplesIn(10.0));
            EXPECT_LE(edge, std::max(inside / 2.0, silence))
                << "outer 2 ms at " << decibels(edge) << " dBFS, 5 to 10 ms in at "
                << decibels(inside) << " dBFS";
            std::reverse(wav.samples.begin(), wav.samples.end());
        }
    }
}

// The snap must be heard within 50 ms of letting go, and the audio path takes most of that: the
// sound itself may not wait, beyond its fade.
TEST(SoundsTest, EverySoundIsHeardAtOnce) {
    for (const SoundLimits& sound : kSounds) {
        SCOPED_TRACE(sound.name);
        const Wav wav = load(sound.name);
        ASSERT_EQ(wav.problem, "");
        const double peak = loudest(wav.samples, 0, wav.samples.size());
        EXPECT_GE(loudest(wav.samples, 0, samplesIn(15.0)), peak / 10.0)
            << "not within 20 dB of its peak in the first 15 ms";
    }
}

// Children hear high tones more sharply than adults, and small speakers rattle on them.
TEST(SoundsTest, AlmostNoEnergyLiesAbove8kHz) {
    for (const SoundLimits& sound : kSounds) {
        SCOPED_TRACE(sound.name);
        const Wav wav = load(sound.name);
        ASSERT_EQ(wav.problem, "");
        EXPECT_LT(shareAbove(wav.samples, 8000.0), 0.01);
    }
}

// The power up to 4 kHz of 2048 samples (about 43 ms) every 1024, laid end to end over the shorter
// sound: how alike two sounds are as heard, over time and pitch, whatever their volume.
double likeness(const std::vector<double>& a, const std::vector<double>& b) {
    const std::size_t frame = 2048;
    const std::size_t bins = 4000 * frame / kRate;
    double ab = 0.0;
    double aa = 0.0;
    double bb = 0.0;
    for (std::size_t at = 0; at + frame <= std::min(a.size(), b.size()); at += frame / 2) {
        const std::vector<double> pa = powerByFrequency({a.begin() + at, a.begin() + at + frame});
        const std::vector<double> pb = powerByFrequency({b.begin() + at, b.begin() + at + frame});
        for (std::size_t k = 0; k < bins; ++k) {
            const double ma = std::sqrt(pa[k]);
            const double mb = std::sqrt(pb[k]);
            ab += ma * mb;
            aa += ma * ma;
            bb += mb * mb;
        }
    }
    return ab / std::sqrt(aa * bb);
}

// A remainder is not a mistake, but the child should hear that this answer is another kind: a tune
// of its own, and no quieter than the other. For scale: the plain ending played 50 ms late is
// still 0.86 alike, 100 ms late 0.68.
TEST(SoundsTest, TheAnswerWithARemainderEndsOnATuneOfItsOwnAsLoudAsTheOther) {
    const Wav plain = load("answer");
    const Wav remainder = load("answer-remainder");
    ASSERT_EQ(plain.problem, "");
    ASSERT_EQ(remainder.problem, "");
    // The measure itself: a sound is wholly like itself at any volume.
    std::vector<double> quieter = plain.samples;
    for (double& s : quieter) s *= 0.25;
    EXPECT_GT(likeness(plain.samples, quieter), 0.999);

    EXPECT_LT(likeness(plain.samples, remainder.samples), 0.6);
    EXPECT_NEAR(decibels(rms(remainder.samples)), decibels(rms(plain.samples)), 1.5);
}

// The window plays the copies compiled into the program; they must be the files checked here.
TEST(SoundsTest, TheProgramCarriesEverySoundAsRendered) {
    for (const SoundLimits& sound : kSounds) {
        SCOPED_TRACE(sound.name);
        QFile carried(QStringLiteral(":/sounds/%1.wav").arg(QString::fromUtf8(sound.name)));
        ASSERT_TRUE(carried.open(QIODevice::ReadOnly));
        const QByteArray bytes = carried.readAll();
        EXPECT_EQ(bytes.toStdString(), readBytes(soundPath(sound.name)));
    }
}

}  // namespace

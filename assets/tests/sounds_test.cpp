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
#include "wav.h"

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

// A rendered sound as the program reads it (window::readWav), its samples in full scale: ±1.0.
struct Wav {
    std::string problem;  // empty when the program can read the file
    int format = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    bool playable = false;  // the program would play it
    std::vector<double> samples;

    double ms() const { return samples.size() * 1000.0 / rate; }
};

Wav load(const std::string& name) {
    const window::Wav read = window::readWav(readBytes(soundPath(name)));
    Wav wav{read.problem,         read.format, read.channels, read.rate, read.bits,
            read.playable(kRate), {}};
    for (const std::int16_t sample : read.samples) wav.samples.push_back(sample / 32768.0);
    return wav;
}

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
        EXPECT_TRUE(wav.playable);
    }
}

// The reader itself, on small files written out byte by byte: what the sound module plays and
// what it refuses.
std::string chunk(std::string_view tag, std::string_view body) {
    std::string out(tag);
    for (int b = 0; b < 4; ++b) out += static_cast<char>(body.size() >> (8 * b) & 0xff);
    out += body;
    if (body.size() % 2 != 0) out += '\0';
    return out;
}
std::string riff(const std::string& chunks) { return chunk("RIFF", "WAVE" + chunks); }
// 16-bit PCM at 48 kHz, `channels` of them.
std::string format(char channels = 1) {
    return chunk("fmt ",
                 std::string{1, 0, channels, 0, '\x80', '\xbb', 0, 0, 0, 0, 0, 0, 2, 0, 16, 0});
}
// Two samples: 1 and -2.
const std::string kTwoSamples("\x01\x00\xfe\xff", 4);

struct WavCase {
    const char* name;
    std::string bytes;
    const char* problem;  // "" for a file the module plays
};

TEST(SoundsTest, TheProgramsReaderPlaysWellFormedFilesAndRefusesTheRest) {
    const std::vector<WavCase> cases = {
        {"format then data", riff(format() + chunk("data", kTwoSamples)), ""},
        {"another chunk in between, padded to an even length",
         riff(format() + chunk("LIST", "odd") + chunk("data", kTwoSamples)), ""},
        {"not a WAVE", chunk("RIFF", "AVI " + format()), "not a RIFF/WAVE file"},
        {"too short to be anything", "RIFF", "not a RIFF/WAVE file"},
        {"data before the format", riff(chunk("data", kTwoSamples) + format()),
         "data before a 16-bit mono format"},
        {"stereo", riff(format(2) + chunk("data", kTwoSamples)),
         "data before a 16-bit mono format"},
        {"a data chunk running past the end",
         riff(format() + chunk("data", kTwoSamples)).substr(0, 12 + 24 + 8 + 2),
         "the data chunk runs past the end"},
        {"no data at all", riff(format()), "no samples"},
    };
    for (const WavCase& c : cases) {
        SCOPED_TRACE(c.name);
        const window::Wav wav = window::readWav(c.bytes);
        EXPECT_EQ(wav.problem, c.problem);
        EXPECT_EQ(wav.playable(kRate), std::string(c.problem).empty());
        if (wav.problem.empty()) {
            EXPECT_EQ(wav.samples, (std::vector<std::int16_t>{1, -2}));
        }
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

// SPDX-License-Identifier: GPL-3.0-or-later
// Renders one sound recipe (assets/sounds/*.sound) to a 16-bit mono PCM WAV at 48000 Hz: every note
// is a few harmonic sine partials under an attack-decay-sustain-release envelope, the notes are
// mixed and the mix is scaled so that its loudest sample sits at the recipe's peak.
//
// Usage: sound_wav RECIPE.sound OUT.wav
//
// A recipe is read line by line; '#' starts a comment. Times are in milliseconds.
//   peak -6                         the loudest sample of the mix, in dB below full scale
//   timbre 1 0.3 0.1 [ring 150]     weights of the 1st, 2nd, 3rd… harmonic; with ring, the
//                                   harmonics above the first die away over about that time, each
//                                   higher one faster, as on a struck bell
//   envelope attack 5 decay 120 sustain 0.2 release 60
//                                   attack: a smooth rise from silence; decay: the time in which
//                                   the level falls most of the way (1/e) toward sustain (a share
//                                   of the peak); release: a smooth fall to silence after the note
//   note C5 [E5 G5…] at 0 for 120 [level -6] [glide -7 over 20]
//                                   pitches by name (C4 is middle C, A4 440 Hz, sharps # and flats
//                                   b) or in Hz (523.3Hz); held for 'for' ms, then released; level
//                                   in dB beside the other notes; glide starts that many semitones
//                                   off and slides into the pitch
// timbre and envelope hold for every note after them, so one recipe can change instrument midway.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 48000;
// Near 5 kHz a partial turns shrill on small speakers and in children's ears; a recipe that goes
// above this is refused rather than quietly filtered, so what the recipe says is what is heard.
constexpr double kHighestPartialHz = 4500.0;

struct Timbre {
    std::vector<double> weights{1.0};
    double ringMs = 0.0;  // 0: the harmonics keep their weights throughout
};

struct Envelope {
    double attackMs = 5.0;
    double decayMs = 0.0;  // 0: no decay, the note holds its peak
    double sustain = 1.0;
    double releaseMs = 5.0;
};

struct Note {
    double hz = 0.0;
    double startMs = 0.0;
    double holdMs = 0.0;
    double gain = 1.0;
    double glideSemitones = 0.0;
    double glideMs = 0.0;
    Timbre timbre;
    Envelope envelope;
    int line = 0;

    double endMs() const { return startMs + holdMs + envelope.releaseMs; }
};

struct Recipe {
    double peakDb = -6.0;
    std::vector<Note> notes;
};

// Named by its line, as a compiler does, so an editor can jump to it from the build's output.
class RecipeError : public std::runtime_error {
public:
    RecipeError(int line, const std::string& what) : std::runtime_error(what), m_line(line) {}
    int line() const { return m_line; }

private:
    int m_line;
};

double number(const std::string& word, int line) {
    std::size_t used = 0;
    double value = 0.0;
    try {
        value = std::stod(word, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != word.size() || !std::isfinite(value)) {
        throw RecipeError(line, "'" + word + "' is not a number");
    }
    return value;
}

double nonNegative(const std::string& word, int line) {
    const double value = number(word, line);
    if (value < 0.0) throw RecipeError(line, "'" + word + "' must not be negative");
    return value;
}

// "A4" is 440 Hz and the octave number goes up at C, as on a piano: B3 is a semitone below C4.
std::optional<double> pitchHz(const std::string& word, int line) {
    if (word.size() > 2 && word.ends_with("Hz"))
        return number(word.substr(0, word.size() - 2), line);
    static const std::string kLetters = "CDEFGAB";
    static const int kSemitones[] = {0, 2, 4, 5, 7, 9, 11};
    const std::size_t letter = word.empty() ? std::string::npos : kLetters.find(word[0]);
    if (letter == std::string::npos) return std::nullopt;
    int semitone = kSemitones[letter];
    std::size_t at = 1;
    if (at < word.size() && (word[at] == '#' || word[at] == 'b')) {
        semitone += word[at] == '#' ? 1 : -1;
        ++at;
    }
    if (at + 1 != word.size() || !std::isdigit(static_cast<unsigned char>(word[at]))) {
        return std::nullopt;
    }
    const int octave = word[at] - '0';
    const int fromA4 = (octave - 4) * 12 + semitone - 9;
    return 440.0 * std::pow(2.0, fromA4 / 12.0);
}

// Reads "key value key value…" after a command into the named fields.
template <typename Apply>
void keyValues(const std::vector<std::string>& words, std::size_t from, int line, Apply apply) {
    if ((words.size() - from) % 2 != 0)
        throw RecipeError(line, "'" + words.back() + "' has no value");
    for (std::size_t k = from; k < words.size(); k += 2) {
        if (!apply(words[k], words[k + 1])) {
            throw RecipeError(line, "unknown word '" + words[k] + "' after " + words[0]);
        }
    }
}

// One note line: several pitches make a chord, each a note of its own with the same times.
void parseNote(const std::vector<std::string>& words, int line, const Timbre& timbre,
               const Envelope& envelope, std::vector<Note>& notes) {
    std::vector<double> pitches;
    std::size_t k = 1;
    for (; k < words.size() && words[k] != "at"; ++k) {
        const std::optional<double> hz = pitchHz(words[k], line);
        if (!hz || *hz <= 0.0) throw RecipeError(line, "'" + words[k] + "' is not a pitch");
        pitches.push_back(*hz);
    }
    if (pitches.empty()) throw RecipeError(line, "a note needs a pitch before 'at'");
    Note note;
    note.timbre = timbre;
    note.envelope = envelope;
    note.line = line;
    bool started = false;
    bool held = false;
    while (k < words.size()) {
        const std::string& key = words[k];
        if (k + 1 >= words.size()) throw RecipeError(line, "'" + key + "' has no value");
        const std::string& value = words[k + 1];
        k += 2;
        if (key == "at") {
            note.startMs = nonNegative(value, line);
            started = true;
        } else if (key == "for") {
            note.holdMs = nonNegative(value, line);
            held = true;
        } else if (key == "level") {
            note.gain = std::pow(10.0, number(value, line) / 20.0);
        } else if (key == "glide") {
            note.glideSemitones = number(value, line);
            if (k + 1 >= words.size() || words[k] != "over") {
                throw RecipeError(line, "glide needs 'over' and a time");
            }
            note.glideMs = nonNegative(words[k + 1], line);
            k += 2;
        } else {
            throw RecipeError(line, "unknown word '" + key + "' in a note");
        }
    }
    if (!started || !held) throw RecipeError(line, "a note needs 'at' and 'for'");
    for (const double hz : pitches) {
        Note one = note;
        one.hz = hz;
        // A glide from below never goes higher than the note itself; from above it starts higher.
        const double highest = hz * std::pow(2.0, std::max(0.0, one.glideSemitones) / 12.0);
        const double top = highest * static_cast<double>(timbre.weights.size());
        if (top >= kHighestPartialHz) {
            throw RecipeError(line, "harmonic " + std::to_string(timbre.weights.size()) +
                                        " reaches " + std::to_string(std::lround(top)) +
                                        " Hz: too shrill, keep partials under " +
                                        std::to_string(std::lround(kHighestPartialHz)) + " Hz");
        }
        notes.push_back(one);
    }
}

Recipe parse(std::istream& in) {
    Recipe recipe;
    Timbre timbre;
    Envelope envelope;
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        text = text.substr(0, text.find('#'));
        std::istringstream split(text);
        std::vector<std::string> words;
        for (std::string word; split >> word;) words.push_back(word);
        if (words.empty()) continue;
        const std::string& command = words[0];
        if (command == "peak") {
            if (words.size() != 2) throw RecipeError(line, "peak takes one level in dB");
            recipe.peakDb = number(words[1], line);
            if (recipe.peakDb > 0.0) throw RecipeError(line, "a peak above 0 dB would clip");
        } else if (command == "timbre") {
            timbre = Timbre{{}, 0.0};
            std::size_t k = 1;
            for (; k < words.size() && words[k] != "ring"; ++k) {
                timbre.weights.push_back(nonNegative(words[k], line));
            }
            if (timbre.weights.empty()) throw RecipeError(line, "timbre needs at least one weight");
            keyValues(words, k, line, [&](const std::string& key, const std::string& value) {
                if (key != "ring") return false;
                timbre.ringMs = nonNegative(value, line);
                return true;
            });
        } else if (command == "envelope") {
            keyValues(words, 1, line, [&](const std::string& key, const std::string& value) {
                if (key == "attack") {
                    envelope.attackMs = nonNegative(value, line);
                } else if (key == "decay") {
                    envelope.decayMs = nonNegative(value, line);
                } else if (key == "sustain") {
                    envelope.sustain = nonNegative(value, line);
                    if (envelope.sustain > 1.0) {
                        throw RecipeError(line, "sustain is a share of the peak, 0 to 1");
                    }
                } else if (key == "release") {
                    envelope.releaseMs = nonNegative(value, line);
                } else {
                    return false;
                }
                return true;
            });
        } else if (command == "note") {
            parseNote(words, line, timbre, envelope, recipe.notes);
        } else {
            throw RecipeError(line, "unknown command '" + command + "'");
        }
    }
    if (recipe.notes.empty()) throw std::runtime_error("a recipe needs at least one note");
    return recipe;
}

// A half cosine from 0 to 1 over x in [0, 1]: no corner where it meets silence or the held level,
// so neither end of a note clicks.
double smoothRise(double x) {
    if (x <= 0.0) return 0.0;
    if (x >= 1.0) return 1.0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

double envelopeAt(const Envelope& e, double holdMs, double ms) {
    const double attack = e.attackMs > 0.0 ? smoothRise(ms / e.attackMs) : 1.0;
    const double sinceAttack = std::max(0.0, ms - e.attackMs);
    const double decay =
        e.decayMs > 0.0 ? e.sustain + (1.0 - e.sustain) * std::exp(-sinceAttack / e.decayMs) : 1.0;
    const double release = e.releaseMs > 0.0 ? 1.0 - smoothRise((ms - holdMs) / e.releaseMs)
                                             : (ms < holdMs ? 1.0 : 0.0);
    return attack * decay * release;
}

void addNote(const Note& note, std::vector<double>& mix) {
    const std::size_t first = static_cast<std::size_t>(std::llround(note.startMs * kRate / 1000.0));
    const double lengthMs = note.holdMs + note.envelope.releaseMs;
    const std::size_t count = static_cast<std::size_t>(std::llround(lengthMs * kRate / 1000.0)) + 1;
    std::vector<double> phases(note.timbre.weights.size(), 0.0);
    for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
        const double ms = i * 1000.0 / kRate;
        // The glide eases into the pitch: quick at first, flat where it arrives.
        double semitones = 0.0;
        if (note.glideMs > 0.0 && ms < note.glideMs) {
            const double left = 1.0 - ms / note.glideMs;
            semitones = note.glideSemitones * left * left;
        }
        const double hz = note.hz * std::pow(2.0, semitones / 12.0);
        double sample = 0.0;
        for (std::size_t h = 0; h < phases.size(); ++h) {
            double weight = note.timbre.weights[h];
            if (note.timbre.ringMs > 0.0) weight *= std::exp(-ms * h / note.timbre.ringMs);
            sample += weight * std::sin(phases[h]);
            phases[h] += 2.0 * std::numbers::pi * hz * (h + 1) / kRate;
        }
        mix[first + i] += note.gain * envelopeAt(note.envelope, note.holdMs, ms) * sample;
    }
}

std::vector<std::int16_t> render(const Recipe& recipe) {
    double endMs = 0.0;
    for (const Note& note : recipe.notes) endMs = std::max(endMs, note.endMs());
    std::vector<double> mix(static_cast<std::size_t>(std::llround(endMs * kRate / 1000.0)) + 1,
                            0.0);
    for (const Note& note : recipe.notes) addNote(note, mix);

    double loudest = 0.0;
    for (const double s : mix) loudest = std::max(loudest, std::abs(s));
    if (loudest == 0.0) throw std::runtime_error("the recipe is silent");
    const double scale = std::pow(10.0, recipe.peakDb / 20.0) * 32767.0 / loudest;
    std::vector<std::int16_t> pcm;
    pcm.reserve(mix.size());
    for (const double s : mix) {
        pcm.push_back(
            static_cast<std::int16_t>(std::clamp(std::lround(s * scale), -32767L, 32767L)));
    }
    return pcm;
}

void put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int b = 0; b < bytes; ++b) out.put(static_cast<char>((value >> (8 * b)) & 0xff));
}

// The plain 44-byte header every reader knows: RIFF, a "fmt " chunk for PCM, then the data.
// Written beside the file and renamed into place: a half-written WAV left by a failed run would
// look newer than its recipe, and the build would compile it in without rendering it again.
void writeWav(const std::string& path, const std::vector<std::int16_t>& pcm) {
    const std::string part = path + ".part";
    std::ofstream out(part, std::ios::binary);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
    out.write("RIFF", 4);
    put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);  // the size of the format chunk
    put(out, 1, 2);   // PCM
    put(out, 1, 2);   // mono
    put(out, kRate, 4);
    put(out, kRate * 2, 4);  // bytes per second
    put(out, 2, 2);          // bytes per frame
    put(out, 16, 2);         // bits per sample
    out.write("data", 4);
    put(out, dataBytes, 4);
    for (const std::int16_t s : pcm) put(out, static_cast<std::uint16_t>(s), 2);
    out.close();
    if (!out) throw std::runtime_error("cannot write " + part);
    std::filesystem::rename(part, path);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: sound_wav RECIPE.sound OUT.wav\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "sound_wav: cannot read %s\n", argv[1]);
        return 1;
    }
    try {
        writeWav(argv[2], render(parse(in)));
    } catch (const RecipeError& error) {
        std::fprintf(stderr, "%s:%d: %s\n", argv[1], error.line(), error.what());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
        return 1;
    }
    return 0;
}

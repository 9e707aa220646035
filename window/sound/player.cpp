// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module: the game's sounds, compiled in as WAV, mixed into one stream to the system's
// sound server through Qt Multimedia.
#include "player.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>
#include <QTimer>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cues.h"
#include "mixer.h"
#include "wav.h"

namespace window {
namespace {

constexpr int kRate = 48000;
// What the sound server holds ahead of what is heard. A snap is heard this long after its
// release at most, give or take one turn of the feed.
constexpr int kBufferMs = 25;
constexpr int kFeedMs = 5;
// After the last sound the stream runs on in silence this long, then the feed sleeps and the
// server stops asking. The first sound after that starts the stream again at once.
constexpr int kRunOnMs = 250;

// While the sound server is looked for, Qt's own complaints are held back: without a server the
// child's terminal gets the one line below, not the backend's reasons as well.
class QuietWhileLooking {
public:
    QuietWhileLooking() : m_previous(qInstallMessageHandler(quiet)) {}
    ~QuietWhileLooking() { qInstallMessageHandler(m_previous); }

private:
    static void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}
    QtMessageHandler m_previous;
};

class Player final : public SoundOutput {
public:
    Player() {
        for (const game::CueSound& row : game::kCueSounds) {
            const char* name = row.sound;
            QFile file(QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(name)));
            if (!file.open(QIODevice::ReadOnly)) continue;
            const QByteArray bytes = file.readAll();
            Wav wav = readWav(std::string_view(bytes.constData(), bytes.size()));
            // Anything else would play as noise, or at the wrong pitch: it stays silent.
            if (wav.playable(kRate)) m_sounds[name] = std::move(wav.samples);
        }
        QAudioDevice device;
        {
            QuietWhileLooking quiet;
            device = QMediaDevices::defaultAudioOutput();
        }
        if (device.isNull()) {
            std::fputs("ぽてりん: no sound device; the game plays silently\n", stderr);
            return;
        }
        QAudioFormat format;
        format.setSampleRate(kRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        m_sink = std::make_unique<QAudioSink>(device, format);
        m_sink->setBufferSize(kRate * 2 * kBufferMs / 1000);
        m_stream = m_sink->start();
        if (m_stream == nullptr) {
            std::fputs("ぽてりん: the sound device did not open; the game plays silently\n",
                       stderr);
            m_sink.reset();
            return;
        }
        m_feed.setTimerType(Qt::PreciseTimer);
        m_feed.setInterval(kFeedMs);
        QObject::connect(&m_feed, &QTimer::timeout, [this] { feed(); });
        // A little silence first: the server sets the stream up now rather than at the first
        // snap, which would then come late.
        feed();
        m_feed.start();
    }

    ~Player() override {
        m_feed.stop();
        if (m_sink) m_sink->stop();
    }

    void play(std::string_view name) override {
        if (!m_sink) return;
        const auto sound = m_sounds.find(std::string(name));
        if (sound == m_sounds.end()) return;
        m_mixer.start(sound->second);
        m_silentFor = 0;
        // Straight into the stream, not at the next turn of the feed.
        feed();
        if (!m_feed.isActive()) m_feed.start();
    }

private:
    void feed() {
        if (m_sink->error() == QAudio::FatalError || m_sink->state() == QAudio::StoppedState) {
            // The server went away: the game goes on without sound, and says so once.
            std::fputs("ぽてりん: the sound device stopped; the game plays silently\n", stderr);
            m_feed.stop();
            m_sink.reset();
            return;
        }
        const qsizetype room = m_sink->bytesFree() / 2;
        if (room > 0) {
            m_samples.resize(room);
            m_mixer.mix(m_samples);
            m_stream->write(reinterpret_cast<const char*>(m_samples.data()), room * 2);
        }
        if (m_mixer.idle()) {
            m_silentFor += kFeedMs;
            if (m_silentFor >= kRunOnMs) m_feed.stop();
        }
    }

    std::map<std::string, std::vector<std::int16_t>> m_sounds;
    std::unique_ptr<QAudioSink> m_sink;
    QIODevice* m_stream = nullptr;
    QTimer m_feed;
    Mixer m_mixer;
    std::vector<std::int16_t> m_samples;
    int m_silentFor = 0;
};

}  // namespace

std::unique_ptr<SoundOutput> makePlayer() { return std::make_unique<Player>(); }

}  // namespace window

// SPDX-License-Identifier: GPL-3.0-or-later
#include "sounds.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <cstdio>

namespace window {

namespace {
constexpr const char* kModuleName = "poterin_sound.so";
}

Sounds::Sounds() = default;
Sounds::~Sounds() = default;

QString Sounds::modulePath() {
    const QString program = QCoreApplication::applicationDirPath();
    const QString beside = program + QLatin1Char('/') + QLatin1String(kModuleName);
    if (QFileInfo::exists(beside)) return beside;
    // Installed, it lies in the program's private library folder under the same prefix
    // (/usr/bin/poterin, /usr/lib/poterin/), wherever the prefix is.
    return program + QStringLiteral("/../lib/poterin/") + QLatin1String(kModuleName);
}

bool Sounds::load(const QString& path) {
    if (m_output) return true;
    // The library stays loaded for the rest of the run: the output's code lives in it.
    QLibrary library(path);
    const auto make = reinterpret_cast<MakeSoundOutput>(library.resolve(kMakeSoundOutput));
    if (make == nullptr) {
        std::fprintf(stderr, "ぽてりん: no sounds (%s)\n", qPrintable(library.errorString()));
        return false;
    }
    m_output.reset(make());
    return true;
}

void Sounds::play(game::Cue cue) {
    const char* name = game::soundOf(cue);
    if (m_output && name != nullptr) m_output->play(name);
}

}  // namespace window

// SPDX-License-Identifier: GPL-3.0-or-later
// ぽてりん: a picture game that teaches children division by sharing fruit onto plates.
#include <QApplication>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <memory>
#include <optional>

#include "command_line.h"
#include "font_system.h"
#include "form1.h"
#include "language.h"
#include "random.h"
#include "settings_files.h"

namespace {

int say(std::FILE* to, const std::string& text, int status) {
    std::fputs(text.c_str(), to);
    if (!text.empty() && text.back() != '\n') std::fputc('\n', to);
    return status;
}

// The help in the system's language, from the compiled-in translations: no application yet.
std::string help(const QStringList& languages) {
    const QString language = *window::chooseLanguage(QLocale::system().uiLanguages());
    auto translator = std::make_shared<QTranslator>();
    (void)translator->load(QStringLiteral("poterin_") + language, QStringLiteral(":/i18n"));
    return window::helpText(languages, [translator](const char* text) {
        const QString found = translator->translate(game::kTextContext, text);
        return found.isEmpty() ? QString::fromUtf8(text) : found;
    });
}

}  // namespace

int main(int argc, char* argv[]) {
    // The arguments are read before Qt's GUI starts: --help, --version and a refused option need
    // no display, and a machine without one gets an answer instead of an abort in Qt's plugin.
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const QStringList languages = window::languages();
    const window::CommandLine line = window::readCommandLine(arguments, languages);
    switch (line.outcome) {
        case window::CommandLine::Outcome::Help:
            return say(stdout, help(languages), 0);
        case window::CommandLine::Outcome::Version:
            return say(stdout, "poterin " POTERIN_VERSION, 0);
        case window::CommandLine::Outcome::Refused:
            return say(stderr, line.refusal, 2);
        case window::CommandLine::Outcome::Play:
            break;
    }
    // The administrator's file, the user's, then the command line, each over the last.
    window::SettingsLayers layers = window::readSettingsFiles();
    if (const auto refusal = window::refuseTogether(layers, line.settings)) {
        return say(stderr, *refusal, 2);
    }
    for (const auto& [key, value] : line.settings) {
        if (layers.fixed.contains(key)) {
            std::fprintf(stderr, "poterin: --%s: fixed in %s\n", key.c_str(),
                         qUtf8Printable(window::systemSettings().fileName()));
        }
    }
    window::applyOver(layers, line.settings);

    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        return say(stderr,
                   "poterin: no display to open the window on (DISPLAY and WAYLAND_DISPLAY "
                   "are unset)",
                   1);
    }

    // Fontconfig loads beside QApplication's start and its connection to the display: the window
    // measures its captions as soon as it is built. Only once the window will open: Qt's font
    // database lets fontconfig's configuration go at exit, and nothing would without it.
    window::FontSystemStart fonts;
    QApplication application(argc, argv);
    // The menu entry's name (POTERIN_APP_ID, from the top-level CMakeLists): desktops match the
    // window to its entry and show the entry's icon for it.
    QGuiApplication::setDesktopFileName(QStringLiteral(POTERIN_APP_ID));
    // No application display name: Qt would add " — ぽてりん" to the window's title, which reads
    // exactly as the version line.

    // The system's languages as Qt reads them: LANGUAGE, LC_ALL, LC_MESSAGES, LANG; the option or
    // a settings file over them. A file may name a language this build does not speak.
    const QStringList system = QLocale::system().uiLanguages();
    std::optional<QString> language;
    if (!layers.settings.language.empty()) {
        language = window::chooseLanguage(system, QString::fromStdString(layers.settings.language));
    }
    window::speak(language.value_or(*window::chooseLanguage(system)));

    // Seeded from the clock before the first problem is drawn, so every run starts differently.
    game::ClockRandom random;
    fonts.join();
    window::Form1 form(random);
    form.useSettings(std::move(layers));
    form.show();
    return QApplication::exec();
}

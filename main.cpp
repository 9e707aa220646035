// SPDX-License-Identifier: GPL-3.0-or-later
// ぽてりん: a picture game that teaches children division by sharing fruit onto plates.
#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>
#include <cstdio>

#include "form1.h"
#include "language.h"
#include "random.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The menu entry's name (POTERIN_APP_ID, from the top-level CMakeLists): desktops match the
    // window to its entry and show the entry's icon for it.
    QGuiApplication::setDesktopFileName(QStringLiteral(POTERIN_APP_ID));
    // No application display name: Qt would add " — ぽてりん" to the window's title, which reads
    // exactly as the version line.

    QCommandLineParser options;
    options.addHelpOption();
    const QCommandLineOption lang(
        QStringLiteral("lang"),
        QStringLiteral("The language to speak, instead of the system's: %1.")
            .arg(window::languages().join(QStringLiteral(", "))),
        QStringLiteral("language"));
    options.addOption(lang);
    options.process(application);
    std::optional<QString> requested;
    if (options.isSet(lang)) requested = options.value(lang);
    // The system's languages as Qt reads them: LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
    const std::optional<QString> language =
        window::chooseLanguage(QLocale::system().uiLanguages(), requested);
    if (!language) {
        // A mistyped option should not leave a parent wondering why the game is in Japanese.
        std::fprintf(stderr, "poterin: --lang %s: the game speaks %s\n", qUtf8Printable(*requested),
                     qUtf8Printable(window::languages().join(QStringLiteral(", "))));
        return 2;
    }
    window::speak(*language);

    // Seeded from the clock before the first problem is drawn, so every run starts differently.
    game::ClockRandom random;
    window::Form1 form(random);
    form.show();
    return QApplication::exec();
}

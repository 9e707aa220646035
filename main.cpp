// SPDX-License-Identifier: GPL-3.0-or-later
// ぽてりん: a picture game that teaches children division by sharing fruit onto plates.
#include <QApplication>

#include "form1.h"
#include "random.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The menu entry's name (POTERIN_APP_ID, from the top-level CMakeLists): desktops match the
    // window to its entry and show the entry's icon for it.
    QGuiApplication::setDesktopFileName(QStringLiteral(POTERIN_APP_ID));
    // No application display name: Qt would add " — ぽてりん" to the window's title, which reads
    // exactly as the version line.

    // Seeded from the clock before the first problem is drawn, so every run starts differently.
    game::ClockRandom random;
    window::Form1 form(random);
    form.show();
    return QApplication::exec();
}

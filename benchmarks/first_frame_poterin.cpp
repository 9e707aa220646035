// SPDX-License-Identifier: GPL-3.0-or-later
// The game's window opened as main.cpp opens it, fontconfig started right before QApplication as
// there, ended after its first painted frame. The names main.cpp gives the application cost nothing
// that shows and are left out.
#include <QApplication>

#include "first_frame.h"
#include "font_system.h"
#include "form1.h"
#include "random.h"

int main(int argc, char* argv[]) {
    window::FontSystemStart fonts;
    QApplication application(argc, argv);

    game::ClockRandom random;
    fonts.join();
    window::Form1 form(random);
    bench::FirstFrame firstFrame(*form.viewport());
    form.show();
    return QApplication::exec();
}

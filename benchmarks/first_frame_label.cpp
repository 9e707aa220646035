// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the start-up figures: the least a Qt window can be, one label, opened and
// ended the same way as the game's window.
#include <QApplication>
#include <QLabel>

#include "first_frame.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("ぽてりん"));
    bench::FirstFrame firstFrame(label);
    label.show();
    return QApplication::exec();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The fair floor for the game's first frame: a bare Qt window of the game's own size that paints
// every one of its pixels, opened and ended the same way as the game's window. Whatever the game
// takes beyond it is the game's own work before its first paint.
#include <QApplication>
#include <QPainter>
#include <QWidget>

#include "first_frame.h"
#include "plate_layout.h"

namespace {

class BareWindow final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    BareWindow bare;
    // Every pixel painted by the widget itself, as the game's view does.
    bare.setAttribute(Qt::WA_OpaquePaintEvent);
    bare.resize(game::kClientWidth, game::kClientHeight);
    bench::FirstFrame firstFrame(bare);
    bare.show();
    return QApplication::exec();
}

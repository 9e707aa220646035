// ぽてりん: a picture game that teaches children division by sharing fruit onto plates.
#include <QApplication>

#include "form1.h"
#include "pictures.h"
#include "random.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("ぽてりん"));
    QApplication::setWindowIcon(window::applicationIcon());

    // Seeded from the clock before the first problem is drawn, so every run starts differently.
    game::ClockRandom random;
    window::Form1 form(random);
    form.show();
    return QApplication::exec();
}

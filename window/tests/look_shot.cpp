// SPDX-License-Identifier: GPL-3.0-or-later
// The window's picture after a few keys, for comparing with the browser's: opens the window on the
// offscreen platform with a fixed game (the browser's ?seed= gives the same one), presses the keys
// through the window as a child would and writes what it shows. It prints what the keyboard is on:
//   {"ring": "RadioButton1", "lifted": 3}
// Usage: window_look_shot OUTPUT.png LANGUAGE SEED KEY...
// A key is a letter or digit, Tab, Enter, Space, Escape, Left, Right, Up or Down, Shift+ before it
// for Shift held.
#include <QApplication>
#include <QImage>
#include <QTest>
#include <cstdio>
#include <map>

#include "form1.h"
#include "language.h"
#include "random.h"

namespace {

std::optional<Qt::Key> keyNamed(const QString& name) {
    static const std::map<QString, Qt::Key> kNamed = {
        {"Tab", Qt::Key_Tab},       {"Enter", Qt::Key_Return}, {"Space", Qt::Key_Space},
        {"Escape", Qt::Key_Escape}, {"Left", Qt::Key_Left},    {"Right", Qt::Key_Right},
        {"Up", Qt::Key_Up},         {"Down", Qt::Key_Down},
    };
    if (const auto it = kNamed.find(name); it != kNamed.end()) return it->second;
    if (name.size() == 1 && name[0].isLetterOrNumber()) {
        return static_cast<Qt::Key>(name[0].toUpper().unicode());
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", POTERIN_TEST_PLATFORM);
    }
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    bool seeded = false;
    const quint64 seed = arguments.value(3).toULongLong(&seeded);
    if (arguments.size() < 4 || !seeded || !window::languages().contains(arguments[2])) {
        std::fprintf(stderr, "usage: window_look_shot OUTPUT.png LANGUAGE SEED KEY...\n");
        return 2;
    }
    window::speak(arguments[2]);
    // The browser's session draws from the same clock, one tick a reading.
    std::uint64_t clock = seed;
    game::ClockRandom random([&clock] { return clock++; });
    window::Form1 form(random);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    for (QString key : arguments.mid(4)) {
        Qt::KeyboardModifiers modifiers;
        if (key.startsWith(QStringLiteral("Shift+"))) {
            modifiers = Qt::ShiftModifier;
            key.remove(0, 6);
        }
        const std::optional<Qt::Key> pressed = keyNamed(key);
        if (!pressed) {
            std::fprintf(stderr, "window_look_shot: no key %s\n", qUtf8Printable(key));
            return 2;
        }
        QTest::keyClick(&form, *pressed, modifiers);
    }
    QApplication::processEvents();
    const QImage shot = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (!shot.save(arguments[1])) return 1;

    std::string ring;
    for (const game::FormRow& row : game::formControls()) {
        if (form.findControl(row.name) == form.keyboard().ring()) ring = row.name;
    }
    std::printf("{\"ring\": \"%s\", \"lifted\": %d}\n", ring.c_str(),
                form.keyboard().lifted().fruit);
    return 0;
}

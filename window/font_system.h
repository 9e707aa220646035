// SPDX-License-Identifier: GPL-3.0-or-later
// Fontconfig started on a thread of its own while Qt opens its application and its connection to
// the display.
#pragma once

#include <thread>

namespace window {

// The window's first caption waits for fontconfig to read its configuration (some sixty files of
// XML) and to map its caches: about 5 ms that nothing before the window needs. Started right
// before QApplication, that work runs beside Qt's start and its connection to the display, and
// the window is built once it is done. Fontconfig loads its one configuration thread-safely, so a
// Qt that reaches for a font first only finds it ready sooner or loads it itself.
class FontSystemStart {
public:
    // Before any other thread of the program starts: it rearranges the environment first.
    FontSystemStart();
    // Joins, so that fontconfig is never left half loaded behind a program that ends early.
    ~FontSystemStart();
    FontSystemStart(const FontSystemStart&) = delete;
    FontSystemStart& operator=(const FontSystemStart&) = delete;

    // Waits until fontconfig is loaded: call it before the window is built.
    void join();

private:
    std::thread m_thread;
};

}  // namespace window

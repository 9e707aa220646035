// SPDX-License-Identifier: GPL-3.0-or-later
// Fontconfig started on a thread of its own at the top of the program, while Qt opens its
// application and its connection to the display.
#pragma once

#include <thread>

namespace window {

// The window's first caption waits for fontconfig to read its configuration (some sixty files of
// XML) and to map its caches: about 5 ms that nothing before the window needs. Started by the
// first line of main(), that work runs beside the program's own start and QApplication's, and the
// window is built once it is done. Fontconfig loads its one configuration thread-safely, so a Qt
// that reaches for a font first only finds it ready sooner or loads it itself.
class FontSystemStart {
public:
    FontSystemStart();
    // Joins, so that a program that ends before its window (--help, a refused option) never leaves
    // fontconfig half loaded behind it.
    ~FontSystemStart();
    FontSystemStart(const FontSystemStart&) = delete;
    FontSystemStart& operator=(const FontSystemStart&) = delete;

    // Waits until fontconfig is loaded: call it before the window is built.
    void join();

private:
    std::thread m_thread;
};

}  // namespace window

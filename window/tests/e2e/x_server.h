// SPDX-License-Identifier: GPL-3.0-or-later
// The X server the end-to-end tests play on, and the tests' own connection to it: real pointer
// input through the XTEST extension, and the pixels and window properties the server holds.
// Xlib stays inside x_server.cpp, where its macros cannot collide with Qt's or GoogleTest's names.
#pragma once

#include <sys/types.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <string>
#include <vector>

typedef struct _XDisplay Display;

namespace e2e {

// A display for one test program: an Xvfb of its own on a free display number, or the display
// named by POTERIN_E2E_DISPLAY (":0", say) when a developer wants to watch the game being played.
// The Xvfb dies with this object, and with the test program if that is killed first.
class XServer {
public:
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // ":N", or empty when there is no display; error() then says why.
    const std::string& displayName() const { return m_displayName; }
    const std::string& error() const { return m_error; }

private:
    void start();

    pid_t m_pid = -1;
    std::string m_displayName;
    std::string m_error;
};

// Starts `program` with DISPLAY set to `displayName`, the `arguments` and the test's environment
// with `variables` ("LANG=en_GB.UTF-8") set over it; it is killed when the test program dies.
// Returns its process id, or -1.
pid_t startProgram(const std::string& program, const std::string& displayName,
                   const std::vector<std::string>& arguments = {},
                   const std::vector<std::string>& variables = {});
// Ends a process started above: asks, waits up to a second, then kills it.
void stopProgram(pid_t pid);

class XConnection {
public:
    explicit XConnection(const std::string& displayName);
    ~XConnection();
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

    bool isOpen() const { return m_display != nullptr; }
    bool hasXTest() const { return m_hasXTest; }
    QSize screenSize() const;

    // Real input, as a mouse and a keyboard would give it; each returns once the server has
    // handled it.
    void movePointer(QPoint rootPoint);
    void pressButton(int button);
    void releaseButton(int button);
    // A key pressed and let go, by its X name ("Tab", "Return", "1"), with Shift held or not.
    void typeKey(const std::string& keyName, bool shift = false);

    // Where a point of a window lies on the screen.
    QPoint rootPointOf(unsigned long window, QPoint point) const;
    // A part of a window as the server holds it: what is on the screen.
    QImage grab(unsigned long window, QRect area) const;

    // The window a process has put on the screen (by its _NET_WM_PID), or 0 while it has none.
    unsigned long viewableWindowOf(pid_t pid) const;
    // The part of the screen a window is placed in: the screen less any panels.
    QRect workArea() const;
    // The title a window manager shows: _NET_WM_NAME, else WM_NAME.
    std::string title(unsigned long window) const;
    // The window's client area on the screen.
    QRect geometry(unsigned long window) const;

private:
    Display* m_display = nullptr;
    bool m_hasXTest = false;
};

}  // namespace e2e

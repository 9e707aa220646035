// SPDX-License-Identifier: GPL-3.0-or-later
#include "x_server.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <thread>

namespace e2e {

namespace {

// Gives end-to-end tests a screen to run a program on and the means to drive it and look at it. An
// XServer takes the display named in the environment or starts an Xvfb of its own. Its display
// name goes to startProgram, which launches the program there, and to an XConnection, which finds
// the window by process id, sends input through XTest and reads pixels and properties back. The X
// error handler and the last error code it stores belong to the whole process, so every connection
// shares them.
constexpr const char* kDisplayVariable = "POTERIN_E2E_DISPLAY";
constexpr int kStartTimeoutMs = 20000;

// What a child process does right after fork: it must not outlive the test program, even when a
// timeout kills the test program without a word.
void dieWithParent(pid_t parent) {
    // The setting survives exec. It follows the thread that forked, so a child started from a
    // short-lived thread dies with that thread. A parent already gone before the call would send
    // no signal; the changed parent id reveals that case.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);
}

std::string readAll(std::FILE* file) {
    std::string text;
    // The child writes through a duplicate of this descriptor and moves the shared offset, so
    // reading without the rewind would start at the end.
    std::rewind(file);
    char buffer[512];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, file)) text.append(buffer, n);
    return text;
}

// Waits for a process to end, up to `ms` milliseconds; true when it has ended and been reaped.
bool reaped(pid_t pid, int ms) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < deadline) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// A request the server refuses (a grab of a window that has just gone, say) must fail the check
// that made it, not end the test program as Xlib's own handler would.
int lastXError = 0;
int recordXError(Display*, XErrorEvent* event) {
    // Errors arrive some time after their request, so a caller clears the code first and syncs
    // before reading it, as grab does. Xlib ignores the value returned here.
    lastXError = event->error_code;
    return 0;
}

}  // namespace

XServer::XServer() {
    // An empty variable counts as unset. A display given from outside is taken as it stands, and
    // no process is started for it.
    if (const char* name = std::getenv(kDisplayVariable); name != nullptr && *name != '\0') {
        m_displayName = name;
        return;
    }
    start();
}

void XServer::start() {
    // Xvfb picks a free display number itself and writes it to this pipe once it takes clients,
    // so parallel test programs never race for a number.
    int ready[2];
    if (pipe(ready) != 0) {
        m_error = "no pipe for Xvfb";
        return;
    }
    // Only the read end closes on exec: Xvfb must inherit the write end, whose number it gets on
    // its command line.
    fcntl(ready[0], F_SETFD, FD_CLOEXEC);
    std::FILE* log = std::tmpfile();
    const std::string readyFd = std::to_string(ready[1]);
    const pid_t parent = getpid();

    m_pid = fork();
    if (m_pid == 0) {
        dieWithParent(parent);
        if (log != nullptr) {
            dup2(fileno(log), STDOUT_FILENO);
            dup2(fileno(log), STDERR_FILENO);
        }
        // The Xvfb that CMake found (E2E_XVFB), not the first one on this process's PATH.
        execl(E2E_XVFB, "Xvfb", "-displayfd", readyFd.c_str(), "-screen", "0", "1600x1000x24",
              "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
        // Reached only when exec failed. With a log, stderr already leads there, so the reason
        // ends up in m_error. _exit keeps the child from running the test program's exit handlers.
        std::perror(E2E_XVFB);
        _exit(127);
    }
    // While this copy stayed open, the death of Xvfb would not end the pipe, and the loop below
    // would wait out its whole timeout.
    close(ready[1]);
    if (m_pid < 0) {
        m_error = "could not fork for Xvfb";
        close(ready[0]);
        return;
    }

    std::string number;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
    // The number may come in pieces, and only the newline proves it whole. The deadline is fixed
    // and each poll gets just the time left, so a slow trickle cannot stretch the wait.
    while (number.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd wait{ready[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&wait, 1, static_cast<int>(left.count())) <= 0) break;
        char c;
        if (read(ready[0], &c, 1) != 1) break;
        number += c;
    }
    close(ready[0]);

    if (number.find('\n') == std::string::npos) {
        m_error = "Xvfb did not start within " + std::to_string(kStartTimeoutMs / 1000) + " s";
        if (log != nullptr) m_error += ":\n" + readAll(log);
        stopProgram(m_pid);
        // The process has been reaped and its id may be reused, so the destructor must not signal
        // it.
        m_pid = -1;
    } else {
        // "99\n" becomes the display name ":99".
        number.resize(number.find('\n'));
        m_displayName = std::string(1, ':') + number;
    }
    if (log != nullptr) std::fclose(log);
}

XServer::~XServer() {
    if (m_pid > 0) stopProgram(m_pid);
}

pid_t startProgram(const std::string& program, const std::string& displayName,
                   const std::vector<std::string>& arguments,
                   const std::vector<std::string>& variables) {
    // Everything the child needs is made before the fork.
    std::vector<std::string> set = variables;
    set.push_back("DISPLAY=" + displayName);
    set.push_back("QT_QPA_PLATFORM=xcb");
    std::vector<char*> environment;
    // An inherited variable gives way to a given one of the same name. The compared prefix
    // includes the "=", so "LANG=ja_JP.UTF-8" replaces "LANG=C" but leaves "LANGUAGE=en". Each
    // given entry needs its "=": without one the prefix is empty and matches everything inherited.
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view entry(*variable);
        const bool overridden = std::any_of(set.begin(), set.end(), [&](const std::string& given) {
            return entry.starts_with(given.substr(0, given.find('=') + 1));
        });
        if (!overridden) environment.push_back(*variable);
    }
    // These pointers lead into the strings of the vector, which must not grow or change from here
    // until exec.
    for (std::string& variable : set) environment.push_back(variable.data());
    environment.push_back(nullptr);
    std::vector<std::string> words = {program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const pid_t parent = getpid();

    const pid_t pid = fork();
    if (pid == 0) {
        dieWithParent(parent);
        // No PATH search happens, so the program must be given as a path. If exec fails the caller
        // still gets a valid pid, of a child that exits with 127.
        execve(program.c_str(), argv.data(), environment.data());
        _exit(127);
    }
    return pid;
}

void stopProgram(pid_t pid) {
    // To kill, 0 means the caller's whole process group and -1 every process it may signal.
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    if (reaped(pid, 1000)) return;
    kill(pid, SIGKILL);
    // SIGKILL cannot be caught or ignored, so this wait needs no time limit.
    waitpid(pid, nullptr, 0);
}

// ---------------------------------------------------------------------------------------------

XConnection::XConnection(const std::string& displayName) {
    XSetErrorHandler(recordXError);
    m_display = XOpenDisplay(displayName.c_str());
    // The other methods use the display unchecked, so callers ask isOpen first.
    if (m_display == nullptr) return;
    int event = 0, error = 0, major = 0, minor = 0;
    m_hasXTest = XTestQueryExtension(m_display, &event, &error, &major, &minor);
}

XConnection::~XConnection() {
    if (m_display != nullptr) XCloseDisplay(m_display);
}

QSize XConnection::screenSize() const {
    const int screen = DefaultScreen(m_display);
    return {DisplayWidth(m_display, screen), DisplayHeight(m_display, screen)};
}

void XConnection::movePointer(QPoint rootPoint) {
    XTestFakeMotionEvent(m_display, DefaultScreen(m_display), rootPoint.x(), rootPoint.y(),
                         CurrentTime);
    // Returns once the server has handled the motion; the program may not have reacted to it yet.
    XSync(m_display, False);
}

void XConnection::pressButton(int button) {
    // The button stays down until releaseButton, so the pointer can be moved in between for a
    // drag.
    XTestFakeButtonEvent(m_display, static_cast<unsigned>(button), True, CurrentTime);
    XSync(m_display, False);
}

void XConnection::releaseButton(int button) {
    XTestFakeButtonEvent(m_display, static_cast<unsigned>(button), False, CurrentTime);
    XSync(m_display, False);
}

void XConnection::typeKey(const std::string& keyName, bool shift) {
    // The name picks a key, not a character: where "a" and "A" share a key, the capital needs
    // shift. The press goes wherever the server's keyboard focus is.
    const KeyCode key = XKeysymToKeycode(m_display, XStringToKeysym(keyName.c_str()));
    const KeyCode shiftKey = XKeysymToKeycode(m_display, XK_Shift_L);
    if (shift) XTestFakeKeyEvent(m_display, shiftKey, True, CurrentTime);
    XTestFakeKeyEvent(m_display, key, True, CurrentTime);
    XTestFakeKeyEvent(m_display, key, False, CurrentTime);
    if (shift) XTestFakeKeyEvent(m_display, shiftKey, False, CurrentTime);
    XSync(m_display, False);
}

QPoint XConnection::rootPointOf(unsigned long window, QPoint point) const {
    int x = 0, y = 0;
    ::Window child = 0;
    XTranslateCoordinates(m_display, window, DefaultRootWindow(m_display), point.x(), point.y(), &x,
                          &y, &child);
    return {x, y};
}

QImage XConnection::grab(unsigned long window, QRect area) const {
    // Clears what an earlier request left, which would otherwise fail this grab.
    lastXError = 0;
    XImage* image = XGetImage(m_display, window, area.x(), area.y(), area.width(), area.height(),
                              AllPlanes, ZPixmap);
    XSync(m_display, False);
    if (image == nullptr || lastXError != 0) {
        if (image != nullptr) XDestroyImage(image);
        return {};
    }
    // Each mask says where its channel lies in a pixel; its lowest set bit is the shift.
    const auto channel = [](unsigned long pixel, unsigned long mask) {
        // For mask 0xf800 the shift is 11 and the largest value 31, so a channel value of 16
        // becomes 16 * 255 / 31 = 131 and 31 becomes 255. The mask must not be zero, as it would
        // have no lowest bit.
        const int shift = __builtin_ctzl(mask);
        return static_cast<int>(((pixel & mask) >> shift) * 255 / (mask >> shift));
    };
    QImage result(area.size(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < area.width(); ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            line[x] = qRgb(channel(pixel, image->red_mask), channel(pixel, image->green_mask),
                           channel(pixel, image->blue_mask));
        }
    }
    XDestroyImage(image);
    return result;
}

unsigned long XConnection::viewableWindowOf(pid_t pid) const {
    const Atom wmPid = XInternAtom(m_display, "_NET_WM_PID", False);
    // Under a window manager the program's window sits inside a frame: the search goes down.
    std::vector<::Window> queue{DefaultRootWindow(m_display)};
    while (!queue.empty()) {
        // Taking from the back makes the search depth-first, and since the server lists children
        // from bottom to top, the topmost is looked at first.
        const ::Window window = queue.back();
        queue.pop_back();
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        bool ours = false;
        if (XGetWindowProperty(m_display, window, wmPid, 0, 1, False, XA_CARDINAL, &type, &format,
                               &count, &after, &data) == Success &&
            data != nullptr && count == 1) {
            // Xlib hands out 32-bit property items as unsigned long, even where that has 64 bits.
            ours = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid;
        }
        if (data != nullptr) XFree(data);
        XWindowAttributes attributes;
        // A program may own hidden windows with the same pid, so the search goes on past those.
        // Viewable means that all ancestors are mapped too.
        if (ours && XGetWindowAttributes(m_display, window, &attributes) &&
            attributes.map_state == IsViewable) {
            return window;
        }
        ::Window root = 0, parent = 0;
        ::Window* children = nullptr;
        unsigned childCount = 0;
        // A window that vanished since it was listed fails here and is passed over.
        if (XQueryTree(m_display, window, &root, &parent, &children, &childCount)) {
            queue.insert(queue.end(), children, children + childCount);
            if (children != nullptr) XFree(children);
        }
    }
    return 0;
}

QRect XConnection::workArea() const {
    const Atom workArea = XInternAtom(m_display, "_NET_WORKAREA", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // The whole screen is the answer when no window manager has set the property.
    QRect area(QPoint(0, 0), screenSize());
    if (XGetWindowProperty(m_display, DefaultRootWindow(m_display), workArea, 0, 4, False,
                           XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
        data != nullptr && count == 4) {
        const auto* value = reinterpret_cast<unsigned long*>(data);
        area = QRect(int(value[0]), int(value[1]), int(value[2]), int(value[3]));
    }
    if (data != nullptr) XFree(data);
    return area;
}

std::string XConnection::title(unsigned long window) const {
    const Atom netWmName = XInternAtom(m_display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(m_display, "UTF8_STRING", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string text;
    // The length counts 32-bit units, so up to 4096 bytes of title are read. A missing property or
    // one of another type leads to the older WM_NAME below.
    if (XGetWindowProperty(m_display, window, netWmName, 0, 1024, False, utf8, &type, &format,
                           &count, &after, &data) == Success &&
        type == utf8 && data != nullptr) {
        text.assign(reinterpret_cast<char*>(data), count);
    } else {
        char* name = nullptr;
        if (XFetchName(m_display, window, &name) && name != nullptr) {
            text = name;
            XFree(name);
        }
    }
    if (data != nullptr) XFree(data);
    return text;
}

QRect XConnection::geometry(unsigned long window) const {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(m_display, window, &attributes)) return {};
    // The attributes give a position relative to the parent, which may be a frame, so the window's
    // own origin is translated to the root instead.
    return {rootPointOf(window, QPoint(0, 0)), QSize(attributes.width, attributes.height)};
}

}  // namespace e2e

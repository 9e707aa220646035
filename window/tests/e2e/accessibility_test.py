#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program read from outside as a screen reader reads it: on an X server, a D-Bus session
# bus and an AT-SPI bus of the test's own, its accessible tree through pyatspi, and its buttons and
# fruit pressed through AT-SPI's Action interface as a switch device presses them.
#
#   accessibility_test.py --program build/poterin --xvfb /usr/bin/Xvfb \
#       --dbus-daemon /usr/bin/dbus-daemon --dbus-send /usr/bin/dbus-send \
#       --bus-launcher /usr/libexec/at-spi-bus-launcher --registry /usr/libexec/at-spi2-registryd \
#       [unittest arguments]
import argparse
import ctypes
import os
import re
import select
import signal
import subprocess
import sys
import tempfile
import time
import unittest
import warnings

PATIENCE = 20  # seconds to wait for anything the program or the buses do
ARGS = None
pyatspi = None  # imported once the buses are up: libatspi finds its bus as it loads


class Session:
    """An Xvfb, a session bus and an AT-SPI bus with its registry, stopped in reverse order."""

    def __init__(self):
        self.processes = []
        self.home = tempfile.TemporaryDirectory(prefix="poterin-a11y-")
        self.environment = dict(os.environ)
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                     "AT_SPI_BUS_ADDRESS"):
            self.environment.pop(name, None)
        self.environment["XDG_RUNTIME_DIR"] = self.home.name
        # The program keeps the child's choices here, not in the user's own configuration.
        self.environment["XDG_CONFIG_HOME"] = os.path.join(self.home.name, "config")
        # And the child's record of the problems played.
        self.environment["XDG_DATA_HOME"] = os.path.join(self.home.name, "data")
        self.environment["GSETTINGS_BACKEND"] = "memory"

    def start(self):
        display = self.first_line(
            [ARGS.xvfb, "-displayfd", "{fd}", "-screen", "0", "1600x1000x24", "-nolisten",
             "tcp", "-noreset"])
        self.environment["DISPLAY"] = ":" + display
        self.environment["DBUS_SESSION_BUS_ADDRESS"] = self.first_line(
            [ARGS.dbus_daemon, "--session", "--nofork", "--nopidfile", "--print-address={fd}"])
        # The launcher gives the session bus org.a11y.Bus and starts the AT-SPI bus behind it.
        self.spawn([ARGS.bus_launcher, "--launch-immediately", "--a11y=1"])
        address = self.wait_for(self.a11y_bus_address, "the AT-SPI bus")
        # The registry is told the bus directly. The program finds it through the session bus,
        # as on a desktop: Qt 6.4, given AT_SPI_BUS_ADDRESS, connects but never registers.
        self.spawn([ARGS.registry], dict(self.environment, AT_SPI_BUS_ADDRESS=address))
        self.wait_for(lambda: self.registry_up(address), "the AT-SPI registry")
        # This test reads the program through the same buses, never the developer's own.
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        os.environ.update({name: self.environment[name] for name in (
            "DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR")})

    def spawn(self, command, environment=None, **options):
        process = subprocess.Popen(command, env=environment or self.environment,
                                   stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   start_new_session=True, preexec_fn=die_with_parent, **options)
        self.processes.append(process)
        return process

    def first_line(self, command):
        """Starts a server that writes where it listens to a pipe, and returns that line."""
        read, write = os.pipe()
        command = [part.replace("{fd}", str(write)) for part in command]
        self.spawn(command, pass_fds=(write,))
        os.close(write)
        line = b""
        deadline = time.monotonic() + PATIENCE
        while not line.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([read], [], [], left)[0]:
                raise RuntimeError(f"{command[0]} did not start within {PATIENCE} s")
            chunk = os.read(read, 256)
            if not chunk:
                raise RuntimeError(f"{command[0]} ended as it started")
            line += chunk
        os.close(read)
        return line.decode().strip()

    def a11y_bus_address(self):
        result = subprocess.run(
            [ARGS.dbus_send, "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
             "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
            env=self.environment, capture_output=True, text=True)
        return result.stdout.strip() if result.returncode == 0 else None

    def registry_up(self, address):
        result = subprocess.run(
            [ARGS.dbus_send, "--bus=" + address, "--print-reply=literal",
             "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
             "string:org.a11y.atspi.Registry"],
            env=self.environment, capture_output=True, text=True)
        return result.returncode == 0 and "true" in result.stdout

    @staticmethod
    def wait_for(done, what):
        deadline = time.monotonic() + PATIENCE
        while True:
            value = done()
            if value:
                return value
            if time.monotonic() > deadline:
                raise RuntimeError(f"{what} did not come within {PATIENCE} s")
            time.sleep(0.05)

    def stop(self):
        for process in reversed(self.processes):
            stop(process)
        self.home.cleanup()


def die_with_parent():
    """In a child right after the fork: it must not outlive the test, even one killed at its
    timeout without a word."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


def stop(process):
    if process.poll() is not None:
        return
    try:
        os.killpg(process.pid, signal.SIGTERM)
        process.wait(timeout=2)
    except (subprocess.TimeoutExpired, ProcessLookupError):
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        process.wait()


SESSION = None


def setUpModule():
    global SESSION, pyatspi
    SESSION = Session()
    try:
        SESSION.start()
    except BaseException:
        SESSION.stop()
        raise
    # GObject's importer is older than Python's import hooks and says so on every module, and
    # pyatspi calls libatspi's older names, which say so on every call.
    warnings.filterwarnings("ignore", category=ImportWarning)
    warnings.filterwarnings("ignore", category=DeprecationWarning, module="pyatspi")
    import pyatspi as module
    pyatspi = module


def tearDownModule():
    SESSION.stop()


# ---------------------------------------------------------------------------------------------
# Reading the tree


def wait_until(done, what):
    deadline = time.monotonic() + PATIENCE
    while True:
        try:
            value = done()
        except Exception:  # the tree is being built or rebuilt: ask again
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"{what}: not within {PATIENCE} s")
        time.sleep(0.05)


def shown(node):
    states = node.getState()
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


class Control:
    """One node as read at one moment: its role, name, states and actions."""

    def __init__(self, node):
        self.node = node
        self.role = node.getRoleName()
        self.name = node.name
        states = node.getState()
        self.checked = states.contains(pyatspi.STATE_CHECKED)
        self.pressed = states.contains(pyatspi.STATE_PRESSED)
        try:
            action = node.queryAction()
            self.actions = [action.getName(i) for i in range(action.nActions)]
        except NotImplementedError:
            self.actions = []

    def __repr__(self):
        flags = "".join(f" [{flag}]" for flag, on in (
            ("checked", self.checked), ("pressed", self.pressed)) if on)
        actions = f" ({', '.join(self.actions)})" if self.actions else ""
        return f"{self.role} '{self.name}'{flags}{actions}"


class Heard:
    """The events a screen reader hears from the program, written down as they come."""

    def __init__(self, *kinds):
        self.kinds = kinds
        self.events = []
        pyatspi.Registry.registerEventListener(self.hear, *kinds)

    def hear(self, event):
        try:
            self.events.append((event.type, event.detail1, event.source.getRoleName(),
                                event.source.name))
        except Exception as error:  # a source gone while the event travelled
            self.events.append((event.type, event.detail1, None, str(error)))

    def close(self):
        pyatspi.Registry.deregisterEventListener(self.hear, *self.kinds)

    def drain(self):
        """Forgets what came so far."""
        from gi.repository import GLib
        while GLib.MainContext.default().iteration(False):
            pass
        self.events.clear()

    def wait_for(self, event, what):
        """Listens until `event` (type, detail1, role, name) has come."""
        from gi.repository import GLib
        context = GLib.MainContext.default()
        deadline = time.monotonic() + PATIENCE
        while event not in self.events:
            if time.monotonic() > deadline:
                raise AssertionError(f"{what}: not heard within {PATIENCE} s: {self.events}")
            if not context.iteration(False):
                time.sleep(0.01)


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.program = SESSION.spawn([ARGS.program], dict(
            SESSION.environment, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
        self.addCleanup(stop, self.program)
        self.frame = wait_until(self.find_frame, "the program's window in the AT-SPI tree")

    def find_frame(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for application in desktop:
            if application is None or application.get_process_id() != self.program.pid:
                continue
            for frame in application:
                if frame is not None and frame.getRole() == pyatspi.ROLE_FRAME:
                    return frame
        return None

    def controls(self):
        """The window's controls that show, in reading order."""
        return [Control(node) for node in self.frame if node is not None and shown(node)]

    def named(self, name, role=None):
        return [control for control in self.controls()
                if control.name == name and (role is None or control.role == role)]

    def one(self, name, role=None):
        found = wait_until(lambda: self.named(name, role), f"{role or 'a control'} '{name}'")
        self.assertEqual(len(found), 1, f"{name}: {found}")
        return found[0]

    def press(self, name, role="push button"):
        control = self.one(name, role)
        action = control.node.queryAction()
        self.assertTrue(action.doAction(0), f"{name}: {control.actions}")

    def problem(self):
        """N and D of the problem on the screen, read from the plates and the free fruit."""
        plates = wait_until(lambda: [c for c in self.controls() if c.name.startswith("さら ")],
                            "a plate")
        divisor = int(re.fullmatch(r"さら 1: \d+ / (\d+)", plates[0].name).group(1))
        fruit = [c for c in self.controls() if re.fullmatch(r"りんご \d+", c.name)]
        return len(fruit), divisor

    def equation_row(self):
        rows = [c for c in self.controls() if c.role == "label" and "÷" in c.name]
        return rows[0].name if rows else None

    def free_fruit(self):
        return [c for c in self.controls() if c.actions == ["place"]]

    def place_fruit(self, count):
        """Puts `count` free fruit on the plates through their action, one after another."""
        for _ in range(count):
            fruit = self.free_fruit()
            self.assertTrue(fruit, f"no free fruit: {self.controls()}")
            self.assertTrue(fruit[0].node.queryAction().doAction(0))
            wait_until(lambda: len(self.free_fruit()) < len(fruit), "the fruit on the plate")

    # ---- the tests ----

    def test_the_start_screen_names_every_control_a_child_can_use(self):
        expected = [
            ("push button", "かんたん"), ("push button", "ふつう"), ("push button", "むずかしい"),
            ("push button", "式あり"), ("push button", "式なし"),
            ("heading", "あまり"), ("radio button", "なし"), ("radio button", "あり"),
            ("push button", "おとを けす"),
        ] + [("push button", fruit) for fruit in (
            "いちご", "エクレア", "りんご", "ドーナツ", "かき", "おにぎり", "パフェ", "サンドイッチ")]
        wait_until(lambda: self.named("かんたん"), "the easy face")
        read = [(c.role, c.name) for c in self.controls()]
        for control in expected:
            self.assertIn(control, read)
        self.assertTrue(self.one("なし", "radio button").checked)
        self.assertFalse(self.one("あり", "radio button").checked)
        self.assertFalse(self.one("おとを けす").pressed)
        self.assertEqual(self.one("かんたん").actions, ["Press"])
        # Where they stand in the window, for a reader that shows or magnifies what it reads.
        # (Qt 6.4 gives the extents relative to the window a wrong size: read on the screen.)
        window = self.frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        for name, role, place in (("かんたん", "push button", (1105, 8, 73, 73)),
                                  ("おとを けす", "push button", (1197, 256, 48, 48)),
                                  ("あり", "radio button", (1199, 210, 17, 17))):
            extents = self.one(name, role).node.queryComponent().getExtents(
                pyatspi.DESKTOP_COORDS)
            self.assertEqual((extents.x - window.x, extents.y - window.y, extents.width,
                              extents.height), place, name)
        # No problem yet: no plate, no fruit, no equation.
        self.assertEqual([c for c in self.controls() if c.role == "image"], [])
        self.assertIsNone(self.equation_row())
        print("\nThe start screen as AT-SPI reads it:", *self.controls(), sep="\n  ")

    def test_normal_pressed_through_its_action_starts_a_problem(self):
        self.press("ふつう")
        count, divisor = self.problem()
        self.assertIn(divisor, (8, 7, 6, 5, 4))
        self.assertEqual(count % divisor, 0)  # no remainder unless the child asks for one
        self.assertIn(count // divisor, range(2, 6))
        self.one(f"さら 1: 0 / {divisor}", "image")
        # The row stays hidden until the child asks for it.
        self.assertIsNone(self.equation_row())
        self.press("式あり")
        wait_until(lambda: self.equation_row() == f"{count} ÷ {divisor}", "the equation row")
        # The fruit-picture icons wait for the answer.
        self.assertEqual(self.named("いちご", "push button"), [])
        print("\nA problem as AT-SPI reads it:", *self.controls(), sep="\n  ")

    def test_a_problem_played_to_its_answer_through_the_fruit_reads_the_answer(self):
        heard = Heard("object:state-changed:showing", "object:property-change:accessible-name")
        self.addCleanup(heard.close)
        self.press("あり", "radio button")
        wait_until(lambda: self.one("あり", "radio button").checked, "the remainder choice")
        self.press("ふつう")
        count, divisor = self.problem()
        self.press("式あり")
        quotient, remainder = divmod(count, divisor)
        answer = f"{count} ÷ {divisor} ＝ {quotient} あまり {remainder}"
        # The notice ends with the check under the answer, shown with the row.
        check = f"{divisor} × {quotient} ＋ {remainder} ＝ {count}" if remainder else \
            f"{divisor} × {quotient} ＝ {count}"
        notice_name = f"こたえ: {answer}。たしかめ: {check}"

        self.place_fruit(quotient * divisor - 1)
        self.assertEqual(self.named(notice_name), [])
        heard.drain()
        self.place_fruit(1)
        notice = self.one(notice_name, "notification")
        # Announced as it comes: the notice shows with the answer as its name, and the row's
        # name changes.
        heard.wait_for(("object:state-changed:showing", 1, "notification", notice_name),
                       "the answer's notice showing")
        heard.wait_for(("object:property-change:accessible-name", 0, "label", answer),
                       "the equation row's new name")
        wait_until(lambda: self.equation_row() == answer, "the answer in the equation row")
        self.assertEqual(notice.role, "notification")
        plates = sorted(c.name for c in self.controls() if c.name.startswith("さら "))
        # Each full plate says how many the full plates hold, as its badge shows.
        self.assertEqual(plates, sorted(f"さら {k}: {divisor} / {divisor}（{k * divisor}）"
                                        for k in range(1, quotient + 1)))
        self.assertEqual(len(self.free_fruit()), remainder)
        print("\nThe answer as AT-SPI reads it:", *self.controls(), sep="\n  ")

    def test_the_version_line_opens_the_grown_ups_page_at_once(self):
        # A reader's user is not asked to hold for three seconds.
        self.press("おうちの方・先生へ（3秒押し続けると開きます）")
        page = self.one("おうちの方・先生へ").node

        def within(node):
            for child in node:
                if child is not None:
                    yield child
                    yield from within(child)

        def read():
            return [(c.getRoleName(), c.name) for c in within(page) if shown(c)]

        # The page's own controls, named by their labels.
        wait_until(lambda: ("check box", "出題する割る数 7") in read(), "the divisor 7's check box")
        self.assertIn(("push button", "閉じる"), read())
        close = next(c for c in within(page) if c.name == "閉じる")
        self.assertTrue(close.queryAction().doAction(0))
        wait_until(lambda: not self.named("おうちの方・先生へ"), "the page closed")

    def test_the_sound_switch_is_pressed_while_the_sound_is_off(self):
        self.press("おとを けす")
        wait_until(lambda: self.one("おとを けす").pressed, "the switch pressed")
        self.assertTrue(self.one("おとを けす").checked)
        self.press("おとを けす")
        wait_until(lambda: not self.one("おとを けす").pressed, "the switch let go")


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    for option in ("--program", "--xvfb", "--dbus-daemon", "--dbus-send", "--bus-launcher",
                   "--registry"):
        parser.add_argument(option, required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""The wall chart as a screen reader meets it, over the desktop's
accessibility bus (AT-SPI).

Run inside a private session bus on an X display of its own (see
scripts/atspi-check.sh): starts the accessibility bus, opens a planner in
the program, and finds by role and name the main window, the wall chart's
table with its headers and a named cell, and the toolbar buttons; then, with
the keyboard alone, moves to a person and a week, listens to what the focus
says there, and books a holiday approved, as a screen-reader user would.

Prints what it found and heard. Exits 0 when every check passed, 1 when
one failed, and 0 with a line starting "AT-SPI check skipped:" when the
accessibility bus cannot start here.
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

DAY = r"(Monday|Tuesday|Wednesday|Thursday|Friday) \d{1,2} [A-Z][a-z]+"
CELL_NAME = re.compile(r"^(?P<person>.+), (?P<day>" + DAY + r") (?P<half>morning|afternoon), (?P<what>.+)$")


class Check:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def __call__(self, ok, what):
        print(("  ok    " if ok else "  FAIL  ") + what, flush=True)
        if ok:
            self.passed += 1
        else:
            self.failed += 1
        return ok


def skip(reason):
    print("AT-SPI check skipped: " + reason, flush=True)
    sys.exit(0)


def wait_for(predicate, seconds, step=0.1):
    end = time.monotonic() + seconds
    while True:
        value = predicate()
        if value or time.monotonic() > end:
            return value
        pump(step)


def pump(seconds):
    """Lets AT-SPI events in for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def start_accessibility_bus(launcher):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    process = subprocess.Popen([launcher, "--launch-immediately"], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)

    def address():
        try:
            reply = bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                  GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 1000, None)
            return reply.unpack()[0]
        except GLib.Error:
            return None

    found = None
    end = time.monotonic() + 10
    while not found and time.monotonic() < end and process.poll() is None:
        found = address()
        if not found:
            time.sleep(0.1)
    if not found:
        process.kill()
        skip("the accessibility bus (at-spi-bus-launcher) did not start")
    # What a screen reader says when it starts: accessibility is wanted.
    for name in ("IsEnabled", "ScreenReaderEnabled"):
        try:
            bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                          GLib.Variant("(ssv)", ("org.a11y.Status", name, GLib.Variant("b", True))),
                          None, Gio.DBusCallFlags.NONE, 1000, None)
        except GLib.Error:
            pass
    return process


def children(acc):
    try:
        return [acc.getChildAtIndex(i) for i in range(acc.childCount)]
    except Exception:  # an object that went away
        return []


def find(root, role, name=None, into_tables=False, depth=12):
    """The first object below root with this role (and name), walked breadth
    first; tables are not entered, their cells are reached through the table."""
    import pyatspi
    level = [root]
    for _ in range(depth):
        following = []
        for acc in level:
            for child in children(acc):
                if child is None:
                    continue
                if child.getRole() == role and (name is None or child.name == name):
                    return child
                if into_tables or child.getRole() != pyatspi.ROLE_TABLE:
                    following.append(child)
        level = following
    return None


def find_all(root, role, depth=6):
    found = []
    level = [root]
    for _ in range(depth):
        following = []
        for acc in level:
            for child in children(acc):
                if child is not None:
                    if child.getRole() == role:
                        found.append(child)
                    following.append(child)
        level = following
    return found


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "60"] + list(keys), check=True)


def write_world(root, source_planner):
    """A private settings, data and temporary folder, and the planner to open."""
    env = dict(os.environ)
    for sub in ("config", "data", "tmp", "plans"):
        os.makedirs(os.path.join(root, sub), exist_ok=True)
    env["XDG_CONFIG_HOME"] = os.path.join(root, "config")
    env["XDG_DATA_HOME"] = os.path.join(root, "data")
    env["TMPDIR"] = os.path.join(root, "tmp")
    planner = os.path.join(root, "plans", "team.yrw")
    shutil.copyfile(source_planner, planner)
    os.makedirs(os.path.join(root, "config", "yearwall"))
    with open(os.path.join(root, "config", "yearwall", "YEARWALL.INI"), "wb") as settings:
        settings.write(b"[Defaults]\r\nDefaultFile=\r\nAutoSave=0\r\n")
    return env, planner


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--planner", required=True)
    parser.add_argument("--launcher", required=True)
    args = parser.parse_args()

    bus_process = start_accessibility_bus(args.launcher)
    import pyatspi  # connects to the accessibility bus just started

    check = Check()
    heard = []

    def on_focus(event):
        if event.detail1 == 1 and event.source is not None:
            try:
                heard.append((event.source.getRole(), event.source.name))
            except Exception:
                pass

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")

    with tempfile.TemporaryDirectory() as root:
        env, planner = write_world(root, args.planner)
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env["QT_QPA_PLATFORM"] = "xcb"
        env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
        log = open(os.path.join(root, "program.log"), "w")
        program = subprocess.Popen([args.program, planner], env=env, stdout=log, stderr=subprocess.STDOUT)
        try:
            run(check, heard, pyatspi)
        finally:
            program.send_signal(signal.SIGKILL)
            program.wait()
            log.close()
            if check.failed:
                with open(os.path.join(root, "program.log")) as f:
                    print("program output:\n" + f.read()[-3000:])
    bus_process.kill()
    print("AT-SPI check: {} checks passed, {} failed".format(check.passed, check.failed), flush=True)
    return 1 if check.failed else 0


def application(pyatspi):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app is not None and app.name == "Yearwall":
            return app
    return None


def run(check, heard, pyatspi):
    app = wait_for(lambda: application(pyatspi), 30, 0.25)
    if not check(app is not None, "the program is on the accessibility bus as \"Yearwall\""):
        return

    def main_window():
        for window in children(app):
            if window is None:
                continue
            if window.getRole() == pyatspi.ROLE_ALERT:
                # A message on opening (the important dates): heard, then OK.
                texts = [c.name for c in children(window) if c is not None and c.getRole() == pyatspi.ROLE_LABEL]
                print("  heard alert \"{}\": {}".format(window.name, " ".join(texts)))
                ok = find(window, pyatspi.ROLE_PUSH_BUTTON, "OK")
                if ok is not None:
                    ok.queryAction().doAction(0)
            elif window.getRole() == pyatspi.ROLE_FRAME and find(window, pyatspi.ROLE_TABLE, "Wall chart"):
                return window
        return None

    frame = wait_for(main_window, 30, 0.25)
    if not check(frame is not None, "a frame holds the table \"Wall chart\""):
        return
    print("  main window: \"{}\"".format(frame.name))
    table_acc = find(frame, pyatspi.ROLE_TABLE, "Wall chart")
    table = table_acc.queryTable()
    names_acc = find(frame, pyatspi.ROLE_TABLE, "Names")
    people = names_acc.queryTable().nRows if names_acc else 0
    check(people > 0 and table.nRows == 2 * people,
          "the table has a morning and an afternoon row per name ({} rows, {} names)".format(table.nRows, people))
    check(table.nColumns > 0 and table.nColumns % 5 == 0,
          "the table has five day columns a week ({} columns)".format(table.nColumns))
    row_header = table.getRowHeader(1)
    column_header = table.getColumnHeader(0)
    check(row_header is not None and row_header.name.endswith(", afternoon"),
          "row 2's header names the person and the half day: \"{}\"".format(row_header.name if row_header else ""))
    check(column_header is not None and re.match(DAY + r" \d{4}$", column_header.name or ""),
          "column 1's header names the day: \"{}\"".format(column_header.name if column_header else ""))

    # A booked cell, found as a reader would hear it.
    booked = None
    for row in range(min(table.nRows, 12)):
        for column in range(table.nColumns):
            cell = table.getAccessibleAt(row, column)
            match = CELL_NAME.match(cell.name or "")
            if match and not match.group("person").startswith("Group ") \
                    and match.group("what") not in ("empty", "not available"):
                booked = cell
                break
        if booked:
            break
    if check(booked is not None and booked.getRole() == pyatspi.ROLE_TABLE_CELL,
             "a booked cell is a table cell named by person, day, half and booking"):
        print("  heard: \"{}\"".format(booked.name))

    # The toolbars: the docked one, and the Planner Symbols one it shows.
    toolbar = find(frame, pyatspi.ROLE_TOOL_BAR, "Main toolbar")
    check(toolbar is not None, "the docked toolbar \"Main toolbar\" is there")
    buttons = [b for b in children(toolbar)] if toolbar else []
    named = [b.name for b in buttons if b is not None and b.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    check("Close Yearwall" in named and "Show planner symbols toolbar" in named,
          "its push buttons are named by their descriptions ({} buttons)".format(len(named)))
    show = next((b for b in buttons if b is not None and b.name == "Show planner symbols toolbar"), None)
    if show is not None:
        action = show.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if check("Press" in names or "press" in [n.lower() for n in names],
                 "\"Show planner symbols toolbar\" can be pressed ({})".format(", ".join(names))):
            action.doAction([n.lower() for n in names].index("press"))

    def symbols_toolbar():
        for window in children(app):
            if window is not None and window.getRole() == pyatspi.ROLE_TOOL_BAR and window.name == "Planner Symbols":
                return window
        return None

    symbols = wait_for(symbols_toolbar, 10, 0.2)
    if check(symbols is not None, "pressing it brings the floating toolbar \"Planner Symbols\""):
        holiday = next((b for b in children(symbols) if b is not None and b.name == "Holiday approved"), None)
        check(holiday is not None and holiday.getRole() == pyatspi.ROLE_PUSH_BUTTON,
              "it has the push button \"Holiday approved\"")

    keyboard_booking(check, heard, pyatspi, frame, table)


def keyboard_booking(check, heard, pyatspi, frame, table):
    """Moves the cursor with Ctrl and the arrows (down by name lines, right
    by half days) a few lines and half days on, listening to the focus, and
    books the half day there as holiday approved from the Symbols menu."""
    subprocess.run(["xdotool", "search", "--sync", "--limit", "1", "--name", re.escape(frame.name),
                    "windowfocus", "--sync"], check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    pump(0.5)
    del heard[:]
    # The first name and the current week, then the cursor on from there.
    key("Home")
    pump(0.5)
    key("ctrl+Down", "ctrl+Down", "ctrl+Down", "ctrl+Right", "ctrl+Right")
    pump(1.0)
    cells = [name for role, name in heard if role == pyatspi.ROLE_TABLE_CELL]
    for name in cells:
        print("  heard: \"{}\"".format(name))
    if not check(bool(cells) and CELL_NAME.match(cells[-1]),
                 "the keyboard cursor is followed: each move is heard as a cell"):
        return
    where = CELL_NAME.match(cells[-1])
    # Symbols, Leave, Leave Approved.
    del heard[:]
    key("alt+s", "l", "a")
    pump(1.5)
    focused = [name for role, name in heard if role == pyatspi.ROLE_TABLE_CELL]
    now = None
    for row in range(table.nRows):
        for column in range(table.nColumns):
            cell = table.getAccessibleAt(row, column)
            if cell.getState().contains(pyatspi.STATE_FOCUSED):
                now = cell.name
                break
        if now:
            break
    print("  after Symbols, Leave, Leave Approved: \"{}\"".format(now))
    check(now is not None and CELL_NAME.match(now) and CELL_NAME.match(now).group("what").startswith(
        "Holiday approved") and CELL_NAME.match(now).group("person") == where.group("person"),
          "the same half day now says \"Holiday approved\"" + (" (heard again)" if focused else ""))


if __name__ == "__main__":
    sys.exit(main())

"""Reads the four windows of accessible_windows through AT-SPI, as a screen reader does, and
checks that every control that takes the focus is named, with its role, value and state; then
touches LISTENING and hears the commissioning window's status line and progress bar change.

Usage: atspi_tree.py APPLICATION_NAME LISTENING"""
import pathlib
import sys
import time

import pyatspi
from gi.repository import GLib

APPLICATION = sys.argv[1]
LISTENING = pathlib.Path(sys.argv[2])
failures = []


def fail(message):
    failures.append(message)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    # The program registers itself on the bus as it starts: bounded, 10 s.
    for _ in range(100):
        for app in desktop:
            if app is not None and app.name == APPLICATION:
                return app
        time.sleep(0.1)
    sys.exit(f"{APPLICATION} never appeared on the accessibility bus")


def descendants(node):
    for child in node:
        yield child
        yield from descendants(child)


def text_of(node):
    try:
        text = node.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, -1)


def focusable(node):
    states = node.getState()
    return states.contains(pyatspi.STATE_FOCUSABLE) and states.contains(pyatspi.STATE_SHOWING)


def window(app, name):
    for top in app:
        if top.name == name or top.name.startswith(name):
            return top
    fail(f"no window named {name!r}")
    return None


def every_focusable_control_is_named(top):
    for node in descendants(top):
        role = node.getRoleName()
        # A cell is named by its text, which may be empty; the table checks below read them.
        if role == "table cell" or not focusable(node):
            continue
        if not node.name.strip():
            fail(f"{top.name}: a focusable {role} has no name")
        if role in ("unknown", "invalid"):
            fail(f"{top.name}: {node.name!r} has no role")


def controls(top):
    """(name, role, text or state) of each focusable control outside the tables, in tree order."""
    shown = []
    for node in descendants(top):
        role = node.getRoleName()
        if role == "table cell" or not focusable(node):
            continue
        states = node.getState()
        if states.contains(pyatspi.STATE_CHECKABLE) or role in ("check box", "radio button"):
            value = "checked" if states.contains(pyatspi.STATE_CHECKED) else "not checked"
        else:
            value = text_of(node)
        shown.append((node.name, role, value))
    return shown


def expect_controls(top, expected):
    shown = controls(top)
    for row in expected:
        if row not in shown:
            fail(f"{top.name}: no control {row}; it shows {shown}")


def table_reads(top, name, headers, first_row):
    for node in descendants(top):
        if node.getRoleName() == "table" and node.name == name:
            table = node.queryTable()
            shown = [table.getColumnHeader(c).name for c in range(table.nColumns)]
            if shown != headers:
                fail(f"{top.name}: the table {name!r} names its columns {shown}, not {headers}")
            row = [table.getAccessibleAt(0, c).name for c in range(len(first_row))]
            if row != first_row:
                fail(f"{top.name}: the table {name!r} reads its first row as {row}")
            return node
    fail(f"{top.name}: no table named {name!r}")
    return None


def changes_are_heard(commission):
    """Each new text of the status line and each new value of the progress bar is told once, as
    the window applies a new address to the ticked card and waits for it to answer."""
    lines = [n for n in descendants(commission) if n.getRoleName() == "status bar"]
    if len(lines) != 1:
        fail(f"the commissioning window has {len(lines)} status bars, not its status line")
        return
    if lines[0].description != "Status":
        fail(f"the status line is described as {lines[0].description!r}")
    texts, values = [], []

    def hear(event):
        role = event.source.getRoleName()
        if event.type == "object:property-change:accessible-name" and role == "status bar":
            texts.append(event.source.name)
            # The window clears its status line once the wait ends.
            if not event.source.name:
                GLib.idle_add(pyatspi.Registry.stop)
        elif event.type == "object:property-change:accessible-value" and role == "progress bar":
            values.append(event.source.queryValue().currentValue)

    kinds = ["object:property-change:accessible-name", "object:property-change:accessible-value"]
    pyatspi.Registry.registerEventListener(hear, *kinds)
    LISTENING.touch()
    GLib.timeout_add_seconds(30, pyatspi.Registry.stop)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(hear, *kinds)

    said = ["Sent 1 commands; waiting for the cards to answer", "Waiting for 00:30:11:00:00:00", ""]
    if texts != said:
        fail(f"the status line was heard as {texts}, not {said}")
    shown = LISTENING.with_name(LISTENING.name + ".values")
    for _ in range(50):
        if shown.exists():
            break
        time.sleep(0.1)
    else:
        fail("the window never said which values its progress bar showed")
        return
    took = [float(value) for value in shown.read_text().split()]
    if not took or values != took:
        fail(f"the progress bar was heard at {values}; it showed {took}")


def main():
    app = application()

    main_window = window(app, "Norvane version ")
    config = window(app, "Configure IP Address")
    help_window = window(app, "Norvane Help")
    commission = window(app, "Commission Cards")
    for top in (main_window, config, help_window, commission):
        if top is not None:
            every_focusable_control_is_named(top)

    if main_window is not None:
        table_reads(main_window, "Cards found", ["IP", "SN", "GW", "DHCP", "Version", "Type", "MAC"],
                    ["192.0.2.11", "255.255.255.0", "192.0.2.1", "OFF", "3.02", "EtherNet/IP",
                     "02-00-00-00-00-01"])
        expect_controls(main_window, [(caption, "push button", None)
                                      for caption in ("Scan", "Edit", "View", "Help", "Exit")])
        bars = [n.name for n in descendants(main_window) if n.getRoleName() == "progress bar"]
        if bars != ["Progress"]:
            fail(f"the main window's progress bars are named {bars}")

    if config is not None:
        expect_controls(config, [
            ("IP Address", "text", "192.168.0.50"),
            ("IP Address, part 2 of 4", "text", "168"),
            ("Subnet Mask", "text", "255.255.255.0"),
            ("Default Gateway", "text", "192.168.0.1"),
            ("Primary DNS", "text", "192.168.0.1"),
            ("Secondary DNS", "text", ""),
            ("Secondary DNS, part 4 of 4", "text", ""),
            ("Hostname", "text", "press-line-3"),
            ("Password", "password text", ""),
            ("New Password", "password text", ""),
            ("On", "radio button", "not checked"),
            ("Off", "radio button", "checked"),
            ("Change Password", "check box", "not checked"),
            ("Set", "push button", None),
            ("Cancel", "push button", None),
        ])
        groups = [n.name for n in descendants(config) if n.getRoleName() == "panel"]
        if groups != ["Ethernet Configuration", "DHCP"]:
            fail(f"the configure dialog's group boxes are named {groups}")

    if help_window is not None:
        expect_help = [(name, role) for name, role, _ in controls(help_window)]
        if expect_help != [("Norvane Help", "text")]:
            fail(f"the help window's controls are {expect_help}")

    if commission is not None:
        expect_controls(commission, [
            ("First address", "text", ""),
            ("First address, part 1 of 4", "text", ""),
            ("Step", "text", "1"),
            ("Host names", "text", ""),
            ("DHCP", "check box", "not checked"),
            ("Fill", "push button", None),
            ("Password", "password text", ""),
            ("Change password", "check box", "not checked"),
            ("Apply", "push button", None),
            ("Close", "push button", None),
        ])
        cards = table_reads(commission, "Cards",
                            ["Included", "MAC", "Current IP", "New IP", "Mask", "Gateway", "DHCP",
                             "Host Name", "Result"],
                            ["ticked", "00:30:11:00:00:00", "192.0.2.60"])
        if cards is not None:
            table = cards.queryTable()
            for row, said, checked in ((0, "ticked", True), (1, "not ticked", False)):
                tick = table.getAccessibleAt(row, 0)
                if tick.name != said:
                    fail(f"the tick box of row {row + 1} says {tick.name!r}, not {said!r}")
                if tick.getState().contains(pyatspi.STATE_CHECKED) != checked:
                    fail(f"the tick box of row {row + 1} has the wrong checked state")
        bars = [n.name for n in descendants(commission) if n.getRoleName() == "progress bar"]
        if bars != ["Progress"]:
            fail(f"the commissioning window's progress bars are named {bars}")

    if commission is not None:
        changes_are_heard(commission)

    for message in failures:
        print("FAIL:", message)
    return 1 if failures else 0


sys.exit(main())

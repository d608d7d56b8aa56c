"""Reads the four windows of accessible_windows through AT-SPI, as a screen reader does, and
checks that every control that takes the focus is named, with its role, value and state.

Usage: atspi_tree.py APPLICATION_NAME"""
import sys
import time

import pyatspi

APPLICATION = sys.argv[1]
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

    for message in failures:
        print("FAIL:", message)
    return 1 if failures else 0


sys.exit(main())

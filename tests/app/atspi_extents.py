# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT

"""Asks a running program, through AT-SPI, where its controls are.

    atspi_extents.py PID QUERY...

prints, for each QUERY, "X Y WIDTH HEIGHT" of an accessible of the program
whose process is PID, in screen coordinates, as the program reports it:

    NAME           the first accessible named NAME in the window titled
                   Setup (the two circles of the digital headers share one
                   name; the first stands for both)
    WINDOW>NAME    the first accessible named NAME in the window WINDOW
    parent:QUERY   the accessible that holds the one QUERY names

Exits with status 1, saying what it did not find, where the program is not
on the accessibility bus yet or any QUERY names nothing; the caller polls.
"""

import sys

import dbus

ACCESSIBLE = 'org.a11y.atspi.Accessible'
COMPONENT = 'org.a11y.atspi.Component'
PROPERTIES = 'org.freedesktop.DBus.Properties'
ROOT = '/org/a11y/atspi/accessible/root'
SCREEN = dbus.UInt32(0)


def accessibility_bus():
    address = dbus.SessionBus().get_object('org.a11y.Bus', '/org/a11y/bus').GetAddress(
        dbus_interface='org.a11y.Bus')
    return dbus.bus.BusConnection(str(address))


def program_name(bus, pid):
    """The program's connection to the bus: the one its process opened."""
    daemon = bus.get_object('org.freedesktop.DBus', '/org/freedesktop/DBus')
    for name in daemon.ListNames(dbus_interface='org.freedesktop.DBus'):
        if not name.startswith(':'):
            continue
        try:
            if daemon.GetConnectionUnixProcessID(name, dbus_interface='org.freedesktop.DBus') == pid:
                return str(name)
        except dbus.DBusException:
            pass
    return None


class Program:
    def __init__(self, bus, name):
        self.bus = bus
        self.name = name

    def node(self, path):
        return self.bus.get_object(self.name, path, introspect=False)

    def accessible_name(self, path):
        return str(self.node(path).Get(ACCESSIBLE, 'Name', dbus_interface=PROPERTIES))

    def children(self, path):
        return [str(c[1]) for c in self.node(path).GetChildren(dbus_interface=ACCESSIBLE)]

    def parent(self, path):
        return str(self.node(path).Get(ACCESSIBLE, 'Parent', dbus_interface=PROPERTIES)[1])

    def role(self, path):
        return str(self.node(path).GetRoleName(dbus_interface=ACCESSIBLE))

    def find(self, path, name):
        """Depth first, in the order the program lists its children; the
        menus' entries, named as the circles are, are not what is asked
        for."""
        for child in self.children(path):
            if self.accessible_name(child) == name and self.role(child) not in ('menu item', 'menu'):
                return child
            found = self.find(child, name)
            if found:
                return found
        return None

    def window(self, title):
        for child in self.children(ROOT):
            if self.accessible_name(child) == title:
                return child
        return None

    def extents(self, path):
        x, y, w, h = self.node(path).GetExtents(SCREEN, dbus_interface=COMPONENT)
        return int(x), int(y), int(w), int(h)

    def lookup(self, query):
        if query.startswith('parent:'):
            found = self.lookup(query[len('parent:'):])
            return self.parent(found) if found else None
        title, _, name = query.rpartition('>')
        window = self.window(title or 'Setup')
        return self.find(window, name) if window else None


def main():
    pid = int(sys.argv[1])
    bus = accessibility_bus()
    name = program_name(bus, pid)
    if not name:
        print(f'process {pid} is not on the accessibility bus', file=sys.stderr)
        return 1
    program = Program(bus, name)
    lines = []
    for query in sys.argv[2:]:
        found = program.lookup(query)
        if not found:
            print(f'the program shows no accessible {query!r}', file=sys.stderr)
            return 1
        lines.append('%d %d %d %d' % program.extents(found))
    print('\n'.join(lines))
    return 0


if __name__ == '__main__':
    try:
        sys.exit(main())
    except dbus.DBusException as error:
        print(f'the accessibility bus did not answer: {error.get_dbus_message()}', file=sys.stderr)
        sys.exit(1)

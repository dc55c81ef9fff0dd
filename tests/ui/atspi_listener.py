#!/usr/bin/python3
"""Writes the accessibility events of the AT-SPI bus a screen reader speaks from, one a line:
type, role and name of the object and the role of its parent (for the focus), and the event's text (the new name or description, the
inserted text). "ready" comes first, once the listener is registered with the bus."""
import sys

import pyatspi

EVENTS = [
    "object:property-change:accessible-description",
    "object:property-change:accessible-name",
    "object:state-changed:focused",
    "object:text-changed:insert",
    "object:announcement",
]


def main():
    out = open(sys.argv[1], "w", encoding="utf-8", buffering=1)

    def heard(event):
        data = event.any_data if isinstance(event.any_data, str) else repr(event.any_data)
        role = name = parent = ""
        if event.type.startswith("object:state-changed:focused"):
            if not event.detail1:
                return
            try:  # asked of the program: said with the focus
                role, name = event.source.getRoleName(), event.source.name
                parent = event.source.parent.getRoleName()
                data = event.source.description  # said with the name
            except Exception:  # the object has gone meanwhile
                pass
        line = "\t".join([event.type, role, name, parent, data]).replace("\n", " ")
        out.write(line + "\n")

    for kind in EVENTS:
        pyatspi.Registry.registerEventListener(heard, kind)
    out.write("ready\n")
    pyatspi.Registry.start()


main()

#!/usr/bin/python3
"""Walks, over the AT-SPI bus, the active window of the program whose process id is given and
writes one line per control a screen reader would reach by keyboard (focusable and showing):
"unnamed" or "named", its role, and the names of its ancestors. A combo box counts as named
by a caption linked to it, as a screen reader says it. The rows of tables and lists are
the cells' own business: the walk does not go into them. Ends with "walked N"."""
import sys

import pyatspi

SKIPPED_INSIDE = {pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_LIST,
                  pyatspi.ROLE_TREE, pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_MENU}


def labelled(acc):
    for relation in acc.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                if relation.getTarget(i).name.strip():
                    return True
    return False


def walk(acc, path, out):
    count = 0
    states = acc.getState()
    role = acc.getRole()
    if states.contains(pyatspi.STATE_FOCUSABLE) and states.contains(pyatspi.STATE_SHOWING):
        named = bool(acc.name.strip()) and role != pyatspi.ROLE_COMBO_BOX or labelled(acc)
        out.write("%s\t%s\t%s\n" % ("named" if named else "unnamed", acc.getRoleName(),
                                    " / ".join(path + [acc.name])))
        count += 1
    if role in SKIPPED_INSIDE:
        return count
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            count += walk(child, path + [acc.name or acc.getRoleName()], out)
    return count


def main():
    pid, out = int(sys.argv[1]), sys.stdout
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == pid:
            count = sum(walk(window, [], out) for window in app
                        if window is not None and window.getState().contains(pyatspi.STATE_ACTIVE))
            out.write("walked %d\n" % count)
            return 0
    out.write("no application of process %d on the bus\n" % pid)
    return 1


sys.exit(main())

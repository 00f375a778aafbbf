#!/usr/bin/python3
# Lists, over AT-SPI, the push buttons and combo boxes of the running character-creator's main window by
# their accessible names, after opening the Actions and Info views from the menu; exits 1 when a name
# that a screen reader needs is missing.
import sys
import time

import pyatspi


# Patient: a sanitized build on a busy machine takes a while to come up.
def find_app(name, seconds=90):
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    return None


def label_of(node):
    # A combo box's own name is its current text; what names it is the label it is labelled by.
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY and relation.getNTargets() > 0:
            return relation.getTarget(0).name
    return node.name


def walk(node, found):
    try:
        role = node.getRoleName()
        showing = node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return
    if showing and role in ("push button", "combo box"):
        found.add((role, label_of(node) if role == "combo box" else node.name))
    for child in node:
        if child is not None:
            walk(child, found)


def choose(app, menu_name, command):
    for node in pyatspi.findAllDescendants(app, lambda n: n.getRoleName() == "menu item" and n.name == command):
        node.queryAction().doAction(0)
        return True
    return False


app = find_app("character-creator")
if app is None:
    print("character-creator did not show up on the accessibility bus")
    sys.exit(1)

missing = []
for command, wanted in (
    ("Actions", [("push button", "Add Action"), ("push button", "Remove Action"), ("push button", "Edit Action")]),
    ("Info", [("push button", "Add Challenges"), ("combo box", "Height in feet"), ("combo box", "Species")]),
):
    if not choose(app, "View", command):
        print(f"no menu command {command}")
        sys.exit(1)
    time.sleep(0.5)
    found = set()
    walk(app, found)
    for role, name in sorted(found):
        print(f"{command}: {role}: {name}")
    missing += [f"{command}: {role} {name!r}" for role, name in wanted if (role, name) not in found]
    missing += [f"{command}: a {role} without a name" for role, name in found if not name]

if missing:
    print("missing: " + "; ".join(missing))
    sys.exit(1)

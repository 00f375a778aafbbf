#!/usr/bin/python3
# Uses the running character-creator as a person does on a desktop with a window manager: the pointer and
# the keyboard through xdotool, at the places the widgets report over AT-SPI, and every result read back
# over AT-SPI. Prints a PASS or FAIL line per row and exits 1 when any row fails.
#
# The program's process id comes in APP_PID; DISPLAY and the session bus are the runner's.
import os
import re
import subprocess
import shutil
import sys
import tempfile
import time

import pyatspi

MAIN_TITLE = "Character Creation Program"
# Words on the About box that nothing else shows: they tell its window from the main one.
ABOUT_TEXT = "Korvath RPG Character"

# Seconds to wait for what has to happen before a row can be tried at all: generous, since a busy
# two-core machine or a sanitized build can be slow to draw.
SETUP = 30.0
# Seconds to wait for the reaction a row checks. An idle program answers a key or a click within
# milliseconds; this only bounds how long a missing reaction costs.
REACT = 5.0

CHECKED = pyatspi.STATE_CHECKED
SHOWING = pyatspi.STATE_SHOWING
FOCUSED = pyatspi.STATE_FOCUSED
ACTIVE = pyatspi.STATE_ACTIVE
EXPANDED = pyatspi.STATE_EXPANDED

APP_PID = int(os.environ["APP_PID"])
failures = []


def row(ok, what, seen):
    print(f"{'PASS' if ok else 'FAIL'}  {what}: {seen}", flush=True)
    if not ok:
        failures.append(what)


class Gone(Exception):
    pass


def program_alive():
    try:
        os.kill(APP_PID, 0)
    except ProcessLookupError:
        return False
    # A zombie has ended too: it waits only for its parent to collect it.
    try:
        with open(f"/proc/{APP_PID}/stat") as stat:
            return stat.read().split(") ")[-1][:1] != "Z"
    except OSError:
        return False


def wait_for(test, seconds):
    """The first true value of test() within the time, else its last value. Nodes that vanish while they
    are read (a closed window) count as false."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            value = test()
        except Exception:  # the D-Bus errors of a node that went away
            value = None
        if value or time.monotonic() > deadline:
            return value
        if not program_alive():
            raise Gone()
        time.sleep(0.05)


# ---- AT-SPI ----------------------------------------------------------------------------------------


def has(node, state):
    try:
        return node is not None and node.getState().contains(state)
    except Exception:
        return False


def extents(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


# A node keeps its role for its life, and the object paths Qt gives its nodes are not reused while the
# program runs: each node's role is asked once. Every other call crosses the bus again.
_roles = {}


def role(node):
    if node not in _roles:
        _roles[node] = node.getRoleName()
    return _roles[node]


def shown_nodes(root, into_combos=False):
    """Every showing node below root, a node's children before anything beneath them, read as they are
    wanted: a search that finds its node reads no further. Hidden subtrees and the item lists of combo
    boxes are skipped: Qt reports the items of a closed list as showing, and there are hundreds of them."""
    stack = [root]
    while stack:
        node = stack.pop()
        try:
            children = [c for c in node if c is not None]
        except Exception:
            continue
        for child in children:
            if not has(child, SHOWING):
                continue
            yield child
            if into_combos or role(child) != "combo box":
                stack.append(child)


# Where each search last found its node. While that node still shows and still answers the search, it is
# found again for the price of reading it; else the tree is walked again.
_found = {}


def search(root, key, matches):
    node = _found.get((root, key))
    try:
        if node is not None and has(node, SHOWING) and matches(node):
            return node
    except Exception:  # the D-Bus errors of a node that went away
        pass
    for node in shown_nodes(root):
        if matches(node):
            _found[(root, key)] = node
            return node
    return None


def find(root, wanted_role, name):
    return search(root, (wanted_role, name), lambda node: role(node) == wanted_role and node.name == name)


def labelled(node, label):
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY and relation.getNTargets() > 0:
            if relation.getTarget(0).name == label:
                return True
    return False


def combo(root, label):
    # A combo box is named by its current text; its label tells which one it is.
    return search(root, ("combo box", label), lambda node: role(node) == "combo box" and labelled(node, label))


def find_app():
    def look():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "character-creator":
                return app
        return None

    return wait_for(look, 120)


def windows(app):
    return [w for w in app if w is not None and has(w, SHOWING)]


def main_window(app):
    for window in windows(app):
        if window.name == MAIN_TITLE:
            return window
    return None


def about_window(app):
    for window in windows(app):
        if window.name != MAIN_TITLE and any(n.name == ABOUT_TEXT for n in shown_nodes(window)):
            return window
    return None


# ---- X: pointer, keys, windows ---------------------------------------------------------------------


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], check=True, timeout=60, capture_output=True,
                          text=True).stdout


def click(x, y):
    # No --sync: it hangs when the pointer is already there. No --delay: that is the pause after every
    # click of a repeated one, 100 ms by default, and this is one click.
    xdotool("mousemove", x, y, "click", "--delay", 0, 1)


def click_centre(node):
    x, y, w, h = extents(node)
    click(x + w // 2, y + h // 2)


def keys(*names, delay=40):
    xdotool("key", "--delay", delay, *names)


def active_x_window():
    try:
        return int(xdotool("getactivewindow").strip())
    except subprocess.CalledProcessError:
        return None


def x_windows_of_program():
    try:
        out = xdotool("search", "--onlyvisible", "--pid", APP_PID)
    except subprocess.CalledProcessError:
        return []
    return [int(w) for w in out.split()]


def xwininfo(window, *extra):
    return subprocess.run(["xwininfo", "-id", str(window), *extra], check=True, timeout=30, capture_output=True,
                          text=True).stdout


def geometry(window):
    info = xwininfo(window)
    value = {key: int(re.search(rf"{key}:\s+(-?\d+)", info).group(1))
             for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
    return (value["Absolute upper-left X"], value["Absolute upper-left Y"], value["Width"], value["Height"])


def x_window_at(place):
    """The program's mapped X window whose geometry is the given AT-SPI extents. Now and then Qt reports a
    newly shown window at (0, 0) over AT-SPI while it stands elsewhere; then the one window of its size."""
    windows = [(window, geometry(window)) for window in x_windows_of_program()]
    for window, where in windows:
        if where == place:
            return window
    sized = [window for window, where in windows if where[2:] == place[2:]]
    return sized[0] if len(sized) == 1 else None


def click_window_centre(node):
    """A click in the middle of a top-level window, at its place on the X screen."""
    window = x_window_at(extents(node))
    if window is None:
        click_centre(node)
        return
    x, y, w, h = geometry(window)
    click(x + w // 2, y + h // 2)


def frame_of(window):
    """The window manager's frame around a client: the ancestor that is a child of the root."""
    while True:
        tree = xwininfo(window, "-tree")
        root = int(re.search(r"Root window id: (0x[0-9a-f]+)", tree).group(1), 16)
        parent = int(re.search(r"Parent window id: (0x[0-9a-f]+)", tree).group(1), 16)
        if parent == root:
            return window
        window = parent


def motif_hints(window):
    out = subprocess.run(["xprop", "-id", str(window), "_MOTIF_WM_HINTS"], timeout=30, capture_output=True,
                         text=True).stdout
    numbers = re.findall(r"0x[0-9a-f]+|\d+", out.split("=", 1)[1]) if "=" in out else []
    return [int(n, 0) for n in numbers]


# ---- the program's own moves -----------------------------------------------------------------------


def menu_item(window, menu):
    for node in shown_nodes(window):
        if role(node) == "menu bar":
            for item in node:
                if item is not None and item.name == menu:
                    return item
    return None


def command_shown(window, menu, command):
    item = menu_item(window, menu)
    if item is None:
        return None
    # The menu's commands are the items of the popup menu below its item in the bar.
    for popup in item:
        if popup is not None and has(popup, SHOWING):
            for child in popup:
                if child is not None and child.name == command and has(child, SHOWING):
                    return child
    return None


def menu_open(window):
    for node in shown_nodes(window):
        if role(node) == "menu bar":
            return any(has(popup, SHOWING) for menu in node if menu is not None for popup in menu)
    return False


def close_menus(window):
    # The first Escape closes the menu, the second leaves the menu bar.
    keys("Escape", "Escape")
    wait_for(lambda: not menu_open(window), SETUP)


def choose(window, menu, command):
    """A menu command chosen with the pointer."""
    click_centre(wait_for(lambda: menu_item(window, menu), SETUP))
    item = wait_for(lambda: command_shown(window, menu, command), SETUP)
    if item is None:
        raise RuntimeError(f"the {menu} menu did not show {command!r}")
    click_centre(item)
    wait_for(lambda: not has(item, SHOWING), SETUP)


def press_button(window, caption):
    button = wait_for(lambda: find(window, "push button", caption), SETUP)
    if button is None:
        raise RuntimeError(f"no button {caption!r}")
    click_centre(button)


def pick(box, entry):
    """Picks a combo box entry as a person does: the arrow opens the list, arrow keys reach the entry and
    Return takes it."""
    x, y, w, h = extents(box)
    click(x + w - 6, y + h // 2)
    if not wait_for(lambda: has(box, EXPANDED), SETUP):
        raise RuntimeError(f"the list of {box.name!r} did not open")
    items = list(next(c for c in box if role(c) == "list"))
    names = [item.name for item in items]
    target = names.index(entry)
    current = next((k for k, item in enumerate(items) if has(item, FOCUSED)), None)
    if current is None:
        keys("Home")
        current = 0
    steps = target - current
    if steps:
        keys(*(["Down"] * steps if steps > 0 else ["Up"] * -steps), delay=12)
    if not wait_for(lambda: has(items[target], FOCUSED), SETUP):
        raise RuntimeError(f"the arrow keys did not reach {entry!r}")
    keys("Return")
    if not wait_for(lambda: box.name == entry and not has(box, EXPANDED), SETUP):
        raise RuntimeError(f"{entry!r} was not taken")


EDITORS = {
    "action": ("Actions", "Add Action", "Action type"),
    "modifier": ("Modifiers", "Add Modifier", "Modifier type"),
}


def open_editor(window, kind):
    view, add, label = EDITORS[kind]
    choose(window, "View", view)
    press_button(window, add)
    box = wait_for(lambda: combo(window, label), SETUP)
    if box is None:
        raise RuntimeError(f"{add!r} did not open the editor")
    return box


def card_text(window, slot):
    card = find(window, "label", f"Action card {slot}")
    return None if card is None else card.description


def fill_action_slot(window):
    """Buys an action into the first free slot, with the pointer."""
    pick(open_editor(window, "action"), "Acrobatics")
    pick(wait_for(lambda: combo(window, "Action level"), SETUP), "1")
    press_button(window, "Compile Cost of Action")
    press_button(window, "Accept Action")
    if not wait_for(lambda: card_text(window, 1), SETUP):
        raise RuntimeError("the accepted action has no card")


def focus_key(window):
    for node in shown_nodes(window):
        if has(node, FOCUSED):
            return (role(node), node.name, extents(node))
    return None


def tab_to(window, wanted_role, name):
    """Moves the keyboard focus with Tab onto the control; False when Tab goes round without it."""
    for _ in range(60):
        target = find(window, wanted_role, name)
        if has(target, FOCUSED):
            return True
        before = focus_key(window)
        keys("Tab")
        wait_for(lambda: focus_key(window) != before, REACT)
    return False


# ---- rows ------------------------------------------------------------------------------------------


def check_menu_mnemonics(app, window):
    for key, menu, first in (("alt+f", "File", "New Character"), ("alt+v", "View", "Info"),
                             ("alt+c", "CAD", "CAD page 1"), ("alt+h", "Help", "About")):
        keys(key)
        shown = wait_for(lambda: command_shown(window, menu, first), REACT)
        row(bool(shown), f"{key.title()} opens the {menu} menu",
            f"{first!r} shows" if shown else f"no menu opened, {first!r} is not showing")
        close_menus(window)


def check_command_mnemonic(app, window):
    choose(window, "View", "Info")
    what = "Alt+V, then the mnemonic of \"Actions\", opens the Actions view"
    keys("alt+v")
    item = wait_for(lambda: command_shown(window, "View", "Actions"), REACT)
    if item is None:
        row(False, what, "the View menu did not open on Alt+V")
        close_menus(window)
        return
    binding = item.queryAction().getKeyBinding(0)
    letter = re.fullmatch(r"(?:Alt\+)?(\w)", binding)
    keys(letter.group(1).lower() if letter else "a")
    shown = wait_for(lambda: find(window, "push button", "Add Action"), REACT)
    row(bool(shown), what,
        f"key {binding or 'a (none reported)'}: " + ("\"Add Action\" shows" if shown else "\"Add Action\" is not showing"))
    close_menus(window)


def check_enter_on_button(app, window):
    choose(window, "View", "Actions")
    what = "Return on the focused \"Add Action\" presses it"
    if not tab_to(window, "push button", "Add Action"):
        row(False, what, "Tab never put the focus on \"Add Action\"")
        return
    keys("Return")
    opened = wait_for(lambda: combo(window, "Action type"), REACT)
    row(bool(opened), what, "the editor's action list shows" if opened else "the editor did not open")


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def check_undo_typing(app, window):
    """Typing is undone by the window's history, not by a box's own undo: with the focus in the second
    box typed into, Ctrl+Z twice takes back its typing and then the first box's, the whole word each
    time, and Ctrl+Y twice types both again."""
    choose(window, "View", "Info")
    boxes = []
    for name, word in (("Character's name", "Vex"), ("Character's real name", "Ada")):
        box = wait_for(lambda: find(window, "text", name), SETUP)
        if box is None:
            raise RuntimeError(f"the Info view shows no {name!r} box")
        click_centre(box)
        wait_for(lambda: has(box, FOCUSED), REACT)
        xdotool("type", "--delay", "40", word)
        typed = wait_for(lambda: text_of(box) == word or None, REACT)
        row(bool(typed), f"keys typed into {name!r} reach it", f"it holds {text_of(box)!r}")
        boxes.append((name, box, word))

    def holding(wanted):
        return all(text_of(box) == text for (_, box, _), text in zip(boxes, wanted)) or None

    for key, wanted, what in (("ctrl+z", ["Vex", ""], "takes back the second box's typing"),
                              ("ctrl+z", ["", ""], "then the first box's, with the focus still in the second"),
                              ("ctrl+y", ["Vex", ""], "types the first again"),
                              ("ctrl+y", ["Vex", "Ada"], "and the second")):
        keys(key)
        done = wait_for(lambda: holding(wanted), REACT)
        row(bool(done), f"{key.title()} {what}", "the boxes hold " + ", ".join(repr(text_of(b)) for _, b, _ in boxes))


def open_about(app, window):
    choose(window, "Help", "About")
    about = wait_for(lambda: about_window(app), SETUP)
    if about is None:
        raise RuntimeError("Help > About showed no About box")
    return about


def about_is_active(app, about):
    place = extents(about)
    x_window = x_window_at(place)
    return has(about, ACTIVE) or (x_window is not None and active_x_window() == x_window)


def close_about_by_click(app, about):
    click_window_centre(about)
    return wait_for(lambda: about_window(app) is None, REACT)


def check_about_window(app, window):
    about = open_about(app, window)
    active = wait_for(lambda: about_is_active(app, about), REACT)
    main_active = has(window, ACTIVE)
    row(bool(active), "the About box is the active window once shown",
        "it is active" if active else
        f"it is not active (AT-SPI active: no; xdotool getactivewindow: {active_x_window()}, "
        f"{'the main window' if main_active else 'not the main window'})")

    # Openbox's frame around a window with a title bar is taller above the client than at its sides.
    place = extents(about)
    client = wait_for(lambda: x_window_at(place), SETUP)
    if client is None:
        raise RuntimeError(f"no X window of the program lies at the About box's place {place}")
    # Openbox puts every window it manages into a frame window of its own as it maps it.
    frame = wait_for(lambda: frame_of(client) != client and frame_of(client), REACT)
    hints = motif_hints(client)
    hint_text = ("_MOTIF_WM_HINTS " + ", ".join(hex(h) for h in hints)) if hints else "no _MOTIF_WM_HINTS"
    what = "the About box has no title bar or title-bar buttons under openbox"
    if frame:
        fx, fy, _, _ = geometry(frame)
        cx, cy, _, _ = geometry(client)
        top, left = cy - fy, cx - fx
        row(top <= left, what, f"openbox's frame is {top} px deep above the box and {left} px at its side ({hint_text})")
    else:
        row(True, what, f"openbox drew no frame around it ({hint_text})")

    closed = close_about_by_click(app, about)
    row(bool(closed), "a click on the About box closes it", "it closed" if closed else "it stayed open")
    if not closed:
        raise RuntimeError("the About box could not be closed")


def check_about_keys(app, window):
    # "Remove Action" has the main window's focus behind the box, so a key that leaks through to the main
    # window presses it (Space) and takes the action's card away.
    for key, shown in (("a", "a letter"), ("space", "Space"), ("Escape", "Escape"), ("Return", "Enter")):
        what = f"{shown} closes the About box and does not reach the main window"
        choose(window, "View", "Actions")
        if not card_text(window, 1):
            fill_action_slot(window)
        if not tab_to(window, "push button", "Remove Action"):
            raise RuntimeError("Tab never put the focus on \"Remove Action\"")
        card = card_text(window, 1)
        about = open_about(app, window)
        # Only said in the row: whether the box has the keys is the row above.
        active = wait_for(lambda: about_is_active(app, about), REACT / 3)
        keys(key)
        closed = wait_for(lambda: about_window(app) is None, REACT)
        # What the key did to the main window is done by the time the box has had it; give a leaked key
        # the same time to show as a key that closed the box had.
        time.sleep(0.3)
        kept = wait_for(lambda: card_text(window, 1) == card, REACT)
        seen = [("it closed" if closed else "it stayed open") + (" (it was active)" if active else
                                                                  " (it was not the active window)"),
                "the action's card stayed" if kept else "the key reached the main window: the action was removed"]
        row(bool(closed and kept), what, "; ".join(seen))
        if not closed and not close_about_by_click(app, about):
            raise RuntimeError("the About box could not be closed")


# (catalogue entry, caption of its option panel): every action and modifier with check boxes or option
# buttons, in the order of the catalogues.
ACTION_PANELS = [
    ("Astral Travel", "Astral Travel"),
    ("Computers", "Computers"),
    ("Drain Energy", "Drain Energy"),
    ("Energy Absorption/Reflection", "Enegry Absoption"),
    ("Fear", "Fear"),
    ("Fireworks", "Fireworks"),
    ("Flight", "Flight"),
    ("Force Blast", "Force Blast"),
    ("Force Field", "Force Field"),
    ("Genetic Engineering", "Genetic Engineering"),
    ("Healing", "Healing"),
    ("Mastery of Element", "Mastery of Element"),
    ("Mastery of Death", "Mastery of Death"),
    ("Mastery of Magnitism", "Mastery of Magnitism"),
    ("Metamorphosis", "Metamorphasis"),
    ("Shrink", "Shrink"),
    ("Telekenisis", "Telekinesis"),
    ("Telepathy", "Telepathy"),
    ("Teleportation", "Teleportation"),
    ("Tongue/Tail/Tendril Whip", "Tongue/Tail/Tendril Whip"),
    ("Mastery of Magic", "Master of Magic"),
]
MODIFIER_PANELS = [
    ("Bone Weapons", "Bone Weapons"),
    ("Claws", "Claws"),
    ("Healing Factor", "Healing Factor"),
    ("Imunity to Reality Distortion", "Imunity to Reality Distortion"),
    ("Invulnerability", "Invulnerability"),
    ("Luck, Personal", "Luck"),
    ("Prescience", "Prescience"),
    ("Reconstitute Self", "Reconstitute Self"),
    ("Suppress Mutant Power", "Suppress Mutant Power"),
    ("Toughness", "Toughness"),
    ("Translate", "Translation"),
    ("Vision, Enhanced", "Vision, Enhanced"),
]

OPTION_ROLES = ("check box", "radio button")


def options(panel):
    return [c for c in panel if c is not None and role(c) in OPTION_ROLES and has(c, SHOWING)]


def ticks(controls):
    """Each of the options that still shows, by name, and whether it is ticked or selected."""
    found = {}
    for c in controls:
        states = c.getState()
        if states.contains(SHOWING):
            found[c.name] = states.contains(CHECKED)
    return found


def state_word(radio, value):
    return ("selected" if value else "cleared") if radio else ("ticked" if value else "unticked")


def describe(name, radio, value):
    return f"{name!r} {state_word(radio, value)}"


def click_option(caption, panel, control, place):
    """Clicks the box or the caption of one option; exactly it must change, and nothing else in the panel."""
    name, radio = control.name, role(control) == "radio button"
    # The options showing before the click: every one of them is read again after it.
    controls = options(panel)
    radios = {c.name for c in controls if role(c) == "radio button"}
    before = ticks(controls)
    expected = dict(before)
    if radio:
        # One group per panel: selecting one clears the others.
        expected.update({other: False for other in radios})
        expected[name] = True
    else:
        expected[name] = not before[name]

    x, y, w, h = extents(control)
    # The box sits at the left edge on the first line of the caption; the caption starts past it.
    line = y + min(h // 2, 8)
    click(x + 5 if place == "box" else x + min(30, w - 4), line)
    wait_for(lambda: ticks(controls) != before, REACT)
    after = ticks(controls)
    changed = [n for n in before if after.get(n) != before[n]]
    what = f"{caption}: a click on the {place} of {name!r}"
    if all(after.get(n) == expected[n] for n in before):
        others = ", the others of its group cleared" if radio and len(radios) > 1 else ""
        row(True, what, describe(name, radio, expected[name]) + others + ", nothing else changed")
    elif not changed:
        row(False, what, f"nothing changed: {describe(name, radio, before[name])} stayed")
    else:
        wrong = [describe(n, n in radios, after.get(n)) for n in changed if after.get(n) != expected[n]]
        seen = ["changed " + ", ".join(wrong) + " instead"] if wrong else []
        if after.get(name) != expected[name]:
            seen.append(f"{name!r} itself stayed {state_word(radio, before[name])}")
        row(False, what, "; ".join(seen))


# The node that held the last option panel shown of each editor: the editor's panels lie side by side.
_panel_holders = {}


def find_panel(window, kind, caption):
    """The option panel, looked for first beside the last one of its editor, then in the whole window."""
    holder = _panel_holders.get(kind)
    panel = (holder is not None and find(holder, "panel", caption)) or find(window, "panel", caption)
    if panel is not None:
        _panel_holders[kind] = panel.parent
    return panel


def check_panel(window, kind, entry, caption):
    # The action editor shows only the panel of the action picked last; modifier panels stay once shown,
    # until the editor is opened afresh.
    label = EDITORS[kind][2]
    box = combo(window, label) if kind == "action" else None
    pick(box or open_editor(window, kind), entry)
    panel = wait_for(lambda: find_panel(window, kind, caption), SETUP)
    if panel is None:
        row(False, f"{caption}: picking {entry!r} shows its panel", "the panel did not show")
        return

    def radios():
        controls = [c for c in options(panel) if role(c) == "radio button"]
        # The selected one last, so that every click selects another.
        return sorted(controls, key=lambda c: has(c, CHECKED))

    for place in ("box", "caption"):
        for name in [c.name for c in radios()]:
            click_option(caption, panel, next(c for c in options(panel) if c.name == name), place)
    # Read again: a choice may have shown more of the panel.
    for control in [c for c in options(panel) if role(c) == "check box"]:
        for place in ("box", "caption"):
            click_option(caption, panel, control, place)


def check_option_panels(app, window):
    for kind, panels in (("action", ACTION_PANELS), ("modifier", MODIFIER_PANELS)):
        for entry, caption in panels:
            check_panel(window, kind, entry, caption)


def scroll_bar_of(card):
    return next((c for c in card if c is not None and role(c) == "scroll bar" and has(c, SHOWING)), None)


def check_card_wheel(app, window):
    """A card that holds more than its box shows a scroll bar, and the wheel over the card scrolls it."""
    pick(open_editor(window, "action"), "Telepathy")
    pick(wait_for(lambda: combo(window, "Action level"), SETUP), "8")
    panel = wait_for(lambda: find_panel(window, "action", "Telepathy"), SETUP)
    if panel is None:
        raise RuntimeError("picking 'Telepathy' did not show its panel")
    for control in [c for c in options(panel) if role(c) == "check box" and not has(c, CHECKED)]:
        x, y, w, h = extents(control)
        click(x + 5, y + min(h // 2, 8))
        wait_for(lambda: has(control, CHECKED), REACT)
    press_button(window, "Compile Cost of Action")
    press_button(window, "Accept Action")

    def telepathy_card():
        for node in shown_nodes(window):
            if role(node) == "label" and node.name.startswith("Action card") and "Telepathy" in node.description:
                return node
        return None

    card = wait_for(telepathy_card, SETUP)
    if card is None:
        raise RuntimeError("the accepted action has no card")
    bar = wait_for(lambda: scroll_bar_of(card), REACT)
    what = "a card longer than its box: the wheel over it scrolls it"
    if bar is None:
        row(False, what, f"{card.name} shows no scroll bar")
        return
    before = bar.queryValue().currentValue
    x, y, w, h = extents(card)
    xdotool("mousemove", x + w // 3, y + h // 3, "click", "--repeat", 2, "--delay", 50, 5)
    moved = wait_for(lambda: bar.queryValue().currentValue > before, REACT)
    after = bar.queryValue().currentValue
    end = bar.queryValue().maximumValue
    row(bool(moved), what, f"{card.name} scrolled from {before:.0f} to {after:.0f} of {end:.0f}")

    # A click gives the card the focus; then Up scrolls it back a step and Page Down on to its end.
    what = "a card longer than its box, clicked: Up and Page Down scroll it"
    click(x + w // 3, y + h // 3)
    if not wait_for(lambda: has(card, FOCUSED), REACT):
        row(False, what, f"{card.name} did not take the focus")
        return
    keys("Up")
    wait_for(lambda: bar.queryValue().currentValue < after, REACT)
    stepped = bar.queryValue().currentValue
    keys("Next")
    wait_for(lambda: bar.queryValue().currentValue == end, REACT)
    paged = bar.queryValue().currentValue
    row(stepped < after and paged == end, what,
        f"Up took it from {after:.0f} to {stepped:.0f}, Page Down to {paged:.0f} of {end:.0f}")


def file_dialog(app, title, path):
    """Types the path into the file dialog of that title and takes it with Return."""
    dialog = wait_for(lambda: next((w for w in windows(app) if w.name == title), None), SETUP)
    if dialog is None:
        raise RuntimeError(f"no {title!r} dialog came up")
    keys("ctrl+a")
    xdotool("type", "--delay", "12", path)
    keys("Return")
    if not wait_for(lambda: not has(dialog, SHOWING), SETUP):
        raise RuntimeError(f"the {title!r} dialog did not take {path!r}")


def answer_question(app, button):
    # The question box bears the program's title, as the main window does: its button tells it.
    question = wait_for(lambda: next((w for w in windows(app) if find(w, "push button", button)), None), SETUP)
    if question is None:
        raise RuntimeError(f"no question with {button!r} came up")
    click_centre(find(question, "push button", button))


def check_lists_follow_text(app, window):
    """A list opened from a file goes on from the level it shows: Down gives the next level. The wheel
    over a list without the focus leaves it as it is, and turns it once the list has the focus."""
    folder = tempfile.mkdtemp(prefix="chargen-desktop-")
    path = os.path.join(folder, "follow.kchar")
    try:
        choose(window, "View", "Abilities")
        strength = wait_for(lambda: combo(window, "Strength level"), SETUP)
        if strength is None:
            raise RuntimeError("the Abilities view shows no strength list")
        pick(strength, "5")
        choose(window, "File", "Save Character As...")
        file_dialog(app, "Save Character As", path)
        pick(strength, "8")
        choose(window, "File", "Open Character...")
        answer_question(app, "Discard")
        file_dialog(app, "Open Character", path)
        # Open leaves no view open.
        choose(window, "View", "Abilities")
        strength = wait_for(lambda: combo(window, "Strength level"), SETUP)
        shown = wait_for(lambda: strength.name == "5", SETUP)
        what = "Down in a level list after Open goes on from the level it shows"
        if not shown:
            row(False, what, f"after Open the list shows {strength.name!r}, not '5'")
            return
        x, y, w, h = extents(strength)
        click(x + w // 3, y + h // 2)
        wait_for(lambda: has(strength, FOCUSED), REACT)
        keys("Down")
        stepped = wait_for(lambda: strength.name == "6", REACT)
        row(bool(stepped), what, f"\"5\" then Down shows {strength.name!r}")

        durability = wait_for(lambda: combo(window, "Durability level"), SETUP)
        if durability is None:
            raise RuntimeError("the Abilities view shows no durability list")
        before = durability.name
        x, y, w, h = extents(durability)
        xdotool("mousemove", x + w // 3, y + h // 2, "click", "--repeat", 2, "--delay", 50, 5)
        # Nothing is to happen: a wait for a change that should not come, as long as a reaction takes.
        turned = wait_for(lambda: durability.name != before, REACT)
        row(not turned and has(strength, FOCUSED),
            "the wheel over a list without the focus leaves it as it is",
            f"the durability list went from {before!r} to {durability.name!r}")
        click(x + w // 3, y + h // 2)
        wait_for(lambda: has(durability, FOCUSED), REACT)
        xdotool("click", 5)
        turned = wait_for(lambda: durability.name != before, REACT)
        row(bool(turned), "the wheel over the focused list turns it",
            f"the durability list went from {before!r} to {durability.name!r}")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


ROWS = [
    check_menu_mnemonics,
    check_command_mnemonic,
    check_enter_on_button,
    check_undo_typing,
    check_about_window,
    check_about_keys,
    check_option_panels,
    check_card_wheel,
    check_lists_follow_text,
]


def main():
    app = find_app()
    if app is None:
        print("FAIL  the program shows up on the accessibility bus: it did not within 120 s")
        return 1
    window = wait_for(lambda: main_window(app), SETUP)
    active = wait_for(lambda: has(window, ACTIVE), SETUP)
    row(bool(active), "the main window is active once shown",
        "it is active" if active else "it never became active: keys would go nowhere")
    if not active:
        return 1
    started = time.monotonic()
    for check in ROWS:
        try:
            check(app, window)
        except Gone:
            row(False, check.__name__, "the program ended")
            return 1
        except RuntimeError as problem:
            row(False, check.__name__, f"could not go on: {problem}")
            close_menus(window)
    print(f"{len(failures)} failing rows, {time.monotonic() - started:.0f} s")
    return 1 if failures else 0


sys.exit(main())

#!/usr/bin/python3
"""What a screen reader hears of the real program, asked through AT-SPI as
Orca asks: on an Xvfb server and a D-Bus session of the test's own, with the
accessibility bus that session starts on demand.

Usage: tst_screenreader.py GAME_BINARY
Exits 0 when every check passes, 1 when one fails and 77 (skipped) when Xvfb
is not installed.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import warnings

SKIPPED = 77
SESSION_MARK = "MARVOLET_SCREENREADER_SESSION"
GAME_SEED = "20261224"

LEVEL_TITLES = [
    "Super Easy  (3X3)", "Easy   (4X4)", "Medium   (5X5)",
    "Hard  (6X6)", "Very Hard   (7X7)", "Super HUMAN   (8X8)",
    "Genius  (9X9)", "Phenomen  (10X10)", "Impossible  (18X11)",
]
SET, CLEAR = "green X, set", "red O, clear"


class Failure(Exception):
    pass


def wait_for(condition, timeout, what):
    """Polls condition every few milliseconds until it returns something true."""
    from gi.repository import GLib
    deadline = time.monotonic() + timeout
    while True:
        try:
            result = condition()
        except GLib.Error:  # an object asked about went away as windows opened or closed
            result = None
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        # The events the game sends arrive through the main loop.
        while GLib.MainContext.default().iteration(False):
            pass
        time.sleep(0.005)


def check(condition, message):
    if not condition:
        raise Failure(message)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    if shutil.which("Xvfb") is None:
        print("SKIP: Xvfb is not installed (Debian package xvfb)")
        return SKIPPED
    missing = [package for tool, package in (("dbus-run-session", "dbus-daemon"), ("xdotool", "xdotool"))
               if shutil.which(tool) is None]
    if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        missing.append("at-spi2-core")
    try:
        import gi
        gi.require_version("Atspi", "2.0")
    except (ImportError, ValueError):
        missing.append("python3-pyatspi")
    if missing:
        print("FAIL: not installed: Debian packages " + ", ".join(missing))
        return 1
    if os.environ.get(SESSION_MARK) is None:
        # A session bus of our own, which ends with this test.
        environment = dict(os.environ, **{SESSION_MARK: "1"})
        return subprocess.call(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), sys.argv[1]],
                               env=environment)
    with tempfile.TemporaryDirectory(prefix="marvolet-a11y-") as runtime, \
            tempfile.TemporaryDirectory(prefix="marvolet-play-") as work:
        os.chmod(runtime, 0o700)
        os.environ["XDG_RUNTIME_DIR"] = runtime
        return run_in_session(os.path.abspath(sys.argv[1]), work)


def start_xvfb():
    server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    line = server.stdout.readline().decode().strip()
    if not line.isdigit():
        server.kill()
        raise Failure("Xvfb did not start")
    return server, ":" + line


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def run_in_session(binary, work):
    server, display = start_xvfb()
    game = None
    try:
        os.environ["DISPLAY"] = display
        from gi.repository import Atspi
        # The action names, unlike their translations, are what the game
        # gives; libatspi marks the one call that reads them as deprecated.
        warnings.filterwarnings("ignore", message="Atspi.Action.get_action_name is deprecated")
        # A fixed seed, told on failure, so that the boards of a failing run come again.
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           MARVOLET_SEED=GAME_SEED)
        game = subprocess.Popen([binary], cwd=work, env=environment)
        checks = TChecks(Atspi, game, work)
        failures = 0
        for name, step in checks.steps():
            try:
                step()
                print("PASS   : " + name)
            except Failure as failure:
                failures += 1
                print("FAIL!  : %s: %s (the game ran with MARVOLET_SEED=%s)" % (name, failure, GAME_SEED))
                # Later steps build on this one.
                break
        if failures == 0:
            game.send_signal(signal.SIGTERM)
            try:
                status = game.wait(10)
            except subprocess.TimeoutExpired:
                status = None
            if status == 0:
                print("PASS   : ends with status 0 on SIGTERM")
            else:
                failures += 1
                print("FAIL!  : ends with status 0 on SIGTERM: status %s" % status)
        print("Totals: %d failed" % failures)
        return 1 if failures else 0
    finally:
        if game is not None:
            stop(game)
        stop(server)


class TChecks:
    """The steps, in order: each one leaves the game where the next begins."""

    def __init__(self, atspi, game, work):
        self.Atspi = atspi
        self.game = game
        self.work = work
        self.app = None
        self.main = None
        self.cells = {}
        # The names the game announces as changed, as a screen reader hears them.
        self.renamed = []
        self.listener = None

    def steps(self):
        return [
            ("the game shows up on the accessibility bus", self.find_application),
            ("the top bar and the board panel are named, the cells are checked where set",
             self.named_panels),
            ("the counter is a label named by its seconds", self.counter),
            ("the level items are one choice: radio items, the marked one checked", self.level_items),
            ("pressing a cell through its action flips exactly its cross and its checked state",
             self.press_one_cell),
            ("a win renames the board; the name edit of the congratulations dialog is labelled by its question, "
             "its Ok says Alt+O",
             self.name_edit),
            ("the viewer opens on its first level, its nine boxes carry their level titles and read their "
             "rows in seconds, its Clear says Alt+C", self.viewer_boxes),
            ("the about box's heart is named and its panel is a panel", self.about_box),
            ("the field size edits are named by their labels", self.field_size),
        ]

    # Helpers over the tree.

    def children(self, accessible):
        return [accessible.get_child_at_index(i) for i in range(accessible.get_child_count())]

    def descendants(self, accessible, role=None, name=None):
        found = []
        for child in self.children(accessible):
            if child is None:
                continue
            if (role is None or child.get_role() == role) and (name is None or child.get_name() == name):
                found.append(child)
            found.extend(self.descendants(child, role, name))
        return found

    def one(self, accessible, role, name):
        found = self.descendants(accessible, role, name)
        check(len(found) == 1, "%d objects of role %s named %r, not 1" % (len(found), role.value_nick, name))
        return found[0]

    def window(self, name):
        """A top-level window of the game, once it is up."""
        def shown():
            for child in self.children(self.app):
                if child is not None and child.get_name() == name and \
                        child.get_state_set().contains(self.Atspi.StateType.VISIBLE):
                    return child
            return None
        return wait_for(shown, 10, "the window %r" % name)

    def press(self, accessible):
        Action = self.Atspi.Action
        check("Action" in accessible.get_interfaces(), "%r has no actions" % accessible.get_name())
        names = [Action.get_action_name(accessible, i) for i in range(Action.get_n_actions(accessible))]
        check("Press" in names, "%r has no Press action, only %s" % (accessible.get_name(), names))
        Action.do_action(accessible, names.index("Press"))

    def key_binding(self, accessible):
        """The key a screen reader says for the button: the binding of its Press action."""
        Action = self.Atspi.Action
        names = [Action.get_action_name(accessible, i) for i in range(Action.get_n_actions(accessible))]
        check("Press" in names, "%r has no Press action, only %s" % (accessible.get_name(), names))
        return Action.get_key_binding(accessible, names.index("Press"))

    def board(self):
        return {cell: button.get_description() for cell, button in self.cells.items()}

    # The steps.

    def find_application(self):
        Atspi = self.Atspi

        def application():
            desktop = Atspi.get_desktop(0)
            for app in self.children(desktop):
                if app is not None and app.get_process_id() == self.game.pid:
                    return app
            return None
        self.app = wait_for(application, 20, "the game on the accessibility bus")
        # Listened for from the start, so that the game knows of the listener
        # long before the win that it must tell.
        def heard(event):
            if event.source is not None and event.source.get_process_id() == self.game.pid:
                self.renamed.append(event.source.get_name())
        self.listener = Atspi.EventListener.new(heard)
        self.listener.register("object:property-change:accessible-name")
        # Read every answer from the game itself, never from a cache.
        self.app.set_cache_mask(Atspi.Cache.NONE)
        self.main = self.window("Marvolet")

    def named_panels(self):
        Atspi = self.Atspi
        wait_for(lambda: self.descendants(self.main, Atspi.Role.PANEL, "Board"), 5, "the board panel")
        self.one(self.main, Atspi.Role.PANEL, "Top bar")
        board = self.one(self.main, Atspi.Role.PANEL, "Board")
        pattern = re.compile(r"^Column (\d+), row (\d+)$")
        for button in self.descendants(board, Atspi.Role.CHECK_BOX):
            match = pattern.match(button.get_name())
            if match and button.get_state_set().contains(Atspi.StateType.SHOWING):
                self.cells[(int(match.group(1)), int(match.group(2)))] = button
        check(sorted(self.cells) == [(x, y) for x in range(1, 5) for y in range(1, 5)],
              "the board holds the cells %s" % sorted(self.cells))
        for cell, button in self.cells.items():
            checked = button.get_state_set().contains(Atspi.StateType.CHECKED)
            check(checked == (button.get_description() == SET),
                  "cell %s is %s but checked is %s" % (cell, button.get_description(), checked))

    def counter(self):
        Atspi = self.Atspi
        top_bar = self.one(self.main, Atspi.Role.PANEL, "Top bar")
        labels = self.descendants(top_bar, Atspi.Role.LABEL)
        check(len(labels) == 1, "the top bar holds %d labels" % len(labels))
        counter = labels[0]
        check(re.match(r"^\d+ seconds?$", counter.get_name()), "the counter is named %r" % counter.get_name())
        # A new game from the Play button starts the count again, one tick at a time.
        self.press(self.one(top_bar, Atspi.Role.PUSH_BUTTON, "Play"))
        for name in ("1 second", "2 seconds", "3 seconds"):
            wait_for(lambda: counter.get_name() == name, 5, "the counter to say %r" % name)

    def level_items(self):
        Atspi = self.Atspi
        menu = self.one(self.main, Atspi.Role.MENU_ITEM, "Difficulty Level")
        popups = self.descendants(menu, Atspi.Role.POPUP_MENU)
        check(len(popups) == 1, "the Difficulty Level item opens %d menus" % len(popups))
        items = self.children(popups[0])
        names = [item.get_name() for item in items]
        check(names == LEVEL_TITLES + ["Custom"], "the level menu holds %s" % names)
        check(all(item.get_role() == Atspi.Role.RADIO_BUTTON for item in items),
              "the level items have the roles %s" % [item.get_role_name() for item in items])
        check([item.get_index_in_parent() for item in items] == list(range(len(items))),
              "the level items stand at %s" % [item.get_index_in_parent() for item in items])
        check(all(item.get_parent() == popups[0] for item in items), "a level item names another parent")
        checked = [item.get_name() for item in items if item.get_state_set().contains(Atspi.StateType.CHECKED)]
        check(checked == [names[1]], "the checked level items are %s" % checked)

    def press_one_cell(self):
        before = self.board()
        check(set(before.values()) <= {SET, CLEAR}, "the cells say %s" % sorted(set(before.values())))

        def after_move(board, cx, cy):
            return {(x, y): (SET if state == CLEAR else CLEAR) if x == cx or y == cy else state
                    for (x, y), state in board.items()}

        # Any cell whose move leaves the board unsolved: the game stays in play.
        cx, cy = 2, 3
        if set(after_move(before, cx, cy).values()) == {SET}:
            cx = 1
        expected = after_move(before, cx, cy)
        self.press(self.cells[(cx, cy)])
        wait_for(lambda: self.board() == expected, 5, "the cross of cell %d, %d to flip" % (cx, cy))
        checked = {cell for cell, button in self.cells.items()
                   if button.get_state_set().contains(self.Atspi.StateType.CHECKED)}
        check(checked == {cell for cell, state in expected.items() if state == SET},
              "the checked cells %s are not the set ones" % sorted(checked))

    def name_edit(self):
        Atspi = self.Atspi
        # On a board of even sides pressing every cell of a cell's column and
        # row flips that cell alone: each clear cell adds its cross, and a cell
        # pressed twice is not pressed at all.
        board = self.board()
        presses = [(a, b) for a in range(1, 5) for b in range(1, 5)
                   if sum(1 for (x, y), state in board.items() if state == CLEAR and (x == a or y == b)) % 2]
        # The last press opens the modal dialog before the click returns, and
        # a press action would wait for it to close: that one is clicked where
        # the reader says the cell is, as a screen reader's own click does.
        for cell in presses[:-1]:
            self.press(self.cells[cell])
        last = self.cells[presses[-1]].get_extents(Atspi.CoordType.SCREEN)
        subprocess.run(["xdotool", "mousemove", str(last.x + last.width // 2), str(last.y + last.height // 2),
                        "click", "1"], check=True)
        dialog = self.window("Congratulations!!!")
        named = [panel.get_name() for panel in self.descendants(self.main, Atspi.Role.PANEL)]
        check(any(re.match(r"^Board, solved in \d+ seconds?$", name) for name in named),
              "the won board is not renamed: the panels are %s" % named)
        wait_for(lambda: any(re.match(r"^Board, solved in \d+ seconds?$", name) for name in self.renamed), 5,
                 "the win to be announced as the board's new name, not only %s" % self.renamed)
        question = "Please enter your name:"
        edits = [e for role in (Atspi.Role.ENTRY, Atspi.Role.TEXT) for e in self.descendants(dialog, role)]
        check(len(edits) == 1, "the dialog holds %d edits" % len(edits))
        edit = edits[0]
        check(edit.get_name() == question, "the edit is named %r" % edit.get_name())
        labels = [relation.get_target(i) for relation in edit.get_relation_set()
                  if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY
                  for i in range(relation.get_n_targets())]
        check([label.get_name() for label in labels] == [question],
              "the edit is labelled by %s" % [label.get_name() for label in labels])
        check(labels[0].get_role() == Atspi.Role.LABEL, "its label has the role %s" % labels[0].get_role_name())

        # A name typed as a screen reader user's tools type it, then Ok.
        check("EditableText" in edit.get_interfaces(), "the edit cannot be typed into")
        check(Atspi.EditableText.set_text_contents(edit, "Listener"), "the edit takes no text")
        ok = self.one(dialog, Atspi.Role.PUSH_BUTTON, "OK")
        check(self.key_binding(ok) == "Alt+O", "the Ok button's key is %r" % self.key_binding(ok))
        self.press(ok)
        wait_for(lambda: not dialog.get_state_set().contains(Atspi.StateType.VISIBLE), 5,
                 "the congratulations dialog to close")

    def shown_windows(self):
        """The game's windows that are mapped, its menus' popups among them."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.game.pid)],
                               capture_output=True, text=True)
        return len(found.stdout.split())

    def menu_keys(self, *keys):
        """Keys typed into the main window, each but the last opening a menu;
        the next key waits for that menu, or it would reach the window under it.
        A menu item's press action would open a modal window inside the call and
        keep its answer waiting."""
        window = subprocess.run(["xdotool", "search", "--name", "^Marvolet$"], capture_output=True, text=True,
                                check=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
        for place, key in enumerate(keys):
            shown = self.shown_windows()
            subprocess.run(["xdotool", "key", key], check=True)
            if place < len(keys) - 1:
                wait_for(lambda: self.shown_windows() > shown, 5, "the menu that %s opens" % key)

    def viewer_boxes(self):
        Atspi = self.Atspi
        self.menu_keys("alt+g", "h")
        viewer = self.window("Hall Of Fame")
        boxes = [child for child in self.descendants(viewer, Atspi.Role.PANEL) if child.get_name() in LEVEL_TITLES]
        check([box.get_name() for box in boxes] == LEVEL_TITLES,
              "the boxes carry the titles %s" % [box.get_name() for box in boxes])
        wait_for(lambda: boxes[0].get_state_set().contains(Atspi.StateType.FOCUSED), 5,
                 "the first level to take the focus")
        entries = [label.get_name() for label in self.descendants(boxes[1], Atspi.Role.LABEL)]
        check(any(re.match(r"^1\) Listener, \d+ seconds?$", entry) for entry in entries),
              "the Easy box reads %s" % entries)
        clear = self.one(viewer, Atspi.Role.PUSH_BUTTON, "Clear")
        check(self.key_binding(clear) == "Alt+C", "the Clear button's key is %r" % self.key_binding(clear))
        self.press(self.one(viewer, Atspi.Role.PUSH_BUTTON, "OK"))
        wait_for(lambda: not viewer.get_state_set().contains(Atspi.StateType.VISIBLE), 5, "the viewer to close")


    def about_box(self):
        Atspi = self.Atspi
        self.menu_keys("alt+question", "a")
        about = self.window("About...")
        panels = self.descendants(about, Atspi.Role.PANEL)
        check(len(panels) == 1, "the about box holds %d panels" % len(panels))
        check(not self.descendants(about, Atspi.Role.FRAME), "the about box holds a frame")
        self.one(panels[0], Atspi.Role.IMAGE, "heart")
        self.press(self.one(about, Atspi.Role.PUSH_BUTTON, "OK"))
        wait_for(lambda: not about.get_state_set().contains(Atspi.StateType.VISIBLE), 5, "the about box to close")

    def field_size(self):
        Atspi = self.Atspi
        # The custom level, the last of the level menu.
        self.menu_keys("alt+g", "d", "c")
        dialog = self.window("Choose Field Size")
        edits = self.descendants(dialog, Atspi.Role.SPIN_BUTTON)
        check([edit.get_name() for edit in edits] == ["Field Width", "Field Height"],
              "the edits are named %s" % [edit.get_name() for edit in edits])
        self.one(dialog, Atspi.Role.SEPARATOR, None)
        self.press(self.one(dialog, Atspi.Role.PUSH_BUTTON, "OK"))
        wait_for(lambda: not dialog.get_state_set().contains(Atspi.StateType.VISIBLE), 5,
                 "the field size dialog to close")


if __name__ == "__main__":
    sys.exit(main())

"""The real window heard through AT-SPI, as a screen reader hears it.

Starts the scripted game in a private desktop (Xvfb, D-Bus session, AT-SPI bus and registry),
reads its accessible tree with libatspi and plays one game, checking every notification that
arrives and the well's description on the way. Exits 77 (skipped) only when the AT-SPI client
or bus is not installed.

usage: /usr/bin/python3 atspi_test.py PATH/TO/morvek-scripted
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

SKIP = 77
WAIT_SECONDS = 15

try:
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib
except (ImportError, ValueError) as missing:
    print(f"SKIP: no AT-SPI client for /usr/bin/python3 (python3-gi, gir1.2-atspi-2.0): {missing}")
    sys.exit(SKIP)

from desktop import BUS_LAUNCHER, PrivateDesktop
from game import STEPS, ScriptedGame

failures = []


def check(condition, what):
    print(("ok    " if condition else "FAIL  ") + what)
    if not condition:
        failures.append(what)


def pump_until(condition, seconds=WAIT_SECONDS):
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        if condition():
            return True
        time.sleep(0.01)
    return condition()


def find(node, test):
    if test(node):
        return node
    for i in range(node.get_child_count()):
        found = find(node.get_child_at_index(i), test)
        if found:
            return found
    return None


def named(name):
    return lambda node: node.get_name() == name


def relation_targets(node, kind):
    return [relation.get_target(i).get_name() for relation in node.get_relation_set()
            if relation.get_relation_type() == kind for i in range(relation.get_n_targets())]


def check_tree(app):
    panel = find(app, lambda node: node.get_role() == Atspi.Role.FILLER)
    labels = [panel.get_child_at_index(i) for i in range(panel.get_child_count())]
    order = [child.get_name() for child in labels if child.get_role() == Atspi.Role.LABEL]
    check(order[:5] == ["下一个:", "得分:", "行数:", "速度:", "级别:"],
          f"labels in screen order, top to bottom: {order}")
    check(order[5].startswith("说明") and order[6] == "Morvek 开发组 制作", "instructions, then credits")
    names = [child.get_name() for child in labels]
    check(names.index("游戏区") < names.index("下一个:") < names.index("下一个方块"),
          "the well, the preview's label, the preview")

    preview = find(app, named("下一个方块"))
    label = find(app, named("下一个:"))
    check(relation_targets(preview, Atspi.RelationType.LABELLED_BY) == ["下一个:"],
          "the preview is labelled by 下一个:")
    check(relation_targets(label, Atspi.RelationType.LABEL_FOR) == ["下一个方块"],
          "下一个: is the label for the preview")

    bindings = {"开始": ";;F5", "暂停": ";;F8", "退出": ";;F9", "游戏(G)": "G;Alt+G;", "关於(A)": "A;Alt+A;"}
    for name, binding in bindings.items():
        item = find(app, lambda node, n=name: node.get_role() == Atspi.Role.MENU_ITEM and node.get_name() == n)
        got = Atspi.Action.get_key_binding(item, 0) if item else None
        check(got == binding, f"menu item {name}: key binding {got!r}")


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    if not os.access(BUS_LAUNCHER, os.X_OK):
        print(f"SKIP: no AT-SPI bus ({BUS_LAUNCHER}, at-spi2-core)")
        return SKIP
    with PrivateDesktop() as desktop:
        os.environ.update(desktop.env)  # libatspi finds the buses through these
        heard = []

        def on_showing(event):
            if event.detail1 and event.source.get_role() == Atspi.Role.NOTIFICATION:
                heard.append(event.source.get_name())

        listener = Atspi.EventListener.new(on_showing)
        listener.register("object:state-changed:showing")

        game = ScriptedGame(desktop, sys.argv[1])
        screen = Atspi.get_desktop(0)

        def application():
            for i in range(screen.get_child_count()):
                app = screen.get_child_at_index(i)
                if app and app.get_name() == os.path.basename(sys.argv[1]) and app.get_child_count():
                    return app
            return None

        if not pump_until(lambda: application() is not None):
            check(False, "the window reaches the AT-SPI registry")
            return 1
        app = application()
        check_tree(app)
        well = find(app, named("游戏区"))
        check(well.get_description() == "", "before a game the well has nothing to describe")

        # After these steps, by their place in the game.
        descriptions = {
            0: "当前 长条，第4至7列，堆高0行",
            1: "当前 长条，第3至6列，堆高0行",
            5: "当前 田字，第5至6列，堆高0行",
            9: "当前 T形，第4至6列，堆高1行",
            13: "当前 L形，第4至6列，堆高18行",
        }
        expected = []
        for step, (command, spoken) in enumerate(STEPS):
            game.run(command)
            if spoken:
                expected.append(spoken)
                pump_until(lambda: len(heard) >= len(expected))
                check(heard == expected, f"{command}: heard {heard[len(expected) - 1:]!r}")
            description = descriptions.get(step)
            if description:
                check(pump_until(lambda: well.get_description() == description, 5),
                      f"{command}: the well is described as {well.get_description()!r}")
        pump_until(lambda: False, 0.5)  # anything late would still be heard
        check(heard == expected, f"nothing else was heard ({len(heard)} notifications)")
        preview = find(app, named("下一个方块"))
        check(preview.get_description() == "长条", f"the preview says the next piece: {preview.get_description()!r}")
        status = game.quit()
        check(status == 0, f"the game ends cleanly (exit status {status})")
    print("FAILED: " + "; ".join(failures) if failures else "all passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

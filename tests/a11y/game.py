"""One short scripted game for the screen-reader checks, and the window that plays it.

Each step is a command for morvek-scripted and what the screen reader must be told then
(None: nothing). Kinds: 0 长条, 1 T形, 2 L形, 6 田字.
"""

import subprocess

STEPS = [
    ("start 0 0 6 0", "新游戏开始，当前 长条，下一个 田字"),
    ("key Left", None),
    ("key Right", None),
    # The bar fills the bottom row.
    ("next 1 0", None),
    ("gap 20 4 7", None),
    ("land", "消除1行，得分100，行数1。下一个 T形"),
    # The square fills it again, and its hundred points reach ten thousand.
    ("score 9900", None),
    ("next 2 0", None),
    ("gap 20 5 6", None),
    ("land", "消除1行，得分10000，行数2。速度1。下一个 L形"),
    ("key F8", "暂停"),
    ("key F8", "继续"),
    # A full well: the next piece cannot come in.
    ("stack 5", None),
    ("land", "游戏结束，得分10000，行数2"),
]


class ScriptedGame:
    """morvek-scripted in a private desktop, driven one command at a time."""

    def __init__(self, desktop, program):
        env = dict(desktop.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.process = desktop.spawn([program], env=env, stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, text=True)
        if self.process.stdout.readline().strip() != "ready":
            raise RuntimeError("the scripted game did not start")

    def quit(self):
        """Ends the game; its exit status."""
        self.run("quit")
        try:
            return self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            return None

    def run(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        reply = self.process.stdout.readline().strip()
        if reply != "ok":
            raise RuntimeError(f"{command!r}: {reply or 'no answer'}")

"""Opens the game menu, plays one scripted game to Orca (with a Tab to the preview and back)
and prints what Orca said, line by line.

Orca runs in a private desktop with a fresh settings directory and no speech server: its
speech goes nowhere but its debug log, whose "SPEECH OUTPUT" lines are what a user would
have heard. The log is written line by line, so each step can wait for what it should bring.

usage: /usr/bin/python3 orca_check.py PATH/TO/morvek-scripted
"""

import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop import PrivateDesktop
from game import STEPS, ScriptedGame

ORCA = "/usr/bin/orca"
START_SECONDS = 60
STEP_SECONDS = 10
SETTLE_SECONDS = 1.0
KEY_GAP_SECONDS = 0.5
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?= voice=|\{| \{|$)")

# Real keys, as a user opens the menu, and what Orca must say to each.
MENU_KEYS = [
    (["keydown", "alt"], None),
    (["key", "g"], None),
    (["keyup", "alt"], "开始 F5"),
    (["key", "Down"], "退出 F9"),
    (["key", "Escape"], None),
    (["key", "Escape"], None),
]

# After the start: Tab to the preview, read with its label and the next piece, and back to the
# well, read with its description.
TAB_KEYS = [
    (["key", "Tab"], "下一个: 下一个方块 canvas"),
    (["key", "Tab"], "当前 长条，第4至7列，堆高0行"),
]

# Runs Orca with its debug log opened line-buffered; Orca itself opens it fully buffered.
LINE_BUFFERED_ORCA = """
import builtins, runpy, sys
log, plain_open = sys.argv[1], builtins.open
def open(file, mode="r", buffering=-1, *args, **kwargs):
    if file == log and "w" in mode:
        buffering = 1
    return plain_open(file, mode, buffering, *args, **kwargs)
builtins.open = open
sys.argv = sys.argv[2:]
runpy.run_path(sys.argv[0], run_name="__main__")
"""


def spoken(log):
    try:
        with open(log, errors="replace") as text:
            return [m.group(1) for m in map(SPOKEN.search, text) if m]
    except FileNotFoundError:
        return []


def wait_for(condition, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.05)
    return condition()


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    if not shutil.which(ORCA):
        print("a11ycheck: Orca is not installed (scripts/deps a11ycheck)")
        return 1
    with PrivateDesktop() as desktop:
        log = os.path.join(desktop.home, "orca-debug.log")
        settings = os.path.join(desktop.home, "orca")
        os.makedirs(settings)
        # No speech server to find or start: every spoken line still reaches the log.
        env = dict(desktop.env, SPEECHD_CMD=os.path.join(desktop.home, "no-speech-dispatcher"),
                   SPEECHD_ADDRESS="unix_socket:" + os.path.join(desktop.home, "no-speech"),
                   LANG="C.UTF-8")
        desktop.spawn(["/usr/bin/python3", "-c", LINE_BUFFERED_ORCA, log, ORCA, "--user-prefs", settings,
                       "--debug-file", log], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not wait_for(lambda: spoken(log), START_SECONDS):
            print("a11ycheck: Orca did not start")
            return 1

        game = ScriptedGame(desktop, sys.argv[1])
        # Orca greets the window and the focused well before the game begins.
        wait_for(lambda: any("游戏区" in line for line in spoken(log)), STEP_SECONDS)
        missing = []
        def heard(expected):
            if expected and not wait_for(lambda: any(expected in line for line in spoken(log)), STEP_SECONDS):
                missing.append(expected)

        def press(keys):
            for key, expected in keys:
                subprocess.run(["xdotool"] + key, env=desktop.env, check=True)
                time.sleep(KEY_GAP_SECONDS)  # Qt holds each key until Orca has seen it
                heard(expected)
            time.sleep(SETTLE_SECONDS)

        press(MENU_KEYS)  # the menu closes and the well has the focus again
        for step, (command, expected) in enumerate(STEPS):
            game.run(command)
            heard(expected)
            if step == 0:
                press(TAB_KEYS)
        time.sleep(SETTLE_SECONDS)  # what Orca says after the last step
        game.quit()
        lines = spoken(log)
    for line in lines:
        print(line)
    if missing:
        print("a11ycheck: Orca did not say: " + " / ".join(missing))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

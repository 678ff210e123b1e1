"""One run of a program on the private display: start-up, memory, and CPU idle and in a game."""

import os
import subprocess
import tempfile
import time

import procstat
from xwatch import MapWatcher

SETTLE_S = 2.0     # after the map, before memory is read
WINDOW_S = 10.0    # each CPU window
MAP_TIMEOUT_S = 20.0
# A game ticks every 300 ms: ten seconds of one bring dozens of wake-ups, an idle window none.
GAME_WAKEUPS = 10


def environment(display, runtime_dir):
    env = dict(os.environ)
    env.pop("QT_QPA_PLATFORM", None)
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    env.update(DISPLAY=display, XDG_RUNTIME_DIR=runtime_dir)
    return env


def _sleep_until(moment_ns):
    left = (moment_ns - time.monotonic_ns()) / 1e9
    if left > 0:
        time.sleep(left)


def run(program, display, log):
    with tempfile.TemporaryDirectory() as runtime_dir:  # private (0700), as Qt wants it
        env = environment(display, runtime_dir)
        watcher = MapWatcher(display)
        try:
            started = time.monotonic_ns()
            process = subprocess.Popen([program], env=env, stdout=log, stderr=log)
            try:
                mapped, window = watcher.wait_for_map(process.pid, MAP_TIMEOUT_S)
                result = {"startup_ms": (mapped - started) / 1e6}
                _sleep_until(mapped + int(SETTLE_S * 1e9))
                result["rss_kib"], result["hwm_kib"] = procstat.memory_kib(process.pid)

                before = procstat.sample(process.pid)
                time.sleep(WINDOW_S)
                idle_end = procstat.sample(process.pid)
                result["idle"] = procstat.between(before, idle_end)

                # Sent to the window itself; it made itself the active window when it was shown.
                subprocess.run(["xdotool", "key", "--window", str(window), "F5"], env=env, check=True)
                game_start = procstat.sample(process.pid)
                time.sleep(WINDOW_S)
                result["game"] = procstat.between(game_start, procstat.sample(process.pid))
                result["game"]["started"] = result["game"]["wakeups"] >= GAME_WAKEUPS
                return result
            finally:
                process.terminate()
                process.wait()
        finally:
            watcher.close()

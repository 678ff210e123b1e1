"""A private desktop for assistive technology: Xvfb, a D-Bus session bus and the AT-SPI bus.

Everything is started here and ended here by process id, also when the caller fails, and
nothing of the machine's own session or settings is used: HOME and the XDG directories point
into a fresh temporary directory.
"""

import ctypes
import os
import shutil
import signal
import subprocess
import tempfile
import time

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
START_SECONDS = 20
PR_SET_CHILD_SUBREAPER = 36


class PrivateDesktop:
    def __init__(self):
        self.processes = []
        self.home = None
        self.env = None

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    def spawn(self, argv, **kwargs):
        """Starts a process in the private session; it is ended with the session."""
        kwargs.setdefault("env", self.env)
        process = subprocess.Popen(argv, start_new_session=True, **kwargs)
        self.processes.append(process)
        return process

    def _start(self):
        # The buses start helpers of their own (the registry, the accessibility bus); as the
        # subreaper this process gets them back when their parents end, and reaps them.
        ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
        self.home = tempfile.mkdtemp(prefix="morvek-a11y-")
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("DBUS_", "AT_SPI", "XDG_", "QT_", "WAYLAND", "DISPLAY", "GTK_"))}
        runtime = os.path.join(self.home, "runtime")
        for sub in ("config", "data", "cache", "runtime"):
            os.makedirs(os.path.join(self.home, sub), mode=0o700)
        env.update(HOME=self.home, XDG_CONFIG_HOME=os.path.join(self.home, "config"),
                   XDG_DATA_HOME=os.path.join(self.home, "data"),
                   XDG_CACHE_HOME=os.path.join(self.home, "cache"), XDG_RUNTIME_DIR=runtime,
                   NO_AT_BRIDGE="0", GSETTINGS_BACKEND="memory")
        self.env = env

        # Xvfb writes the display number it chose to the pipe once it accepts connections;
        # -noreset: a client that comes and goes (even a stray one) never resets the server.
        read_end, write_end = os.pipe()
        self.spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                    "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        display = _read_line(read_end)
        os.close(read_end)
        if not display:
            raise RuntimeError("Xvfb did not start")
        env["DISPLAY"] = ":" + display

        bus = self.spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        address = _read_line(bus.stdout.fileno())
        if not address:
            raise RuntimeError("the D-Bus session bus did not start")
        env["DBUS_SESSION_BUS_ADDRESS"] = address

        # The launcher starts the accessibility bus; the registry is started on it on demand.
        self.spawn([BUS_LAUNCHER, "--launch-immediately", "--a11y=1"],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + START_SECONDS
        while time.monotonic() < deadline:
            reply = subprocess.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                 "org.a11y.Bus.GetAddress"], env=env, capture_output=True, text=True)
            if reply.returncode == 0:
                return
            time.sleep(0.05)
        raise RuntimeError("the AT-SPI bus did not start")

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    os.killpg(process.pid, signal.SIGKILL)
                    process.wait()
        self.processes = []
        _reap_orphans()
        if self.home:
            shutil.rmtree(self.home, ignore_errors=True)
            self.home = None


def _children():
    """Processes whose parent is this one: what the session left behind."""
    me, found = os.getpid(), []
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    if int(stat.read().rsplit(")", 1)[1].split()[1]) == me:
                        found.append(int(entry))
            except (OSError, IndexError, ValueError):
                pass
    return found


def _reap_orphans():
    for pid in _children():
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return  # none left
        if pid == 0:
            time.sleep(0.05)
    for pid in _children():
        os.kill(pid, signal.SIGKILL)
        os.waitpid(pid, 0)


def _read_line(fd):
    data = b""
    while not data.endswith(b"\n"):
        chunk = os.read(fd, 256)
        if not chunk:
            break
        data += chunk
    return data.decode().strip()

"""The three browser engines the page check drives, each behind the same few calls, so that the
checks are written once: Chromium through chromedriver (selenium, and CDP for what only it
has), Firefox through WebDriver BiDi, which it speaks itself, and WebKitGTK through
WebKitWebDriver on a private Xvfb. Each is started for one page and ended by its own process id.

An engine's calls: js(body, *args) runs a function body (arguments, return) in the page;
press(keys, modifier), key_down(key) and key_up(key) type WebDriver key values; click(id) clicks an
element's middle with the mouse; screenshot(id) is a PNG of an element's box as shown, or of the
whole view; accessible_name(id, expected) is the name the engine gives assistive technology
(expected, where it can only find an element by a name: then whether it finds this one by it);
console() the errors and warnings logged since it opened; requests() the
addresses it asked for, or None where it cannot tell (the page's resource timing is read in
every engine); quit()."""
import base64
import os
import re
import select
import shutil
import signal
import socket
import subprocess
import threading
import time

import bidi
import png_rows

WIDTH, HEIGHT = 900, 800  # the view: room for the window and its open menu and box


class EngineError(Exception):
    pass


def end(process, timeout=10):
    """A process of ours and the process group it leads, by id."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
    try:
        os.killpg(process.pid, signal.SIGKILL)  # what it started and left behind
    except (ProcessLookupError, PermissionError):
        pass


# Where Gecko and WebKit paint an element's box: a box at half a pixel (the window centred in a view
# of odd height) is drawn from the next whole device pixel. In CSS pixels.
PAINTED_BOX = ("const r = document.getElementById(arguments[0]).getBoundingClientRect(), d = devicePixelRatio;"
               " return [r.left, r.top, r.width, r.height].map(v => Math.round(v * d) / d);")


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def wait_for_port(port, process, what, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if process.poll() is not None:
            raise EngineError(f"{what} ended with status {process.returncode} as it started")
        try:
            socket.create_connection(("127.0.0.1", port), timeout=1).close()
            return
        except OSError:
            time.sleep(0.05)
    raise EngineError(f"{what} did not listen on port {port} within {seconds} s")


class Selenium:
    """What chromedriver and WebKitWebDriver do alike: classic WebDriver."""

    def __init__(self):
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.by import By
        self.ActionChains, self.By = ActionChains, By

    @property
    def version(self):
        return self.driver.capabilities.get("browserVersion", "?")

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def press(self, keys, modifier=None):
        actions = self.ActionChains(self.driver)
        if modifier:
            actions.key_down(modifier)
        for key in keys:
            actions.key_down(key).key_up(key)
        if modifier:
            actions.key_up(modifier)
        actions.perform()

    def key_down(self, key):
        self.ActionChains(self.driver).key_down(key).perform()

    def key_up(self, key):
        self.ActionChains(self.driver).key_up(key).perform()

    def click(self, element_id):
        self.driver.find_element(self.By.ID, element_id).click()

    def requests(self):
        return None


class Chromium(Selenium):
    name = "Chromium"

    def __init__(self, url, ratio, hooks, work, phone=None):
        """phone: (width, height) of a touch screen's view to emulate, at the screen's ratio."""
        super().__init__()
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        # On a phone, the screen's own ratio as well as the emulated one: else the emulation lays
        # the page out in CSS pixels and snaps the areas' edges to them, as no phone does.
        for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", f"--force-device-scale-factor={ratio}",
                         "--no-first-run", "--disable-extensions", *([] if phone else [f"--window-size={WIDTH},{HEIGHT}"])):
            options.add_argument(argument)
        if phone:
            options.add_experimental_option("mobileEmulation", {"deviceMetrics": {
                "width": phone[0], "height": phone[1], "pixelRatio": ratio, "touch": True, "mobile": True}})
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": hooks})
        self.driver.get(url)

    def screenshot(self, element_id=None):
        params = {"format": "png"}
        if element_id:
            left, top, width, height = self.js("const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                                               " return [r.left, r.top, r.width, r.height];", element_id)
            params["clip"] = {"x": left, "y": top, "width": width, "height": height, "scale": 1}
        return base64.b64decode(self.driver.execute_cdp_cmd("Page.captureScreenshot", params)["data"])

    def accessible_name(self, element_id, expected):
        root = self.driver.execute_cdp_cmd("DOM.getDocument", {"depth": 0})["root"]["nodeId"]
        node = self.driver.execute_cdp_cmd("DOM.querySelector", {"nodeId": root, "selector": f"#{element_id}"})
        tree = self.driver.execute_cdp_cmd("Accessibility.getPartialAXTree",
                                           {"nodeId": node["nodeId"], "fetchRelatives": False})
        for ax in tree["nodes"]:
            if not ax.get("ignored"):
                return ax.get("name", {}).get("value")
        return None

    def console(self):
        return [f"{e['level']}: {e['message']}" for e in self.driver.get_log("browser")
                if e["level"] in ("WARNING", "SEVERE")]

    def quit(self):
        self.driver.quit()


# A fresh profile kept from going out on its own.
FIREFOX_PREFS = {"app.normandy.enabled": "false",
                 "messaging-system.rsexperimentloader.enabled": "false", "toolkit.telemetry.enabled": "false",
                 "datareporting.policy.dataSubmissionEnabled": "false", "network.connectivity-service.enabled": "false",
                 "browser.safebrowsing.malware.enabled": "false", "browser.safebrowsing.phishing.enabled": "false"}


class Firefox:
    """Firefox ESR headless, its own WebDriver BiDi server on a port it picks, a fresh profile."""
    name = "Firefox"

    def __init__(self, url, ratio, hooks, work, view=(WIDTH, HEIGHT), prefs=None):
        """view: the view's CSS px, wide and high; prefs: more of the profile's settings."""
        self.profile = profile = os.path.join(work, "firefox-profile")
        shutil.rmtree(profile, ignore_errors=True)
        os.makedirs(profile)
        more = prefs
        with open(os.path.join(profile, "user.js"), "w") as prefs:
            prefs.write("".join(f'user_pref("{name}", {value});\n' for name, value in
                                {**FIREFOX_PREFS, **(more or {})}.items()))
            # The screen's ratio as a high-density screen sets it, not as a view emulating one.
            prefs.write(f'user_pref("layout.css.devPixelsPerPx", "{ratio}");\n')
        self.log = open(os.path.join(work, "firefox.log"), "w")
        self.process = subprocess.Popen(
            ["/usr/bin/firefox-esr", "--headless", "--no-remote", "--profile", profile, "--remote-debugging-port=0"],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, start_new_session=True,
            env=dict(os.environ, MOZ_CRASHREPORTER_DISABLE="1"))
        self.session = None
        try:
            host, port = self._listening()
            self.session = bidi.Session(host, port)
            self.version = self.session.capabilities.get("browserVersion", "?")
            # The window Firefox opens with never has the focus, and without it a key on a button
            # does not press it: a tab opened now has it.
            first = self.session.command("browsingContext.getTree", {})["contexts"][0]["context"]
            self.context = self.session.command("browsingContext.create", {"type": "tab"})["context"]
            self.session.command("browsingContext.close", {"context": first})
            self.session.command("browsingContext.activate", {"context": self.context})
            self.session.command("session.subscribe", {"events": ["log.entryAdded", "network.beforeRequestSent"],
                                                       "contexts": [self.context]})
            self.session.command("script.addPreloadScript", {"functionDeclaration": f"() => {{\n{hooks}\n}}"})
            self.session.command("browsingContext.setViewport", {
                "context": self.context, "viewport": {"width": view[0], "height": view[1]}})
            self.session.command("browsingContext.navigate", {"context": self.context, "url": url, "wait": "complete"})
        except BaseException:
            self.quit()
            raise

    def _listening(self, seconds=30):
        """Where the BiDi server listens, as Firefox says when it starts; the rest goes to the log."""
        out = self.process.stdout
        deadline = time.monotonic() + seconds
        seen = b""
        while time.monotonic() < deadline:
            if not select.select([out], [], [], 0.5)[0]:
                continue
            chunk = os.read(out.fileno(), 4096)
            if not chunk:
                break
            seen += chunk
            found = re.search(rb"WebDriver BiDi listening on ws://([\d.]+):(\d+)", seen)
            if found:
                self.log.write(seen.decode(errors="replace"))
                self.drain = threading.Thread(target=self._drain, daemon=True)
                self.drain.start()
                return found.group(1).decode(), int(found.group(2))
        self.log.write(seen.decode(errors="replace"))
        raise EngineError(f"Firefox did not open its BiDi server: {seen.decode(errors='replace')[-400:]!r}")

    def _drain(self):
        for line in self.process.stdout:
            self.log.write(line.decode(errors="replace"))

    def js(self, script, *args):
        result = self.session.command("script.callFunction", {
            "functionDeclaration": f"function() {{\n{script}\n}}", "arguments": [bidi.local_value(a) for a in args],
            "target": {"context": self.context}, "awaitPromise": False})
        if result["type"] == "exception":
            details = result["exceptionDetails"]
            raise EngineError(f"script error: {details.get('text')} in: {script[:200]}")
        return bidi.python_value(result["result"])

    def _keys(self, actions):
        self.session.command("input.performActions", {
            "context": self.context, "actions": [{"type": "key", "id": "keyboard", "actions": actions}]})

    def press(self, keys, modifier=None):
        actions = []
        if modifier:
            actions.append({"type": "keyDown", "value": modifier})
        for key in keys:
            actions += [{"type": "keyDown", "value": key}, {"type": "keyUp", "value": key}]
        if modifier:
            actions.append({"type": "keyUp", "value": modifier})
        self._keys(actions)

    def key_down(self, key):
        self._keys([{"type": "keyDown", "value": key}])

    def key_up(self, key):
        self._keys([{"type": "keyUp", "value": key}])

    def click(self, element_id):
        x, y = self.js("const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                       " return [Math.floor(r.left + r.width / 2), Math.floor(r.top + r.height / 2)];", element_id)
        self.session.command("input.performActions", {"context": self.context, "actions": [{
            "type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
            "actions": [{"type": "pointerMove", "x": x, "y": y, "origin": "viewport"},
                        {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]}]})

    def screenshot(self, element_id=None):
        params = {"context": self.context}
        if element_id:
            left, top, width, height = self.js(PAINTED_BOX, element_id)
            params["clip"] = {"type": "box", "x": left, "y": top, "width": width, "height": height}
        return base64.b64decode(self.session.command("browsingContext.captureScreenshot", params)["data"])

    def accessible_name(self, element_id, expected):
        """BiDi reads no name, but finds the elements that have one (its runs of white space as one):
        expected if this element is among them, else what was found."""
        found = self.session.command("browsingContext.locateNodes", {
            "context": self.context, "locator": {"type": "accessibility", "value": {"name": expected}}})["nodes"]
        ids = [node.get("value", {}).get("attributes", {}).get("id") for node in found]
        return expected if element_id in ids else f"not {expected!r}: that name has {ids}"

    def console(self):
        logged = [f"{e['level']}: {e['text']}" for e in self.session.take_events("log.entryAdded")
                  if e["level"] in ("warn", "error")]
        # A promise rejected with no handler is not logged to BiDi: the page's own record has it.
        return logged + [m for m in self.js("return consoleHeard.splice(0);") if m not in logged]

    def requests(self):
        return [e["request"]["url"] for e in self.session.take_events("network.beforeRequestSent")]

    def quit(self):
        if self.session:
            self.session.close()
        end(self.process)
        if getattr(self, "drain", None):
            self.drain.join(timeout=10)  # to the end of what Firefox said
        self.log.close()
        shutil.rmtree(self.profile, ignore_errors=True)  # tens of megabytes, made afresh each time


class WebKit(Selenium):
    """WebKitGTK's MiniBrowser, run by WebKitWebDriver on an Xvfb of its own. Classic WebDriver
    runs no script before the page's, so the check's hooks go in as the first script of a copy
    of the page beside the check's screenshots; the copy is the page's bytes otherwise."""
    name = "WebKitGTK"

    def __init__(self, url, ratio, hooks, work, view=(WIDTH, HEIGHT)):
        """view: the view's CSS px, wide and high (the window sized until the view is)."""
        super().__init__()
        from selenium import webdriver
        self.xvfb = self.driver_process = self.driver = self.log = None
        try:
            self.display = self._xvfb(ratio, work)
            port = free_port()
            # GTK's own scale is the device pixel ratio; no accessibility bus is there to look for,
            # and no GPU.
            env = dict(os.environ, DISPLAY=self.display, GDK_SCALE=str(ratio), NO_AT_BRIDGE="1",
                       LIBGL_ALWAYS_SOFTWARE="1")
            env.pop("WAYLAND_DISPLAY", None)
            self.log = open(os.path.join(work, "webkit.log"), "w")
            self.driver_process = subprocess.Popen(["/usr/bin/WebKitWebDriver", f"--port={port}"], env=env,
                                                   stdout=self.log, stderr=subprocess.STDOUT, start_new_session=True)
            wait_for_port(port, self.driver_process, "WebKitWebDriver")
            options = webdriver.WebKitGTKOptions()
            options.add_argument("--automation")
            # A browser that cannot start (its display gone) leaves the driver without an answer:
            # ended after a while, it gives one.
            watchdog = threading.Timer(60, end, [self.driver_process])
            watchdog.start()
            try:
                self.driver = webdriver.Remote(command_executor=f"http://127.0.0.1:{port}", options=options)
            except Exception as error:
                self.log.flush()
                said = open(self.log.name, errors="replace").read()[-600:]
                state = "running" if self.xvfb.poll() is None else f"ended with status {self.xvfb.returncode}"
                raise EngineError(f"WebKit did not start ({error.__class__.__name__}); Xvfb {self.display}"
                                  f" {state}; WebKitWebDriver said: {said!r}") from None
            finally:
                watchdog.cancel()
            # No limit on a script's time: WebKit would keep it with a setTimeout of the page's,
            # which the check's clock holds, and which the check would take for the page's own.
            self.driver.execute("setTimeouts", {"script": None})
            self.driver.set_window_size(*view)
            page = self._hooked(url, hooks, work)
            self.driver.get(page)
            inner = self.js("return [innerWidth, innerHeight];")
            if inner != list(view):
                self.driver.set_window_size(2 * view[0] - inner[0], 2 * view[1] - inner[1])
                inner = self.js("return [innerWidth, innerHeight];")
            if inner != list(view):
                # A view narrower than the browser's window can be (a phone's): the page in a
                # frame of that size at the view's top left corner, where the driver then works.
                framed = os.path.join(work, "framed.html")
                with open(framed, "w", encoding="utf-8") as out:
                    out.write(f'<!DOCTYPE html><body style="margin:0"><iframe src="{page}" style="display:block;border:0;'
                              f'width:{view[0]}px;height:{view[1]}px"></iframe>')
                self.driver.get("file://" + os.path.abspath(framed))
                self.driver.switch_to.frame(0)
        except BaseException:
            self.quit()
            raise

    def _xvfb(self, ratio, work):
        read, write = os.pipe()
        with open(os.path.join(work, "xvfb.log"), "a") as log:  # each start's, for a retry
            self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0",
                                          f"{(WIDTH + 200) * ratio}x{(HEIGHT + 200) * ratio}x24", "-nolisten", "tcp",
                                          "-noreset"], pass_fds=[write], stdout=log, stderr=subprocess.STDOUT,
                                         start_new_session=True)
        os.close(write)
        # Up to its newline: Xvfb writes the number and the newline apart, and ends if it cannot
        # write the second.
        said = b""
        deadline = time.monotonic() + 30
        while not said.endswith(b"\n") and time.monotonic() < deadline:
            if select.select([read], [], [], 0.5)[0]:
                chunk = os.read(read, 16)
                if not chunk:
                    break
                said += chunk
        os.close(read)
        if not said.endswith(b"\n"):
            raise EngineError(f"Xvfb did not start (it said {said!r})")
        return ":" + said.decode().strip()

    @staticmethod
    def _hooked(url, hooks, work):
        path, _, fragment = url[len("file://"):].partition("#")
        page = open(path, encoding="utf-8").read()
        at = page.index("<script>")
        copy = os.path.join(work, "hooked-" + os.path.basename(path))
        with open(copy, "w", encoding="utf-8") as out:
            out.write(page[:at] + "<script>\n" + hooks.replace("</script", "<\\/script") + "\n</script>" + page[at:])
        return "file://" + os.path.abspath(copy) + ("#" + fragment if fragment else "")

    def screenshot(self, element_id=None):
        # After two frames: WebKit shows what the page last drew, and a screenshot at once can
        # be of the frame before.
        self.driver.execute_async_script("requestAnimationFrame(() => requestAnimationFrame(arguments[0]));")
        shot = self.driver.get_screenshot_as_png()
        if not element_id:
            return shot
        # Cut from the view's: WebKit's own of an element is taken from elsewhere, rows off.
        ratio = self.js("return devicePixelRatio;")
        left, top, width, height = (round(v * ratio) for v in self.js(PAINTED_BOX, element_id))
        rows = png_rows.read(shot)[2]
        return png_rows.write(width, [row[left * 3:(left + width) * 3] for row in rows[top:top + height]])

    def accessible_name(self, element_id, expected):
        return self.driver.find_element(self.By.ID, element_id).accessible_name

    def console(self):
        return self.js("return consoleHeard.splice(0);")

    def quit(self):
        if self.driver:
            try:
                self.driver.quit()
            except Exception:  # the browser is ended below in any case
                pass
        for process in (self.driver_process, self.xvfb):
            if process:
                end(process)
        if self.log:
            self.log.close()


ENGINES = {"chromium": Chromium, "firefox": Firefox, "webkit": WebKit}
# The hooks each engine needs besides the check's own: what WebKit's console, and Firefox's, do
# not tell a driver is read from the page.
EXTRA_HOOKS = {"firefox": ["console-recorder.js"], "webkit": ["console-recorder.js"]}

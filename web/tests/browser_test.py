"""The browser build in headless Chromium, against the page served on 127.0.0.1.

Run by web/tests/run.sh (make web-test), which starts the server; with Debian's python3:

    /usr/bin/python3 web/tests/browser_test.py URL NATIVE_SIM REPO_ROOT [SCREENSHOT_DIR]

URL serves hollowmere.html and, under app/, the repository's tests/app/ input scripts.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from selenium import webdriver
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.chrome.service import Service as ChromeService
from selenium.webdriver.common.keys import Keys

URL, NATIVE_SIM, ROOT = sys.argv[1:4]
SHOTS = sys.argv[4] if len(sys.argv) > 4 else ""
del sys.argv[1:]

GAME_W, GAME_H = 640, 480
# The whole boss fight of tests/app/boss_fight.input ends on the logo screen near frame 27130.
BOSS_FRAMES = 27600


def chromium_path():
    for name in (os.environ.get("CHROMIUM", ""), "chromium", "chromium-browser"):
        found = name and shutil.which(name)
        if found:
            return found
    raise unittest.SkipTest("no chromium on PATH (set CHROMIUM)")


def start_browser(phone=False, gesture_for_sound=False, before_page=""):
    """Headless Chromium; with `gesture_for_sound` it lets a page's audio start only after a
    key, click or touch, as browsers do for their users. `before_page` is a script every page
    runs before its own scripts."""
    options = webdriver.ChromeOptions()
    options.binary_location = chromium_path()
    for flag in ("--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--window-size=1280,800", "--enable-unsafe-swiftshader"):
        options.add_argument(flag)
    policy = ("document-user-activation-required" if gesture_for_sound
              else "no-user-gesture-required")
    options.add_argument("--autoplay-policy=" + policy)
    # Chromium refuses to start as root with its sandbox; users are not root.
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.add_argument("--user-data-dir=" + tempfile.mkdtemp(prefix="hm-chromium-"))
    if phone:
        options.add_experimental_option("mobileEmulation", {
            "deviceMetrics": {"width": 390, "height": 844, "pixelRatio": 3.0, "touch": True},
            "userAgent": "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 "
                         "(KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36"})
    service = ChromeService(executable_path=shutil.which("chromedriver"))
    driver = webdriver.Chrome(options=options, service=service)
    driver.set_script_timeout(30)
    if before_page:
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": before_page})
    return driver


# A standard-mapping gamepad the test holds (headless Chromium has none): the page's
# navigator.getGamepads() shows it once window.testPad.connect() plugs it in, as a browser shows
# a pad it has just found, with a gamepadconnected event. Every change bumps its timestamp, as
# a browser's pad does when it reports new state.
FAKE_GAMEPAD = """
(() => {
  const pad = {
    id: 'Hollowmere test pad (STANDARD GAMEPAD Vendor: 0000 Product: 0000)',
    index: 0, connected: false, mapping: 'standard', timestamp: 1,
    axes: [0, 0, 0, 0],
    buttons: Array.from({length: 17}, () => ({pressed: false, touched: false, value: 0})),
  };
  const changed = () => { pad.timestamp += 1; };
  Object.defineProperty(Navigator.prototype, 'getGamepads', {
    configurable: true, writable: true,
    value: () => [pad.connected ? pad : null, null, null, null],
  });
  window.testPad = {
    connect() {
      pad.connected = true;
      changed();
      const event = new Event('gamepadconnected');
      event.gamepad = pad;
      window.dispatchEvent(event);
    },
    button(index, down) {
      pad.buttons[index] = {pressed: down, touched: down, value: down ? 1 : 0};
      changed();
    },
    axis(index, value) { pad.axes[index] = value; changed(); },
  };
})();
"""

# Every Web Audio context the page makes, in window.testAudio, to read its state.
WATCH_AUDIO = """
(() => {
  window.testAudio = [];
  for (const name of ['AudioContext', 'webkitAudioContext']) {
    const Real = window[name];
    if (!Real) continue;
    window[name] = class extends Real {
      constructor(...args) { super(...args); window.testAudio.push(this); }
    };
  }
})();
"""

# A browser without Web Audio.
NO_WEB_AUDIO = "delete window.AudioContext; delete window.webkitAudioContext;"


def wait_for(what, test, timeout=60):
    end = time.time() + timeout
    while time.time() < end:
        value = test()
        if value:
            return value
        time.sleep(0.1)
    raise AssertionError("timed out waiting for " + what)


# Run in the page before a pixel check: withPixels(png, use) decodes a canvas screenshot and
# calls use(rgba, width, height); near() says whether the pixel at byte i is within `tol` of
# `color` (the sum of the three channels' differences).
WITH_PIXELS = """
    const withPixels = (png, use) => {
      const img = new Image();
      img.onload = () => {
        const c = document.createElement('canvas');
        c.width = img.width; c.height = img.height;
        const g = c.getContext('2d');
        g.drawImage(img, 0, 0);
        use(g.getImageData(0, 0, c.width, c.height).data, c.width, c.height);
      };
      img.src = 'data:image/png;base64,' + png;
    };
    const near = (d, i, color, tol) => Math.abs(d[i] - color[0]) +
        Math.abs(d[i + 1] - color[1]) + Math.abs(d[i + 2] - color[2]) <= tol;
"""


class Page:
    """One browser tab on the game's page."""

    def __init__(self, driver, query=""):
        self.driver = driver
        self.open(query)

    def open(self, query):
        self.driver.get(URL + "hollowmere.html" + query)
        wait_for("the game to start", lambda: self.log_has("Game Version:"))

    def log(self):
        return self.driver.execute_script("return window.hollowmereLog || []")

    def log_has(self, text):
        return any(text in line for line in self.log())

    def wait_log(self, text, timeout=60):
        wait_for(repr(text) + " in the debug lines", lambda: self.log_has(text), timeout)

    def canvas(self):
        return self.driver.find_element("id", "canvas")

    def rect(self):
        return self.driver.execute_script(
            "const r = document.getElementById('canvas').getBoundingClientRect();"
            "return [r.left, r.top, r.width, r.height];")

    def gui_to_page(self, gx, gy):
        """A point of the game's 640 x 480 screen in page (CSS) pixels: the picture is
        letterboxed at its own aspect in the middle of the canvas."""
        left, top, width, height = self.rect()
        scale = min(width / GAME_W, height / GAME_H)
        return (left + (width - GAME_W * scale) / 2 + gx * scale,
                top + (height - GAME_H * scale) / 2 + gy * scale)

    def hold_key(self, key, seconds=0.12):
        # Held for several frames: a press shorter than a frame is not seen, by design.
        ActionChains(self.driver).key_down(key).pause(seconds).key_up(key).perform()

    def touch(self, kind, points):
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
            "type": kind, "touchPoints": [{"x": x, "y": y} for x, y in points]})

    def tap(self, gx, gy, seconds=0.15):
        x, y = self.gui_to_page(gx, gy)
        self.touch("touchStart", [(x, y)])
        time.sleep(seconds)
        self.touch("touchEnd", [])
        time.sleep(0.1)

    def drag(self, from_gui, to_gui, steps=10):
        x0, y0 = self.gui_to_page(*from_gui)
        x1, y1 = self.gui_to_page(*to_gui)
        self.touch("touchStart", [(x0, y0)])
        time.sleep(0.1)
        for i in range(1, steps + 1):
            self.touch("touchMove", [(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps)])
            time.sleep(0.03)
        time.sleep(0.1)
        self.touch("touchEnd", [])
        time.sleep(0.1)

    def wait_stored(self, path):
        """Until `path` exists and every write to the browser's storage asked for so far is
        done (a write asks for one at once, in the frame that wrote it)."""
        wait_for(path + " in the browser's storage", lambda: self.driver.execute_script(
            "const s = window.hollowmereStorage;"
            "return s.synced > 0 && !s.busy && !s.again && FS.analyzePath(arguments[0]).exists",
            path))

    def read_file(self, path):
        return self.driver.execute_script(
            "try { return FS.readFile(arguments[0], {encoding: 'utf8'}); }"
            " catch (e) { return null; }", path)

    def screenshot(self, name):
        if SHOTS:
            self.driver.save_screenshot(os.path.join(SHOTS, name))

    def count_pixels(self, color, box=None, tolerance=40):
        """Pixels of the shown canvas near `color`, within `box` of the game's screen."""
        return self.driver.execute_async_script(WITH_PIXELS + """
            const [png, color, box, tol, gw, gh, done] = arguments;
            withPixels(png, (d, w, h) => {
              const s = Math.min(w / gw, h / gh);
              const ox = (w - gw * s) / 2, oy = (h - gh * s) / 2;
              const [x0, y0, x1, y1] = box || [0, 0, gw, gh];
              let n = 0;
              for (let y = Math.floor(oy + y0 * s); y < oy + y1 * s; ++y)
                for (let x = Math.floor(ox + x0 * s); x < ox + x1 * s; ++x)
                  if (near(d, (y * w + x) * 4, color, tol)) ++n;
              done(n);
            });""", self.canvas().screenshot_as_base64, color, box, tolerance, GAME_W, GAME_H)

    def pixel_box(self, color, tolerance=40, top=0):
        """The box [x0, y0, x1, y1] of the shown canvas's pixels near `color`, below row `top`
        of the game's screen, in canvas pixels, and the canvas's size; None when there is no
        such pixel."""
        return self.driver.execute_async_script(WITH_PIXELS + """
            const [png, color, tol, top, gw, gh, done] = arguments;
            withPixels(png, (d, w, h) => {
              let x0 = w, y0 = h, x1 = -1, y1 = -1;
              const s = Math.min(w / gw, h / gh);
              for (let y = Math.floor((h - gh * s) / 2 + top * s); y < h; ++y)
                for (let x = 0; x < w; ++x) {
                  if (!near(d, (y * w + x) * 4, color, tol)) continue;
                  x0 = Math.min(x0, x); y0 = Math.min(y0, y);
                  x1 = Math.max(x1, x); y1 = Math.max(y1, y);
                }
              done(x1 < 0 ? null : [[x0, y0, x1, y1], [w, h]]);
            });""", self.canvas().screenshot_as_base64, color, tolerance, top, GAME_W, GAME_H)

    def heart_x(self):
        """The left edge of the red heart among the battle's buttons (the frame's bottom
        fifth), in the game's pixels; None when it is not there."""
        found = self.pixel_box(RED, top=GAME_H * 4 // 5)
        if not found:
            return None
        (x0, _, _, _), (w, h) = found
        s = min(w / GAME_W, h / GAME_H)
        return (x0 - (w - GAME_W * s) / 2) / s

    def wait_heart(self, button, low, high):
        def there():
            x = self.heart_x()
            return x is not None and low <= x <= high
        wait_for("the heart on " + button, there, 20)

    def hold_pad(self, change, release, seconds=0.15):
        """Runs the pad change `change` (JavaScript on window.testPad), holds it for several
        frames, then runs `release`."""
        self.driver.execute_script("testPad." + change)
        time.sleep(seconds)
        self.driver.execute_script("testPad." + release)
        time.sleep(0.1)

    def audio_states(self):
        return self.driver.execute_script("return window.testAudio.map((c) => c.state)")

    def assert_letterboxed(self, test):
        """The battle's buttons stand where a picture scaled at its own aspect and centred puts
        them: their row's top at 415 of the frame and MERCY's right edge at 610, within 1 % of
        the canvas (2 px at least). A picture stretched to the page's shape misses both."""
        found = self.pixel_box(ORANGE)
        test.assertIsNotNone(found, "no battle buttons on the canvas")
        (x0, y0, x1, y1), (w, h) = found
        s = min(w / GAME_W, h / GAME_H)
        ox, oy = (w - GAME_W * s) / 2, (h - GAME_H * s) / 2
        tx, ty = max(2, w / 100), max(2, h / 100)
        test.assertLess(abs(x1 - (ox + 610 * s)), tx, f"buttons' right edge {x1} in {w}x{h}")
        test.assertLess(abs(y0 - (oy + 415 * s)), ty, f"buttons' top {y0} in {w}x{h}")


ORANGE = (255, 160, 64)  # the battle's buttons, unselected
RED = (255, 0, 0)  # the heart


class DesktopTest(unittest.TestCase):
    def setUp(self):
        self.driver = start_browser()

    def tearDown(self):
        self.driver.quit()

    def test_logo_then_z_starts_the_battle(self):
        page = Page(self.driver)
        page.wait_log("Game Version:")
        time.sleep(1.5)
        self.assertFalse(page.log_has("Battle initialized"))
        # The logo screen draws its picture; the battle's orange buttons are not there yet.
        self.assertEqual(page.count_pixels(ORANGE, (0, 420, 640, 480)), 0)
        page.screenshot("web_desktop_logo.png")
        # Keys go to the game, not to the page: the arrows do not scroll it.
        page.hold_key(Keys.ARROW_DOWN)
        self.assertEqual(self.driver.execute_script("return window.scrollY"), 0)
        page.hold_key("z")
        page.wait_log("Battle initialized. Encounter ID 0.")
        wait_for("the battle's buttons on the canvas",
                 lambda: page.count_pixels(ORANGE, (0, 420, 640, 480)) > 500, 20)
        page.assert_letterboxed(self)
        page.screenshot("web_desktop_battle.png")

    def test_new_game_saved_at_the_save_point_survives_a_reload(self):
        # A new game named on the grid, walked to the save point and saved (the same script as
        # the simulator's field playthrough, played into the page's canvas through SDL).
        page = Page(self.driver, "?room=room_menu&input=app/field_playthrough.input")
        page.wait_log('Flag type 3 saved to', timeout=120)
        page.wait_stored("/save/hollowmere_engine./flag/0/info")
        saved = page.read_file("/save/hollowmere_engine./flag/0/static")
        self.assertIn("LIRA", saved or "")
        page.open("?room=room_menu")
        # The title menu reads the save summary back from the storage and offers Continue.
        page.wait_log('Flag loaded from "')
        self.assertEqual(page.read_file("/save/hollowmere_engine./flag/0/static"), saved)
        time.sleep(1)
        page.screenshot("web_title_continue.png")

    def test_same_input_gives_the_same_game_as_the_desktop(self):
        # The whole boss fight in the browser build, headless and without drawing.
        query = ("?frames=%d&input=app/boss_fight.input&god=1&dump=1&no-draw=1" % BOSS_FRAMES)
        self.driver.set_script_timeout(600)
        self.driver.get(URL + "hollowmere.html" + query)
        code = wait_for("the browser's run to end", lambda: self.driver.execute_script(
            "return typeof Module !== 'undefined' && Module.simExitCode !== undefined"
            " ? String(Module.simExitCode) : null"), timeout=600)
        self.assertEqual(code, "0")
        browser = json.loads("\n".join(self.driver.execute_script(
            "return window.hollowmereOutput")))
        with tempfile.TemporaryDirectory() as work:
            native = subprocess.run(
                [NATIVE_SIM, "--frames", str(BOSS_FRAMES), "--input",
                 os.path.join(ROOT, "tests/app/boss_fight.input"), "--god", "--dump",
                 "--no-draw", "--data", ROOT],
                cwd=work, check=True, capture_output=True, text=True).stdout
        native = json.loads(native)
        # Where each program found its data is no part of the game: the page's is packed at
        # /data, the desktop's is the repository.
        self.assertEqual(browser["data"].pop("folder"), "/data")
        self.assertEqual(native["data"].pop("folder"), ROOT)
        self.maxDiff = None
        self.assertEqual(browser, native)
        self.assertEqual(browser["room"]["name"], "room_logo")
        self.assertIn("boss_story", browser)


class GamepadTest(unittest.TestCase):
    """A pad plugged in while the page runs, read through the browser's gamepad support."""

    def setUp(self):
        self.driver = start_browser(before_page=FAKE_GAMEPAD)

    def tearDown(self):
        self.driver.quit()

    def test_pad_a_starts_the_battle_and_its_stick_moves_the_heart(self):
        # The practice battle opens on the player's turn, the heart on FIGHT.
        page = Page(self.driver, "?practice=1")
        time.sleep(0.5)
        self.driver.execute_script("testPad.connect()")
        page.wait_log("Gamepad 0 connected.")
        page.hold_pad("button(0, true)", "button(0, false)")  # A, the bottom face button
        page.wait_log("Battle initialized.")
        page.wait_heart("FIGHT", 20, 80)
        page.hold_pad("axis(0, 1)", "axis(0, 0)")  # the left stick, right
        page.wait_heart("ACT", 180, 240)


class SoundTest(unittest.TestCase):
    """Browsers let a page's sound start only at a key, click or touch of its player."""

    driver = None

    def tearDown(self):
        if self.driver:
            self.driver.quit()

    def sound_starts_at(self, gesture, phone=False):
        self.driver = start_browser(phone=phone, gesture_for_sound=True, before_page=WATCH_AUDIO)
        page = Page(self.driver)
        wait_for("the game's audio context", lambda: page.audio_states(), 20)
        time.sleep(0.5)
        self.assertEqual(page.audio_states(), ["suspended"])
        gesture(page)
        wait_for("the audio context to run", lambda: page.audio_states() == ["running"], 10)
        self.assertFalse(page.log_has("audio runs silent"))

    def test_sound_starts_at_the_first_key(self):
        self.sound_starts_at(lambda page: page.hold_key("x"))

    def test_sound_starts_at_the_first_touch(self):
        self.sound_starts_at(lambda page: page.tap(320, 100), phone=True)

    def test_without_web_audio_the_game_runs_silent_with_one_line(self):
        self.driver = start_browser(before_page=NO_WEB_AUDIO)
        page = Page(self.driver)
        page.hold_key("z")
        page.wait_log("Battle initialized. Encounter ID 0.")
        time.sleep(1)
        silent = [line for line in page.log() if "audio runs silent" in line]
        self.assertEqual(len(silent), 1, silent)
        self.assertEqual(self.driver.find_element("id", "status").text, "")


class PhoneTest(unittest.TestCase):
    """Chromium's mobile emulation: 390 x 844 CSS pixels with a touch screen."""

    def setUp(self):
        self.driver = start_browser(phone=True)

    def tearDown(self):
        self.driver.quit()

    def test_tap_on_the_drawn_z_control_starts_the_battle(self):
        page = Page(self.driver)
        page.wait_log("Game Version:")
        time.sleep(1)
        page.screenshot("web_phone_logo.png")
        # The Z control: (510, 340), 27 x 29 at scale 3.
        page.tap(510 + 40, 340 + 43)
        page.wait_log("Battle initialized. Encounter ID 0.")
        time.sleep(2)
        page.assert_letterboxed(self)
        page.screenshot("web_phone_battle.png")

    def test_layout_editor_drag_survives_a_reload(self):
        page = Page(self.driver)
        page.wait_log("Game Version:")
        time.sleep(0.5)
        settings = (5 + 28, 5 + 37)  # the settings button, 19 x 25 at scale 3
        page.tap(*settings)
        time.sleep(0.3)
        # Drag Z by its handle to the left; the control's corner follows the finger.
        page.drag((510 + 40, 340 + 43), (300, 300))
        page.tap(*settings)
        time.sleep(0.3)
        page.tap(*settings)  # the third press saves touchconfig.ini and closes the editor
        page.wait_stored("/save/touchconfig.ini")
        layout = page.read_file("/save/touchconfig.ini")
        self.assertIsNotNone(layout)
        zx = float(next(l for l in layout.splitlines() if l.startswith("zx")).split("=")[1])
        self.assertLess(zx, 400)
        page.open("")
        page.wait_log("Game Version:")
        self.assertEqual(page.read_file("/save/touchconfig.ini"), layout)
        time.sleep(1)
        page.screenshot("web_phone_layout.png")


if __name__ == "__main__":
    result = unittest.main(exit=False, verbosity=2).result
    failed = len(result.failures) + len(result.errors)
    print("%d passed, %d failed" % (result.testsRun - failed - len(result.skipped), failed))
    sys.exit(1 if failed or result.testsRun == 0 else 0)

#!/usr/bin/python3
"""The list service's web page in a real headless Chromium, driven over the DevTools
protocol on a pipe (no extra modules): k3central merges a few uploads and publishes
pub/index.html; the page must load without console errors or exceptions, show a
player's result in the right table at the right rank in Dutch and, behind its switch,
in English, show a name made of HTML as text, mark the result verified by its replay
(and only that one) with a link that downloads the replay, fit a phone's width, and be
kept as screenshots at 390 x 844 and 1280 x 800 in --shots. The merge with the replay
is --replay-merge (a merge that takes replays at their word); the others are
`k3central merge`.

Exit 0 passed, 1 failed, 77 skipped (only when Chromium cannot start at all).
"""
import argparse
import base64
import json
import os
import select
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
SCRIPT_NAME = "<SCRIPT>ALERT(1)</SCRIPT>"  # upper case, as the launcher sends names
CONTINUE_MIDDEL = 4
CLEAR_MOEILIJK_LIMIT = 20


def fail(message):
    print("FAILED: " + message)
    sys.exit(1)


class Browser:
    """Chromium with --remote-debugging-pipe: commands on fd 3, answers on fd 4, each a
    JSON text ended by a NUL byte."""

    def __init__(self, work, timeout):
        self.deadline = time.time() + timeout
        to_chrome_r, self.to_chrome = os.pipe()
        self.from_chrome, from_chrome_w = os.pipe()
        binary = shutil.which("chromium") or shutil.which("chromium-browser")
        if binary is None:
            raise OSError("no chromium on the PATH (scripts/deps.sh installs it)")
        args = [binary, "--headless=new", "--remote-debugging-pipe", "--disable-gpu",
                "--no-first-run", "--no-default-browser-check", "--disable-extensions",
                "--disable-background-networking", "--disable-sync", "--hide-scrollbars",
                "--user-data-dir=" + os.path.join(work, "profile"), "about:blank"]
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")  # Chromium refuses its sandbox as root

        def plumb():
            os.dup2(to_chrome_r, 3)
            os.dup2(from_chrome_w, 4)

        self.log = open(os.path.join(work, "chromium.log"), "w")
        self.process = subprocess.Popen(args, pass_fds=(3, 4), preexec_fn=plumb,
                                        stdout=self.log, stderr=subprocess.STDOUT)
        os.close(to_chrome_r)
        os.close(from_chrome_w)
        self.buffer = b""
        self.next_id = 0
        self.events = []
        self.session = None

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()
        self.log.close()

    def _read_message(self):
        while b"\0" not in self.buffer:
            left = self.deadline - time.time()
            if left <= 0:
                raise TimeoutError("Chromium did not answer in time")
            ready, _, _ = select.select([self.from_chrome], [], [], left)
            if not ready:
                continue
            chunk = os.read(self.from_chrome, 1 << 16)
            if not chunk:
                raise EOFError("Chromium ended (exit %s)" % self.process.poll())
            self.buffer += chunk
        text, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(text)

    def send(self, method, params=None, session=True):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session and self.session:
            message["sessionId"] = self.session
        os.write(self.to_chrome, json.dumps(message).encode() + b"\0")
        while True:
            answer = self._read_message()
            if answer.get("id") == self.next_id:
                if "error" in answer:
                    fail("%s: %s" % (method, answer["error"]))
                return answer.get("result", {})
            self.events.append(answer)

    def wait_event(self, method):
        while True:
            for i, event in enumerate(self.events):
                if event.get("method") == method:
                    return self.events.pop(i)
            self.events.append(self._read_message())

    def open_page(self):
        target = self.send("Target.createTarget", {"url": "about:blank"}, session=False)
        attached = self.send("Target.attachToTarget", {"targetId": target["targetId"], "flatten": True},
                             session=False)
        self.session = attached["sessionId"]
        for domain in ("Page", "Runtime", "Log"):
            self.send(domain + ".enable")

    def view(self, width, height, mobile):
        self.send("Emulation.setDeviceMetricsOverride",
                  {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": mobile})

    def load(self, url):
        self.events = [e for e in self.events if e.get("method") != "Page.loadEventFired"]
        self.send("Page.navigate", {"url": url})
        self.wait_event("Page.loadEventFired")

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate", {"expression": expression, "returnByValue": True})
        if "exceptionDetails" in result:
            fail("evaluating %s: %s" % (expression, result["exceptionDetails"]))
        return result["result"].get("value")

    def screenshot(self, path):
        shot = self.send("Page.captureScreenshot", {"format": "png"})
        with open(path, "wb") as f:
            f.write(base64.b64decode(shot["data"]))

    def problems(self):
        """Console errors, uncaught exceptions and failed loads seen so far."""
        out = []
        for event in self.events:
            method = event.get("method")
            params = event.get("params", {})
            if method == "Runtime.exceptionThrown":
                out.append("exception: %s" % params.get("exceptionDetails", {}).get("text"))
            elif method == "Runtime.consoleAPICalled" and params.get("type") in ("error", "assert"):
                out.append("console.%s: %s" % (params["type"], params.get("args")))
            elif method == "Log.entryAdded" and params.get("entry", {}).get("level") == "error":
                out.append("log: %s" % params["entry"].get("text"))
        return out


def make_root(args, work):
    root = os.path.join(work, "ftp")
    for folder in ("pub", "incoming"):
        os.makedirs(os.path.join(root, folder))
    uploads = [("1.k3u", "BERT", CONTINUE_MIDDEL, 40000), ("2.k3u", "ANNA", CONTINUE_MIDDEL, 31337),
               ("3.k3u", "CARLA", CONTINUE_MIDDEL, 100), ("4.k3u", SCRIPT_NAME, CLEAR_MOEILIJK_LIMIT, 900)]
    for file, name, category, score in uploads:
        subprocess.run([args.fixture, "upload", os.path.join(root, "incoming", file), name,
                        str(category), str(score)], check=True, timeout=30)
    run = subprocess.run([args.k3central, "merge", "--root", root, "--settle-seconds", "0"],
                         capture_output=True, text=True, timeout=60)
    if run.returncode != 0:
        fail("k3central merge: %s%s" % (run.stdout, run.stderr))
    # DIRK's result comes with its replay (first, as the launcher sends them).
    incoming = os.path.join(root, "incoming")
    subprocess.run([args.fixture, "replay", os.path.join(incoming, "5.k3r"), "DIRK",
                    str(CONTINUE_MIDDEL), "35000"], check=True, timeout=30)
    subprocess.run([args.fixture, "upload", os.path.join(incoming, "5.k3u"), "DIRK",
                    str(CONTINUE_MIDDEL), "35000"], check=True, timeout=30)
    run = subprocess.run([args.replay_merge, root], capture_output=True, text=True, timeout=60)
    if run.returncode != 0 or not run.stdout.startswith("1 accepted"):
        fail("the merge with a replay: %s%s" % (run.stdout, run.stderr))
    with open(os.path.join(incoming, "..", "archive", os.listdir(os.path.join(root, "archive"))[0],
                           "5.k3r"), "rb") as f:
        replay = f.read()
    return os.path.join(root, "pub", "index.html"), replay


def row_of(browser, table_id, name):
    """[rank, name] of the row of `name` in the table `table_id`, as the page shows them."""
    return browser.evaluate(
        "(() => { const t = document.getElementById(%s); if (!t) return null;"
        " for (const r of t.tBodies[0].rows) if (r.cells[1] && r.cells[1].textContent === %s)"
        " return [r.cells[0].textContent, r.cells[1].textContent]; return null; })()"
        % (json.dumps(table_id), json.dumps(name)))


def shown(browser, element_id):
    return browser.evaluate("getComputedStyle(document.getElementById(%s)).display !== 'none'"
                            % json.dumps(element_id))


def check_mark(browser, page, replay):
    """DIRK's place (rank 2) carries the verified mark, a link that downloads his replay;
    BERT's above it carries none."""
    marks = browser.evaluate(
        "Array.from(document.querySelectorAll('#nl-c%d tbody tr')).map(r =>"
        " r.querySelector('a.verified') ? r.querySelector('a.verified').getAttribute('href') : '')"
        % CONTINUE_MIDDEL)
    if row_of(browser, "nl-c%d" % CONTINUE_MIDDEL, "DIRK" + "\u2713") != ["2", "DIRK\u2713"]:
        fail("DIRK's verified result is not at rank 2 with its mark: %r" % marks)
    if len(marks) != 4 or marks[0] != "" or not marks[1] or marks[2] != "" or marks[3] != "":
        fail("the verified mark is not on DIRK's place alone: %r" % marks)
    if not browser.evaluate("document.querySelector('#nl-c%d a.verified').hasAttribute('download')"
                            % CONTINUE_MIDDEL):
        fail("the replay link does not download")
    with open(os.path.join(os.path.dirname(page), marks[1]), "rb") as f:
        if f.read() != replay:
            fail("the link %s does not lead to DIRK's replay" % marks[1])


def check_page(browser, page, replay, shots):
    url = "file://" + page
    browser.view(390, 844, True)
    browser.load(url)
    if browser.evaluate("document.title") != "Wereldwijde lijst / Worldwide list":
        fail("the page did not load: title %r" % browser.evaluate("document.title"))
    if browser.evaluate("document.querySelectorAll('table.list').length") != 48:
        fail("the page does not hold 24 tables in each language")
    if row_of(browser, "nl-c%d" % CONTINUE_MIDDEL, "ANNA") != ["3", "ANNA"]:
        fail("ANNA is not at rank 3 of CONTINUE MIDDEL: %r" % row_of(browser, "nl-c4", "ANNA"))
    check_mark(browser, page, replay)
    caption = browser.evaluate("document.getElementById('nl-c%d').caption.textContent" % CONTINUE_MIDDEL)
    if caption != "CONTINUE MIDDEL":
        fail("the table of ANNA's result is captioned %r" % caption)
    if row_of(browser, "nl-c%d" % CLEAR_MOEILIJK_LIMIT, SCRIPT_NAME) != ["1", SCRIPT_NAME]:
        fail("the name made of HTML is not shown as text at rank 1 of CLEAR MOEILIJK LIMIT")
    if browser.evaluate("document.scripts.length") != 0:
        fail("the page holds a script element")
    if not shown(browser, "nl") or shown(browser, "en"):
        fail("the page does not open in Dutch")
    wide = browser.evaluate("document.documentElement.scrollWidth")
    if wide > 390:
        fail("the page is %d pixels wide on a 390-pixel phone" % wide)
    browser.screenshot(os.path.join(shots, "index-390x844.png"))

    browser.view(1280, 800, False)
    browser.load(url)
    browser.screenshot(os.path.join(shots, "index-1280x800.png"))

    # The English switch is a link to #en, which CSS shows in place of the Dutch tables.
    browser.evaluate("document.querySelector('#nl a.switch').click()")
    time.sleep(0.2)
    if not shown(browser, "en") or shown(browser, "nl"):
        fail("the English switch does not show the English tables")
    if row_of(browser, "en-c%d" % CONTINUE_MIDDEL, "ANNA") != ["3", "ANNA"]:
        fail("ANNA is not at rank 3 of the English CONTINUE MEDIUM table")
    caption = browser.evaluate("document.getElementById('en-c%d').caption.textContent" % CONTINUE_MIDDEL)
    if caption != "CONTINUE MEDIUM":
        fail("the English table is captioned %r" % caption)
    browser.screenshot(os.path.join(shots, "index-en-1280x800.png"))
    problems = browser.problems()
    if problems:
        fail("the page gave errors: %s" % problems)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--k3central", required=True)
    parser.add_argument("--fixture", required=True)
    parser.add_argument("--replay-merge", required=True)
    parser.add_argument("--shots", required=True, help="folder for the screenshots")
    parser.add_argument("--timeout", type=float, default=150)
    args = parser.parse_args()
    os.makedirs(args.shots, exist_ok=True)
    work = tempfile.mkdtemp(prefix="k3central-web-")
    browser = None
    started = time.time()
    try:
        page, replay = make_root(args, work)
        try:
            browser = Browser(work, args.timeout)
            browser.send("Browser.getVersion", session=False)
        except (OSError, EOFError, TimeoutError) as e:
            print("SKIPPED: Chromium cannot start: %s" % e)
            if browser:
                browser.stop()
                with open(os.path.join(work, "chromium.log")) as f:
                    print(f.read()[-2000:])
            return SKIP
        print("Chromium started in %.1f s" % (time.time() - started))
        browser.open_page()
        try:
            check_page(browser, page, replay, args.shots)
        except (EOFError, TimeoutError) as e:
            fail("Chromium stopped answering: %s" % e)
    finally:
        if browser:
            browser.stop()
        shutil.rmtree(work, ignore_errors=True)
    print("passed in %.1f s; screenshots in %s" % (time.time() - started, args.shots))
    return 0


if __name__ == "__main__":
    sys.exit(main())

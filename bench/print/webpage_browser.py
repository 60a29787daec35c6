#!/usr/bin/env python3
"""How long headless Chromium takes to lay out the published web page.

Writes the pages with the optimised webpage_pages (500 lines over 26 weeks:
nothing marked, a fifth of the half-days marked, every half-day marked),
opens each in turn in one browser, side by side with a blank page, and
reports the medians of the time from navigation to layout done (the end of
the first frame drawn after the whole page was read, when the browser has
laid out what is in view) and of the processor time the page's main thread
spent until then, which a busy machine changes less.

    bench/print/webpage_browser.py [--build build/bench] [--runs 9]

Exits 1 when the busy page takes more than a second longer than the blank
one. The browser is driven over its debugging pipe (no extra packages); the
pages themselves are not changed: the timing runs before the page's own
document is parsed.
"""

import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

BROWSER = "/usr/bin/chromium"
LIMIT_MS = 1000.0

# Runs in each page before it is parsed: once the page is read, the end of
# the next frame (its styles, layout and paint) is "layout done".
TIMING = """
window.__yearwallTiming = new Promise(resolve => {
  addEventListener('DOMContentLoaded', () => {
    const parsed = performance.now();
    requestAnimationFrame(() => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => resolve({parsed, layout: performance.now()});
      channel.port2.postMessage(0);
    });
  });
});
"""


class Browser:
    """Chromium over --remote-debugging-pipe: JSON messages ended by NUL."""

    def __init__(self, profile):
        to_browser_r, self._to_browser = os.pipe()
        self._from_browser, from_browser_w = os.pipe()
        # The browser reads commands on descriptor 3 and answers on 4.
        arguments = [BROWSER, "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--hide-scrollbars", "--force-device-scale-factor=1", "--window-size=1280,1000",
                     "--user-data-dir=" + str(profile), "--remote-debugging-pipe", "about:blank"]
        self._process = subprocess.Popen(
            ["sh", "-c", f'exec "$0" "$@" 3<&{to_browser_r} 4>&{from_browser_w}'] + arguments,
            pass_fds=(to_browser_r, from_browser_w), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self._buffer = b""
        self._next_id = 0

    def _read(self):
        while b"\0" not in self._buffer:
            chunk = os.read(self._from_browser, 1 << 16)
            if not chunk:
                raise RuntimeError("the browser closed its pipe")
            self._buffer += chunk
        message, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(message)

    def send(self, method, params=None, session=None):
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        os.write(self._to_browser, json.dumps(message).encode() + b"\0")
        while True:
            answer = self._read()
            if answer.get("id") == self._next_id:
                if "error" in answer:
                    raise RuntimeError(f"{method}: {answer['error']}")
                return answer.get("result", {})

    def close(self):
        try:
            self.send("Browser.close")
        except (RuntimeError, OSError):
            pass
        try:
            self._process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self._process.kill()


def measure(browser, url, start):
    """Navigation to parsed and to layout done, in milliseconds, and the
    processor time of the page's main thread until then (the browser gives
    the page a renderer of its own: its main thread starts with the
    navigation), in a new tab that first opens start."""
    target = browser.send("Target.createTarget", {"url": "about:blank"})["targetId"]
    session = browser.send("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
    browser.send("Page.enable", session=session)
    browser.send("Performance.enable", {"timeDomain": "threadTicks"}, session=session)
    browser.send("Page.navigate", {"url": start}, session=session)
    browser.send("Runtime.evaluate", {"expression": "document.readyState == 'complete' || new Promise(r => addEventListener('load', r))",
                                      "awaitPromise": True}, session=session)
    browser.send("Page.addScriptToEvaluateOnNewDocument", {"source": TIMING}, session=session)
    browser.send("Page.navigate", {"url": url}, session=session)
    result = browser.send("Runtime.evaluate", {"expression": "window.__yearwallTiming", "awaitPromise": True,
                                               "returnByValue": True, "timeout": 60000}, session=session)
    used = thread_time(browser, session)
    browser.send("Target.closeTarget", {"targetId": target})
    value = result["result"]["value"]
    return value["parsed"], value["layout"], used


def thread_time(browser, session):
    """The processor time of the page's main thread so far, in milliseconds."""
    metrics = browser.send("Performance.getMetrics", session=session)["metrics"]
    return 1000.0 * next(m["value"] for m in metrics if m["name"] == "ThreadTime")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build/bench", help="the optimised build holding bin/webpage_pages")
    parser.add_argument("--runs", type=int, default=9)
    args = parser.parse_args()

    tool = Path(args.build) / "bin" / "webpage_pages"
    if not tool.exists():
        sys.exit(f"{tool} is missing: cmake --build {args.build} --target webpage_pages")
    with tempfile.TemporaryDirectory() as scratch:
        scratch = Path(scratch)
        subprocess.run([str(tool), str(scratch)], check=True)
        (scratch / "blank.html").write_text("<!DOCTYPE html>\n<title>Blank</title>\n")
        pages = ["blank", "empty", "busy", "full"]
        start = (scratch / "blank.html").as_uri()
        times = {page: ([], [], []) for page in pages}
        browser = Browser(scratch / "profile")
        try:
            for page in pages:   # one run each to warm the browser up
                measure(browser, (scratch / f"{page}.html").as_uri(), start)
            for _ in range(args.runs):
                for page in pages:
                    for kept, value in zip(times[page], measure(browser, (scratch / f"{page}.html").as_uri(), start)):
                        kept.append(value)
        finally:
            browser.close()

        print(f"{'page':<7}{'bytes':>10}{'parsed ms':>11}{'layout done ms':>16}{'main thread ms':>16}"
              f"   (medians of {args.runs})", flush=True)
        median = {}
        for page in pages:
            parsed, layout, used = (statistics.median(kept) for kept in times[page])
            median[page] = layout
            print(f"{page:<7}{(scratch / f'{page}.html').stat().st_size:>10}{parsed:>11.0f}{layout:>16.0f}{used:>16.0f}")
    over = median["busy"] - median["blank"]
    print(f"busy - blank: {over:.0f} ms (at most {LIMIT_MS:.0f}); busy - empty: {median['busy'] - median['empty']:.0f} ms")
    return 0 if over <= LIMIT_MS else 1


if __name__ == "__main__":
    sys.exit(main())

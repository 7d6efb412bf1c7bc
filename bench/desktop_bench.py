#!/usr/bin/python3
"""Desktop citizenship of the games, measured on a running X server (see desktop.sh).

For every scenario and round: start the program in its own process group, take
the time from exec to the last map of one of its windows, sample rows of that
window's pixels from the first map on (the first picture: the first sample that is
not one flat colour; the still picture: the last change before the start-up watch
ends), drive it into the wanted screen with synthetic input, then read from /proc
the resident memory of the group 10 s after exec, and over 20 s after a 5 s settle
its CPU time (utime + stime) and its wake-ups (context switches of every thread,
voluntary and not, per second). Rounds alternate all scenarios (A B A B ...) so that the reference
program sees the same machine load; medians are printed with ratios to the
reference.
"""
import argparse
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import time

from Xlib import X, display as xdisplay
from Xlib.ext import xtest

CLK_TCK = os.sysconf("SC_CLK_TCK")
PAGE_KB = os.sysconf("SC_PAGE_SIZE") // 1024


def group_pids(pgid):
    pids = []
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        try:
            with open(f"/proc/{name}/stat") as f:
                stat = f.read()
        except OSError:
            continue
        fields = stat[stat.rfind(")") + 2:].split()
        if int(fields[2]) == pgid:  # field 5: pgrp
            pids.append(int(name))
    return pids


def group_cpu_ticks(pgid):
    total = 0
    for pid in group_pids(pgid):
        try:
            with open(f"/proc/{pid}/stat") as f:
                stat = f.read()
        except OSError:
            continue
        fields = stat[stat.rfind(")") + 2:].split()
        total += int(fields[11]) + int(fields[12])  # utime, stime
    return total


def group_wakeups(pgid):
    """Context switches so far of every thread of the group (each one a wake-up)."""
    total = 0
    for pid in group_pids(pgid):
        try:
            tasks = os.listdir(f"/proc/{pid}/task")
        except OSError:
            continue
        for tid in tasks:
            try:
                with open(f"/proc/{pid}/task/{tid}/status") as f:
                    for line in f:
                        if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                            total += int(line.split()[1])
            except OSError:
                continue
    return total


def group_rss_kb(pgid):
    total = 0
    for pid in group_pids(pgid):
        try:
            with open(f"/proc/{pid}/statm") as f:
                total += int(f.read().split()[1]) * PAGE_KB
        except OSError:
            continue
    return total


class Watcher:
    """Receives MapNotify events of the root window's children."""

    def __init__(self, name):
        self.d = xdisplay.Display(name)
        self.root = self.d.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.d.sync()

    def drain(self):
        while self.d.pending_events():
            self.d.next_event()

    def maps_until(self, deadline, maps, pgid, pictures=None):
        """Collects (time, window) of map events until deadline; returns early
        when the program's group has died. With `pictures` (a dict), samples the
        last mapped window's pixels every few milliseconds and stores the time of
        the first sample that is not one flat colour ("first") and of the last
        sample that differed from the one before ("still")."""
        fd = self.d.fileno()
        last_sample = None
        while True:
            now = time.monotonic()
            if now >= deadline:
                return
            while self.d.pending_events():
                ev = self.d.next_event()
                if ev.type == X.MapNotify and not ev.override:
                    maps.append((time.monotonic(), ev.window))
            if not group_pids(pgid):
                return
            if pictures is not None and maps:
                sample = self.sample_rows(maps[-1][1])
                t = time.monotonic()
                if sample is not None:
                    if "first" not in pictures and len(set(sample)) > 1:
                        pictures["first"] = t
                    if sample != last_sample:
                        pictures["still"] = t
                        last_sample = sample
                select.select([fd], [], [], min(0.004, max(0.0, deadline - t)))
            else:
                select.select([fd], [], [], min(0.05, deadline - now))

    def sample_rows(self, window, rows=9):
        """A few evenly spaced rows of the window's pixels, one bytes object per
        row (None while the window cannot be read)."""
        try:
            g = window.get_geometry()
            out = []
            for i in range(rows):
                y = (g.height * (2 * i + 1)) // (2 * rows)
                img = window.get_image(0, y, g.width, 1, X.ZPixmap, 0xFFFFFFFF)
                out.append(bytes(img.data))
            return tuple(out)
        except Exception:
            return None

    def screen_size(self):
        screen = self.d.screen()
        return screen.width_in_pixels, screen.height_in_pixels

    def window_origin(self, window):
        try:
            c = self.root.translate_coords(window, 0, 0)
            return c.x, c.y
        except Exception:
            return 0, 0

    def click(self, x, y):
        xtest.fake_input(self.d, X.MotionNotify, x=x, y=y)
        self.d.sync()
        time.sleep(0.15)
        xtest.fake_input(self.d, X.ButtonPress, 1)
        self.d.sync()
        time.sleep(0.12)
        xtest.fake_input(self.d, X.ButtonRelease, 1)
        self.d.sync()

    def move(self, x, y):
        xtest.fake_input(self.d, X.MotionNotify, x=x, y=y)
        self.d.sync()

    def key(self, keysym_name):
        from Xlib import XK
        code = self.d.keysym_to_keycode(XK.string_to_keysym(keysym_name))
        xtest.fake_input(self.d, X.KeyPress, code)
        self.d.sync()
        time.sleep(0.05)
        xtest.fake_input(self.d, X.KeyRelease, code)
        self.d.sync()
        time.sleep(0.08)


def rozov_argv(dist, program, mode="window"):
    return [os.path.join(dist, program), "DAVLO", dist + "/", mode, "quit"]


def game_clicks(w, origin, first_wait, full_screen=None):
    """Main menu -> new game -> start: the game then waits for a click.

    full_screen: (width, height) of the screen when the game fills it; the 800 x 600
    picture then lies at the largest aspect-kept scale, centred."""
    ox, oy = origin
    scale = 1.0
    if full_screen:
        sw, sh = full_screen
        scale = min(sw / 800, sh / 600)
        ox, oy = (sw - 800 * scale) / 2, (sh - 600 * scale) / 2

    def at(x, y):
        return int(ox + x * scale), int(oy + y * scale)

    time.sleep(first_wait)
    w.click(*at(245, 156))   # new game button of the main menu
    time.sleep(2.0)
    w.click(*at(500, 523))   # start button of the game setup
    time.sleep(0.5)
    w.move(*at(400, 580))    # rest the pointer below the board


def bonus_menu(w, origin, first_wait):
    ox, oy = origin
    time.sleep(first_wait)
    w.move(ox + 320, oy + 240)
    w.key("a")          # logo -> name entry
    for k in "BENCH":
        w.key(k)
    w.key("Return")     # name entry -> menu
    w.move(ox + 20, oy + 20)


def scenarios(dists, reference, peers):
    out = []
    for label, dist in dists:
        out.append((f"{label}:rozov menu", rozov_argv(dist, "rozov"), dist, None))
        out.append((f"{label}:rozov game", rozov_argv(dist, "rozov"), dist,
                    lambda w, o: game_clicks(w, o, 1.5)))
        out.append((f"{label}:rozov game full", rozov_argv(dist, "rozov", "full"), dist,
                    lambda w, o: game_clicks(w, o, 1.5, w.screen_size())))
        if os.path.exists(os.path.join(dist, "k3e")):
            out.append((f"{label}:k3e menu", rozov_argv(dist, "k3e"), dist,
                        lambda w, o: time.sleep(2.5)))
            out.append((f"{label}:k3e game", rozov_argv(dist, "k3e"), dist,
                        lambda w, o: game_clicks(w, o, 3.5)))
        bonus = os.path.join(dist, "bonusgame")
        out.append((f"{label}:bonusgame menu", [os.path.join(bonus, "bonusgame")], bonus,
                    lambda w, o: bonus_menu(w, o, 0.8)))
    out.append(("reference:gnome-tetravex", [reference], None, None))
    for peer in peers:
        out.append((f"peer:{os.path.basename(peer)}", [peer], None, None))
    return out


def run_one(watcher, argv, cwd, drive, settle, window_s, rss_at):
    watcher.drain()
    maps = []
    pictures = {}
    t0 = time.monotonic()
    proc = subprocess.Popen(argv, cwd=cwd, start_new_session=True,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    pgid = proc.pid
    try:
        # Maps during the first 3 s count as start-up (the last one is "final").
        watcher.maps_until(t0 + 3.0, maps, pgid, pictures)
        origin = watcher.window_origin(maps[-1][1]) if maps else (0, 0)
        if drive:
            drive(watcher, origin)
        watcher.drain()
        driven = time.monotonic()
        rss = None
        start = max(driven, t0) + settle
        if time.monotonic() < t0 + rss_at:
            time.sleep(max(0.0, t0 + rss_at - time.monotonic()))
            rss = group_rss_kb(pgid)
        time.sleep(max(0.0, start - time.monotonic()))
        c0, w0, s0 = group_cpu_ticks(pgid), group_wakeups(pgid), time.monotonic()
        time.sleep(window_s)
        c1, w1, s1 = group_cpu_ticks(pgid), group_wakeups(pgid), time.monotonic()
        if rss is None:
            rss = group_rss_kb(pgid)
        alive = proc.poll() is None
    finally:
        try:
            os.killpg(pgid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        proc.wait()
    return {
        "map_ms": (maps[-1][0] - t0) * 1000 if maps else float("nan"),
        "maps": len(maps),
        "first_ms": (pictures["first"] - t0) * 1000 if "first" in pictures else float("nan"),
        "still_ms": (pictures["still"] - t0) * 1000 if "still" in pictures else float("nan"),
        "wakeups": (w1 - w0) / (s1 - s0),
        "cpu_pct": 100.0 * (c1 - c0) / CLK_TCK / (s1 - s0),
        "rss_mb": rss / 1024.0,
        "alive": alive,
    }


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--display", required=True)
    ap.add_argument("--rounds", type=int, default=3)
    ap.add_argument("--settle", type=float, default=5.0)
    ap.add_argument("--window", type=float, default=20.0)
    ap.add_argument("--rss-at", type=float, default=10.0)
    ap.add_argument("--reference", default=shutil.which("gnome-tetravex") or "/usr/games/gnome-tetravex")
    ap.add_argument("--peer", action="append", default=[],
                    help="another peer program to measure beside the reference (repeatable)")
    ap.add_argument("--only", default="", help="run only scenarios whose name contains this")
    ap.add_argument("dists", nargs="+", help="LABEL=DIST or DIST")
    args = ap.parse_args()

    dists = []
    for item in args.dists:
        label, _, path = item.rpartition("=")
        dists.append((label or os.path.basename(os.path.normpath(item)), os.path.abspath(path)))
    watcher = Watcher(args.display)
    todo = [s for s in scenarios(dists, args.reference, args.peer)
            if args.only in s[0] or s[0].startswith(("reference", "peer"))]
    results = {name: [] for name, *_ in todo}
    for r in range(args.rounds):
        for name, argv, cwd, drive in todo:
            res = run_one(watcher, argv, cwd, drive, args.settle, args.window, args.rss_at)
            results[name].append(res)
            print(f"round {r + 1} {name:32s} map {res['map_ms']:7.1f} ms ({res['maps']} maps)  "
                  f"first {res['first_ms']:7.1f} ms  still {res['still_ms']:7.1f} ms  "
                  f"cpu {res['cpu_pct']:6.2f} %  wake {res['wakeups']:6.1f}/s  rss {res['rss_mb']:6.1f} MB"
                  f"{'' if res['alive'] else '  (ended early)'}", flush=True)

    def med(name, key):
        vals = [x[key] for x in results[name] if x[key] == x[key]]
        return statistics.median(vals) if vals else float("nan")

    ref = "reference:gnome-tetravex"
    print()
    print(f"medians of {args.rounds} rounds; ratios against gnome-tetravex in the same run")
    print(f"{'scenario':32s} {'map ms':>8s} {'maps':>5s} {'first ms':>9s} {'still ms':>9s} "
          f"{'cpu %':>7s} {'wake/s':>7s} {'rss MB':>7s}   "
          f"{'first x':>7s} {'cpu x':>7s} {'wake x':>7s} {'rss x':>6s}")

    def ratio(a, b):
        return f"{a / b:7.2f}" if b > 0 else "    inf" if a > 0 else "    1.0"

    for name in results:
        m, n, f1, st, c, wk, rss = (med(name, "map_ms"), med(name, "maps"), med(name, "first_ms"),
                                    med(name, "still_ms"), med(name, "cpu_pct"),
                                    med(name, "wakeups"), med(name, "rss_mb"))
        rf, rc, rw, rr = med(ref, "first_ms"), med(ref, "cpu_pct"), med(ref, "wakeups"), med(ref, "rss_mb")
        print(f"{name:32s} {m:8.1f} {n:5.0f} {f1:9.1f} {st:9.1f} {c:7.2f} {wk:7.1f} {rss:7.1f}   "
              f"{ratio(f1, rf)} {ratio(c, rc)} {ratio(wk, rw)} {ratio(rss, rr)}")


if __name__ == "__main__":
    sys.exit(main())

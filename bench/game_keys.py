# SPDX-License-Identifier: GPL-3.0-or-later
"""What the bench's drivers of the real program share: the slots they write by hand, the
keys typed as a finger types them, and the game's trace (ZOLGA_TRACE) followed as it grows.
orca_play.py and screen_tour.py use it."""
import re
import subprocess
import threading
import time


def number(v):
    """A figure as every save writes it: a blank where the sign would be."""
    return f" {v}" if v >= 0 else str(v)


def slot_text(rows, current=0, player=0, year=1560):
    """A slot's text: the first line, a row of nine fields for each of the twenty countries
    (owner, gold, food, development, public order, soldiers, training, king, truce) and the
    nineteen heroes' experience, all 0."""
    lines = [",".join(number(v) for v in (player, year, 0, current, 0))]
    lines += [",".join(number(v) for v in row) for row in rows]
    lines += [number(0) + " " for _ in range(19)]
    return "".join(line + "\r\n" for line in lines)


def month_slot():
    """Force 0 at country 1's turn, in the first month of 1560, computers at the lowest level.
    Countries 1 to 7 are the player's: country 4 holds only 100 soldiers under a nameless
    king, and country 5 has 5000 trained to 100. Country 8 beside it holds one soldier;
    country 15, with food for an invasion, has country 4 as its weakest neighbour. Every
    other computer has neither gold nor food, so it only trains."""
    kings = {0: 1, 1: 5, 2: 6, 4: 8, 5: 9, 9: 2, 12: 3, 17: 4}
    rows = []
    for i in range(20):
        if i < 7:
            row = [0, 5000, 30000, 50, 50, 2000, 60]
            if i == 3:
                row[5] = 100
            if i == 4:
                row[5], row[6] = 5000, 100
        elif i == 7:
            row = [1, 0, 0, 0, 0, 1, 0]
        elif i == 14:
            row = [2, 0, 99999, 30, 30, 3000, 30]
        else:
            row = [1 if i < 11 else 2 if i < 16 else 3, 0, 0, 20, 20, 2000, 20]
        rows.append(row + [kings.get(i, 0), 0])
    return slot_text(rows)


def last_conquest_slot():
    """Force 0 holds nineteen countries at country 1's turn; country 2, the one left, is held
    by force 1's leader with one soldier, beside country 1's 5000 trained to 100, so that
    the invasion wins on its first day, the leader falls and the staff roll follows."""
    rows = []
    for i in range(20):
        if i == 1:
            rows.append([1, 0, 0, 0, 0, 1, 0, 2, 0])
        else:
            rows.append([0, 1000, 20000, 50, 50, 5000 if i == 0 else 500, 100 if i == 0 else 20,
                         1 if i == 0 else 0, 0])
    return slot_text(rows)


def key(name, hold=0.08):
    """A key as a finger types it: down, a moment, up. `name` may be a chord (ctrl+plus)."""
    parts = name.split("+") if len(name) > 1 and "+" in name.strip("+") else [name]
    for p in parts:
        subprocess.run(["xdotool", "keydown", p], check=True)
    time.sleep(hold)
    for p in reversed(parts):
        subprocess.run(["xdotool", "keyup", p], check=True)


def follow(path, on_line, lock):
    """Calls on_line(time, line) for each line the file gains, under `lock`; runs forever."""
    with open(path, encoding="utf-8", errors="replace") as f:
        rest = ""
        while True:
            chunk = f.read()
            if not chunk:
                time.sleep(0.02)
                continue
            rest += chunk
            *lines, rest = rest.split("\n")
            now = time.monotonic()
            with lock:
                for line in lines:
                    on_line(now, line)


class Trace:
    """The game's trace file followed in a thread: each phase line and each message shown,
    with the time it came."""

    def __init__(self, path):
        self.phases = []
        self.shown = []
        self.boxes = 0
        self.lock = threading.Lock()
        threading.Thread(target=follow, args=(path, self._take, self.lock), daemon=True).start()

    def _take(self, now, line):
        if line.startswith("zolga: message "):
            self.shown.append((now, line[len("zolga: message "):].strip()))
        elif line.startswith("zolga: box"):
            self.boxes += 1
        m = re.match(r"zolga: phase (-?\d+) picked (-?\d+) target (-?\d+) ok (\d)", line)
        if m:
            self.phases.append((now, int(m.group(1)), m.group(4) == "1"))

    def phase(self):
        with self.lock:
            return self.phases[-1][1] if self.phases else None

    def ok_shown(self):
        with self.lock:
            return self.phases[-1][2] if self.phases else False

    def wait_phase(self, *wanted, deadline=60.0):
        """The phase, once it is one of `wanted`; None when it did not come in time."""
        end = time.monotonic() + deadline
        while time.monotonic() < end:
            p = self.phase()
            if p in wanted:
                return p
            time.sleep(0.05)
        return None

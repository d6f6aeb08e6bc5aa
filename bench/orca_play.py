# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays a whole round of the game with the keyboard alone while Orca listens, and tells
what was heard of it: orca_speech.sh starts everything and runs this.

    orca_play.py OUT LANG

OUT holds the game's trace (trace.txt, one "zolga: message ..." per message shown) and
Orca's utterances (spoken.txt, one a line). Both are stamped with the time their lines
appear; a message counts as spoken when Orca said it within 2 s of its showing. The round:
the title and a load of the slot orca_speech.sh wrote, Tab over the state menu's buttons,
every command of the three menus and their dialogs, a refused pick, an invasion that
conquers, a computer's invasion fought off day by day, and the next month's first prompt.
"""
import re
import sys
import threading
import time
import unicodedata

from game_keys import follow, key as typed, month_slot


if sys.argv[1] == "--slot":
    with open(sys.argv[2], "w", encoding="ascii", newline="") as f:
        f.write(month_slot())
    sys.exit(0)

out, lang = sys.argv[1], sys.argv[2]
WITHIN_S = 2.0
EN = lang == "en"

shown = []   # (time, text) of each message the game showed
spoken = []  # (time, text) of each utterance
phases = []  # (time, phase)
lock = threading.Lock()


def on_trace(now, line):
    if line.startswith("zolga: message "):
        text = line[len("zolga: message "):].strip()
        if text:
            shown.append((now, text))
    m = re.match(r"zolga: phase (\d+)", line)
    if m:
        phases.append((now, int(m.group(1))))


def on_spoken(now, line):
    if line.strip():
        spoken.append((now, line.strip()))


for path, fn in ((out + "/trace.txt", on_trace), (out + "/spoken.txt", on_spoken)):
    threading.Thread(target=follow, args=(path, fn, lock), daemon=True).start()


def phase():
    with lock:
        return phases[-1][1] if phases else None


def wait_phase(*wanted, deadline=60.0):
    end = time.monotonic() + deadline
    while time.monotonic() < end:
        if phase() in wanted:
            return phase()
        time.sleep(0.05)
    raise SystemExit(f"the game did not reach phase {wanted} (at {phase()})")


def settle(quiet=0.8, most=5.0):
    """Waits as a listener would: until Orca has been silent a moment."""
    start = time.monotonic()
    while time.monotonic() - start < most:
        with lock:
            last = max([start] + [t for t, _ in spoken])
        if time.monotonic() - last >= quiet and time.monotonic() - start >= quiet:
            return
        time.sleep(0.05)


def key(name, then_settle=True):
    """A key as a finger types it: down, a moment, up."""
    typed(name)
    if then_settle:
        settle()


def keys(*names):
    for n in names:
        key(n)


def pick(number):
    for d in str(number):
        key(d)
    if number < 10:
        key("Return")


tabbed = []  # the utterances heard while Tab went over the buttons


def tab_over(count):
    for _ in range(count):
        with lock:
            before = len(spoken)
        key("Tab")
        with lock:
            tabbed.append(" ".join(t for _, t in spoken[before:]))


# The title, and the slot.
wait_phase(0)
settle(quiet=1.5, most=10)
key("2")                     # データロード
key("1")                     # ファイル１
wait_phase(4)
settle()
tab_over(6)                  # the state menu's five buttons, and on to the window

# Country 1: information on country 2, a save, a sale of food, land development.
key("3")                     # 情報
pick(2)
while phase() in (32, 33, 34):
    key("Return")
wait_phase(4)
key("5")                     # 記録
key("1")                     # ファイル１
key("Return")                # the message box's OK
wait_phase(4)
key("1")                     # 政治
tab_over(5)                  # its buttons, each with its cost
key("4")                     # 食糧売却
wait_phase(11)
keys("Right", "Right", "End", "Home", "Right", "Return")
wait_phase(12)
keys("1", "Return")          # 可, OK
keys("1", "1", "1", "Return")  # 土地開発, 可, OK
# Country 2: city inspection.
wait_phase(4)
keys("1", "2", "1", "Return")
# Country 3: a move to country 2 without the kings, some gold and soldiers.
wait_phase(4)
keys("1", "3")
pick(2)
key("2")                     # no exchange of kings
wait_phase(9)
keys("Right", "Tab", "Right", "Right", "Tab", "End", "Return")
wait_phase(10)
keys("1", "Return")
# Country 4: training.
wait_phase(4)
keys("2", "3", "1", "Return")
# Country 5: an invasion, first of its own neighbour (refused), then of country 8.
wait_phase(4)
key("2")                     # 軍事
tab_over(4)
keys("1", "1")               # 侵攻, 可
wait_phase(17)
pick(4)
key("Return")                # OK after the refusal
wait_phase(17)
pick(8)
wait_phase(18)
key("1")                     # 可
wait_phase(19)
key("Return")
while phase() == 20:
    key("1")                 # 戦闘しろ
    if phase() == 30:
        break
wait_phase(30, 99)
key("Return")
# Country 6: soldiers hired.
wait_phase(4)
keys("2", "2")
wait_phase(14)
keys("Right", "Prior", "Return")
wait_phase(15)
keys("1", "Return")
# Country 7 and country 8, won just now: waiting.
wait_phase(4)
key("4")
wait_phase(4)
key("4")
# Country 15 invades country 4: fought off day by day.
wait_phase(19)
settle()
key("Return")
while True:
    p = wait_phase(21, 30, 99)
    if p != 21:
        break
    key("3")                 # 防衛しろ
key("Return")
# The next month: country 1's prompt again.
wait_phase(4, deadline=120)
settle(quiet=1.5, most=8)

with lock:
    shown_all, spoken_all = list(shown), list(spoken)


def norm(s):
    # Only the words count: Orca speaks full-width signs as their narrow forms, leaves
    # brackets unsaid and ends sentences with a stop.
    return "".join(ch for ch in unicodedata.normalize("NFKC", s).lower() if unicodedata.category(ch)[0] in "LN")


heard = []
for t, text in shown_all:
    said = norm(" ".join(s for ts, s in spoken_all if t - 0.05 <= ts <= t + WITHIN_S))
    heard.append(norm(text) in said)
count = sum(heard)
print(f"[{lang}] messages shown: {len(shown_all)}, spoken within {WITHIN_S:.0f} s: {count} "
      f"({100 * count / max(len(shown_all), 1):.0f} %)")
for (t, text), ok in zip(shown_all, heard):
    print(("  spoken  " if ok else "  MISSED  ") + text)
# The pace: how long after its showing each message began to be heard.
delays = []
for (t, text), ok in zip(shown_all, heard):
    if not ok:
        continue
    said = ""
    for ts, words in spoken_all:
        if ts < t - 0.05:
            continue
        said += norm(words)
        if norm(text) in said:
            delays.append(ts - t)
            break
if delays:
    delays.sort()
    print(f"[{lang}] heard after: median {delays[len(delays) // 2]:.2f} s, longest {delays[-1]:.2f} s")
# Nothing said more often than it was shown.
everything = norm(" ".join(words for _, words in spoken_all))
for text in sorted(set(text for _, text in shown_all)):
    times_shown = sum(1 for _, x in shown_all if x == text)
    # Not inside a longer number: "9番国" is no part of "19番国".
    times_said = len(re.findall(r"(?<![0-9])" + re.escape(norm(text)), everything))
    if times_said > times_shown:
        print(f"[{lang}] REPEATED  {text} (shown {times_shown}, said {times_said})")
print(f"[{lang}] the buttons as Tab reached them:")
for words in tabbed:
    print("  " + words)
with open(out + "/heard.txt", "w", encoding="utf-8") as f:
    start = min([t for t, _ in shown_all + spoken_all] or [0])
    events = [(t, "shown ", s) for t, s in shown_all] + [(t, "spoken", s) for t, s in spoken_all]
    for t, kind, s in sorted(events, key=lambda e: e[0]):
        f.write(f"{t - start:8.2f} {kind} {s}\n")

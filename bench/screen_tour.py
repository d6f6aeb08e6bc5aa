# SPDX-License-Identifier: GPL-3.0-or-later
"""Takes a picture of every screen of the running game, by the keyboard alone: screen_tour.sh
starts the display, the game and this.

    screen_tour.py TRACE OUTDIR ZOOM

Each screen is waited for by a condition: the phase the trace names, where it has one, and the
picture of the whole display changed since the key and then held still. A screen that does
not come is named on standard error and the tour goes on; a part of the tour that cannot go
on (a phase that never came) gives up and the next part starts from the title (Ctrl+N).
The parts: a new game up to its first turn with the side windows and the window's keys; a
month from slot 1 (every command, a refused pick, a conquest, a computer's invasion); and
slot 2's last conquest with the staff roll."""
import hashlib
import os
import subprocess
import sys
import time

from game_keys import Trace, key

trace_path, out, zoom = sys.argv[1], sys.argv[2], int(sys.argv[3])
trace = Trace(trace_path)
count = 0
missed = []


class Stuck(Exception):
    pass


def grab():
    # import, not xwd: xwd's picture of the root leaves the side windows and the message
    # boxes black here.
    return subprocess.run(["import", "-silent", "-window", "root", "png:-"], check=True, capture_output=True).stdout


def digest(picture):
    return hashlib.md5(picture).digest()


def held_picture(before, deadline):
    """The display's picture once it differs from `before` and has held still for 0.4 s."""
    end = time.monotonic() + deadline
    last = None
    while time.monotonic() < end:
        picture = grab()
        d = digest(picture)
        if d != before and last == d:
            return picture
        last = d if d != before else None
        time.sleep(0.4)
    return None


def shot(name, before, deadline=20.0):
    """Saves the next screen as NN-name.png, numbered in the tour's order."""
    global count
    count += 1
    picture = held_picture(before, deadline)
    if picture is None:
        print(f"screen {count:02d}-{name} did not come (phase {trace.phase()})", file=sys.stderr)
        missed.append(name)
        return False
    save(picture, name)
    return True


def save(picture, name):
    subprocess.run(["convert", "png:-", "-trim", "+repage", os.path.join(out, f"{count:02d}-{name}.png")],
                   input=picture, check=True)


def now():
    return digest(grab())


def press(*names, phase=None, deadline=60.0):
    """The keys typed, and the phase waited for when one is named."""
    for n in names:
        key(n)
        time.sleep(0.05)
    if phase is not None:
        wanted = phase if isinstance(phase, tuple) else (phase,)
        if trace.wait_phase(*wanted, deadline=deadline) is None:
            raise Stuck(f"phase {wanted} did not come after {' '.join(names)} (at {trace.phase()})")


def screen(name, *names, phase=None, deadline=20.0):
    """The keys typed, then the screen they bring saved."""
    before = now()
    press(*names, phase=phase, deadline=max(deadline, 60.0))
    return shot(name, before, deadline)


def pick(number):
    return [*str(number)] + ([] if number >= 10 else ["Return"])


def window_of_game():
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--classname", "zolga"],
                         capture_output=True, text=True).stdout.split()
    return ids[0] if ids else None


def at_zoom():
    """Ctrl+0 for 1x, then Ctrl++ up to the zoom asked, each step seen in the picture."""
    before = now()
    key("ctrl+0")
    held_picture(before, 5.0)
    for _ in range(zoom - 1):
        before = now()
        key("ctrl+KP_Add")
        if held_picture(before, 10.0) is None:
            print(f"the window did not grow to {zoom}x", file=sys.stderr)


def side_screens():
    """The handbook, the chronicle, the standings and the window's own keys, at the first turn."""
    screen("handbook", "F1")
    screen("first-turn-again", "Escape")
    screen("chronicle", "F2")
    screen("chronicle-closed", "F2")
    screen("standings", "F3")
    standings = [w for w in subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", os.environ["GAME_PID"]],
                                           capture_output=True, text=True).stdout.split()]
    # The chart's tab: the keyboard in the standings window, and Ctrl+Tab.
    main = window_of_game()
    others = [w for w in standings if w != main]
    if others:
        subprocess.run(["xdotool", "windowactivate", "--sync", others[-1]], check=False)
    screen("standings-chart", "ctrl+Tab")
    screen("standings-closed", "Escape")
    if main:
        subprocess.run(["xdotool", "windowactivate", "--sync", main], check=False)
    screen("strip-hidden", "F4")
    press("F4")
    screen("force-marks", "F5")
    press("F5")
    screen("muted", "m")
    press("m")


def new_game():
    if trace.wait_phase(0, deadline=60) is None:
        raise Stuck("the title did not come")
    time.sleep(0.5)
    subprocess.run(["xdotool", "mousemove", "0", "0"], check=False)
    at_zoom()
    shot("title", b"", 10.0)
    screen("language-menu", "F6")
    # The language in use chosen again: its note shows, and nothing changes.
    codes = ["ja", "en", "zh_CN", "zh_TW", "ko", "de", "fr"]
    code = os.environ.get("TOUR_LOCALE", "ja").split(".")[0]
    code = code if code in codes else code.split("_")[0]
    screen("language-note", str(codes.index(code) + 1 if code in codes else 1))
    screen("title-again", "Escape")
    screen("scenario", "1")
    screen("hero-pick", "1", phase=1)
    screen("hero-question", *pick(1), phase=2)
    screen("difficulty", "1")
    screen("game-start", "1", phase=3)
    before = now()
    press(phase=4)
    shot("first-turn", before)
    side_screens()
    screen("new-game-question", "ctrl+n")
    press("Tab", "space", phase=0)


def back_to_title():
    if trace.phase() == 0:
        return
    before = now()
    key("ctrl+n")
    held_picture(before, 10.0)
    press("Tab", "space", phase=0, deadline=20)


def a_month():
    screen("load-menu", "2")
    press("1", phase=4)
    # Country 1: information on country 2, a save, a sale of food, land development.
    screen("info-pick", "3", phase=31)
    screen("info-page1", *pick(2), phase=32)
    screen("info-page2", "Return", phase=33)
    before = now()
    press("Return", phase=(34, 4))
    if trace.phase() == 34:
        shot("info-page3", before)
        press("Return", phase=4)
    screen("save-menu", "5")
    screen("saved", "3")
    press("Return", phase=4)
    screen("domestic", "1")
    screen("sale-dialog", "4", phase=11)
    screen("sale-question", "Right", "Right", "End", "Home", "Right", "Return", phase=12)
    screen("sale-result", "1")
    screen("domestic-again", "Return")
    screen("develop-question", "1", phase=5)
    screen("develop-result", "1")
    # Country 2: city inspection.
    press("Return", phase=4)
    screen("inspect-question", "1", "2", phase=6)
    screen("inspect-result", "1")
    # Country 3: a move to country 2.
    press("Return", phase=4)
    screen("transport-pick", "1", "3", phase=7)
    screen("transport-kings", *pick(2), phase=8)
    screen("transport-dialog", "2", phase=9)
    screen("transport-question", "Right", "Tab", "Right", "Right", "Tab", "End", "Return", phase=10)
    screen("transport-result", "1")
    # Country 4: the military menu and training.
    press("Return", phase=4)
    screen("military", "2")
    screen("train-question", "3", phase=13)
    screen("train-result", "1")
    # Country 5: an invasion, first of its own neighbour (refused), then of country 8.
    press("Return", phase=4)
    screen("invade-question", "2", "1", phase=16)
    screen("invade-pick", "1", phase=17)
    screen("refused-pick", *pick(4))
    press("Return", phase=17)
    screen("invade-confirm", *pick(8), phase=18)
    screen("battle-declared", "1", phase=19)
    screen("battle-orders", "Return", phase=20)
    screen("close-question", "alt+F4")
    screen("battle-orders-again", "Return")
    screen("battle-strike", "1")
    if trace.phase() == 20:
        screen("battle-next-day", "1", phase=(30, 99))
    if trace.wait_phase(30, 99, deadline=30) is not None and trace.phase() == 30:
        screen("conquest-settled", "Return")
    # Country 6: soldiers hired.
    press("Return", phase=4)
    screen("hire-dialog", "2", "2", phase=14)
    screen("hire-question", "Right", "Prior", "Return", phase=15)
    screen("hire-result", "1")
    # Country 7 waits; country 8, won just now, too, and the computers' turns follow.
    press("Return", phase=4)
    screen("waited", "4", phase=4)
    before = now()
    # The computers' turns go by on their own, their "N番国戦略中" too briefly for a picture:
    # the computer's turn shown is country 15's, which invades country 4 and waits for OK.
    press("4")
    # Country 15 invades country 4: fought off day by day.
    press(phase=19, deadline=120)
    shot("invaded", before)
    screen("defence-orders", "Return", phase=21)
    screen("defence-strike", "3")
    while trace.phase() == 21:
        before = now()
        press("3")
        held_picture(before, 20.0)
    if trace.wait_phase(30, 99, deadline=30) is not None:
        shot("defence-end", before)


def staff_roll():
    screen("load-menu-again", "2")
    press("2", phase=4)
    press("2", "1", phase=16)
    press("1", phase=17)
    press(*pick(2), phase=18)
    press("1", phase=19)
    press("Return", phase=20)
    screen("last-battle", "1", phase=(20, 30, 99))
    while trace.phase() in (20, 30, 99):
        press("1" if trace.phase() == 20 else "Return")
        trace.wait_phase(20, 30, 99, 1000, 1001, deadline=20)
        time.sleep(0.3)
    screen("staff-roll-first", phase=1001)
    screen("staff-roll-thanks", phase=1009, deadline=40)
    screen("staff-roll-end", phase=9999, deadline=40)


# Each part numbers its screens from a place of its own, so that a screen keeps its number in
# every language even when an earlier one did not come.
for first, part in ((1, new_game), (21, a_month), (71, staff_roll)):
    count = first - 1
    try:
        if part is not new_game:
            back_to_title()
        part()
    except Stuck as e:
        print(f"the tour's part {part.__name__} gave up: {e}", file=sys.stderr)
        missed.append(part.__name__)
saved = len([f for f in os.listdir(out) if f.endswith(".png") and f[:2].isdigit()])
print(f"{saved} screens saved in {out}" + (f"; missed: {', '.join(missed)}" if missed else ""))
sys.exit(1 if missed else 0)

# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program played as a screen reader plays it: from the title, through a load, a
food sale with its quantity dialog and an invasion, to a conquest, using nothing but the
accessibility tree (names, roles, actions and values). No pixel and no coordinate is read.

    play_by_tree.py ZOLGA_EXECUTABLE

Runs inside a display and a D-Bus session with the accessibility bus (with_reader_bus.sh).
The slot it loads is written here, in a data folder of its own: country 1 (the player's,
5000 soldiers trained to 100) borders country 2, held by one soldier, so that the battle is
won on its first day whatever the day's random term draws. Exits 77 (skipped) where pyatspi
is missing.
"""
import os
import subprocess
import sys
import tempfile
import time

try:
    import pyatspi
except ImportError:
    print("pyatspi is missing (python3-pyatspi)", file=sys.stderr)
    sys.exit(77)

# A busy machine may be slow; nothing here waits a fixed time.
DEADLINE_S = 60.0
POLL_S = 0.05

PLAYER_FOOD = 20000
PLAYER_SOLDIERS = 5000
SOLD = 3000  # food sold to the merchant: a multiple of the sale dialog's step of 10


def number(v):
    """A figure as every save writes it: a blank where the sign would be."""
    return f" {v}" if v >= 0 else str(v)


def slot_text():
    """Force 0 (hero 1, ザンバル) at country 1's turn, 1560, the first month, computers at
    the lowest level. Every other country belongs to forces 1 to 3."""
    lines = [",".join(number(v) for v in (0, 1560, 0, 0, 0))]
    for i in range(20):
        if i == 0:
            row = (0, 1000, PLAYER_FOOD, 50, 50, PLAYER_SOLDIERS, 100, 1, 0)
        elif i == 1:
            # Nothing to hire with and nothing to sell: it stays at one soldier.
            row = (1, 0, 0, 0, 0, 1, 0, 0, 0)
        else:
            owner = 1 if i < 7 else 2 if i < 14 else 3
            king = {5: 2, 10: 3, 15: 4}.get(i, 0)
            row = (owner, 500, 500, 20, 20, 800, 20, king, 0)
        lines.append(",".join(number(v) for v in row))
    lines += [number(0) + " " for _ in range(19)]
    return "".join(line + "\r\n" for line in lines)


class Stuck(Exception):
    pass


def wait_for(what, probe, deadline=DEADLINE_S):
    """Polls probe until it gives something true, which it returns."""
    end = time.monotonic() + deadline
    last_error = None
    while time.monotonic() < end:
        try:
            got = probe()
            if got:
                return got
        except Exception as e:  # the tree changes under the walk
            last_error = e
        time.sleep(POLL_S)
    raise Stuck(f"waited {deadline:.0f} s for {what}" + (f" ({last_error})" if last_error else ""))


def showing(o):
    return o.getState().contains(pyatspi.STATE_SHOWING)


def walk(o):
    yield o
    for i in range(o.childCount):
        c = o.getChildAtIndex(i)
        if c is not None:
            yield from walk(c)


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        a = desktop.getChildAtIndex(i)
        if a is not None and a.get_process_id() == pid and a.childCount > 0:
            return a
    return None


class Reader:
    def __init__(self, pid):
        self.app = wait_for("the game on the accessibility bus", lambda: application(pid))

    def window(self):
        for i in range(self.app.childCount):
            w = self.app.getChildAtIndex(i)
            if w is not None and w.getRole() == pyatspi.ROLE_FRAME:
                return w
        return None

    def find(self, role, name=None, within=None, prefix=False):
        """The first showing object of that role (and name) in the tree."""
        for o in walk(within or self.app):
            if o.getRole() != role or not showing(o):
                continue
            if name is None or o.name == name or (prefix and o.name.startswith(name)):
                return o
        return None

    def message(self):
        """The message panel: the window's label that is no menu's number, year or month."""
        w = self.window()
        for i in range(w.childCount):
            stage = w.getChildAtIndex(i)
            for j in range(stage.childCount):
                o = stage.getChildAtIndex(j)
                if o.getRole() == pyatspi.ROLE_LABEL and showing(o) and "：" not in o.name[:3]:
                    return o.name
        return ""

    def wait_message(self, words):
        return wait_for(f"the message «{words}»", lambda: words in self.message())

    def press(self, role, name, prefix=False):
        o = wait_for(f"{name} to show", lambda: self.find(role, name, prefix=prefix))
        act = o.queryAction()
        names = [act.getName(i) for i in range(act.nActions)]
        if "Press" not in names:
            raise Stuck(f"{name} has no press action, only {names}")
        act.doAction(names.index("Press"))

    def button(self, name):
        self.press(pyatspi.ROLE_PUSH_BUTTON, name)

    def map(self):
        return wait_for("the map", lambda: self.find(pyatspi.ROLE_LIST))

    def country(self, number):
        return self.map().getChildAtIndex(number - 1)


def check(condition, what):
    if not condition:
        raise AssertionError(what)


def play(r):
    # The title: the mode menu, its buttons carrying their numbers.
    r.wait_message("モードを選択してください")
    r.button("2 データロード")
    r.wait_message("ロードするファイルを選んでください")
    r.button("1 ファイル１")
    r.wait_message("それではゲームのスタートです")

    # Country 1's turn, once the load's second has passed.
    r.wait_message("ザンバル様、 1番国（国王ザンバル）にご命令を")
    check(f"食糧 {PLAYER_FOOD}" in r.message(), r.message())
    country1 = r.country(1)
    check(country1.getRole() == pyatspi.ROLE_LIST_ITEM, country1.getRoleName())
    check(country1.name.startswith("1番国、ザンバルの勢力、国王ザンバル、兵士5000人"), country1.name)
    check(country1.getState().contains(pyatspi.STATE_SELECTED), "the acting country is not selected")
    check(r.country(2).name == "2番国、ロクセイの勢力、国王無名将軍、兵士1人、隣国1・3・4・14", r.country(2).name)

    # A command with a quantity dialog: the sale of food.
    r.button("1 政治")
    r.wait_message("やはり国の基盤を作る事が大切ですな")
    r.button("4 食糧売却")
    slider = wait_for("the sale dialog's slider", lambda: r.find(pyatspi.ROLE_SLIDER))
    dialog = slider.parent
    while dialog.getRole() not in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW):
        dialog = dialog.parent
    check(slider.name == "食糧", slider.name)
    value = slider.queryValue()
    # Its value is the food itself, up to all the country holds.
    check(value.maximumValue == PLAYER_FOOD, value.maximumValue)
    check(value.currentValue == 0, value.currentValue)
    value.currentValue = SOLD
    wait_for("the slider at the amount set", lambda: slider.queryValue().currentValue == SOLD)
    ok = wait_for("the dialog's OK", lambda: r.find(pyatspi.ROLE_PUSH_BUTTON, "ＯＫ", within=dialog))
    ok.queryAction().doAction(0)
    r.wait_message(f"食糧 {SOLD}を　金 {SOLD // 10}に換金してもよろしいですか？")
    r.button("1 可")
    r.wait_message("商人「毎度ありがとうございました」")
    r.button("ＯＫ")
    r.wait_message("やはり国の基盤を作る事が大切ですな")
    r.button("5 戻る")
    r.wait_message(f"食糧 {PLAYER_FOOD - SOLD}")

    # The invasion: the food it needs, the pick of the target on the map, the last word.
    r.button("2 軍事")
    r.wait_message("戦に勝つにはやはり軍備を整えませぬとな")
    r.button("1 侵攻")
    r.wait_message(f"侵攻を実行するには食糧 {2 * PLAYER_SOLDIERS}が必要ですが")
    r.button("1 可")
    r.wait_message("どこへの侵攻ですか？")
    target = r.country(2)
    wait_for("country 2 to be pickable", lambda: target.queryAction().nActions > 0)
    target.queryAction().doAction(0)
    r.wait_message("ザンバル「では侵攻しますぞ！？」")
    r.button("1 可")
    r.wait_message(" 1番国のザンバルが 2番国に侵攻を始めました！")
    # The map now tells the battle.
    battle = wait_for("the battle on the map", lambda: r.find(pyatspi.ROLE_LIST, "攻撃側", prefix=True))
    check("守備側2番国　国王無名将軍　兵士1人" in battle.name, battle.name)
    r.button("ＯＫ")
    r.wait_message("ザンバルに指示を与えてください")
    r.button("1 戦闘しろ")

    # The conquest, and the country taken plays its own turn for the player.
    r.wait_message("守備側の無名将軍は討ち取られ、国は攻撃側に奪われました")
    r.button("ＯＫ")
    r.wait_message("ザンバル様、 2番国（国王無名将軍）にご命令を")
    wait_for("country 2 named as the player's",
             lambda: r.country(2).name.startswith("2番国、ザンバルの勢力、国王無名将軍、兵士0人、"))
    name = r.country(2).name
    # The battle's truce of three months, one of them counted off at the country's own turn.
    check("、休戦あと2ケ月、" in name, name)
    check(r.country(2).getState().contains(pyatspi.STATE_SELECTED), "the conquered country's turn is not marked")


def main():
    game_exe = sys.argv[1]
    with tempfile.TemporaryDirectory() as home:
        data = os.path.join(home, "data")
        os.makedirs(os.path.join(data, "zolga"))
        with open(os.path.join(data, "zolga", "SaveData1.Dat"), "w", encoding="ascii", newline="") as f:
            f.write(slot_text())
        runtime = os.path.join(home, "runtime")
        os.makedirs(runtime, mode=0o700)
        env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime, XDG_DATA_HOME=data, XDG_CONFIG_HOME=os.path.join(home, "config"),
                   SDL_AUDIODRIVER="dummy", LANGUAGE="ja", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        env.pop("QT_QPA_PLATFORM", None)
        game = subprocess.Popen([game_exe, "--mute", "--lang", "ja"], env=env)
        try:
            play(Reader(game.pid))
        except Exception as e:  # Stuck, a failed check, or the bus refusing a call
            print(f"FAILED: {type(e).__name__}: {e}", file=sys.stderr)
            return 1
        finally:
            game.kill()
            game.wait()
    print("played from the title to a conquest by the tree alone")
    return 0


if __name__ == "__main__":
    sys.exit(main())

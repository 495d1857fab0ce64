#!/usr/bin/python3
"""The real program as a screen reader meets it, over the desktop's accessibility bus (AT-SPI):
run inside a D-Bus session on a display of its own (tests/on-display.sh), it starts the bus,
starts the game with Qt's bridge switched on, reads the tree, presses buttons through their
actions, plays a line by keyboard and asks the close question, checking what a reader is told:
names, roles, descriptions and their change events.

With "keyboard" it plays a whole game by the keyboard alone instead, the reader telling whose
turn it is, and counts the key presses each line takes.

usage: screen_reader_test.py PROGRAM [keyboard]
"""
import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

program = sys.argv[1]
keyboard_game = len(sys.argv) > 2 and sys.argv[2] == "keyboard"
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what, flush=True)


def wait_for(condition, seconds=10.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump()
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    return None


events = []


def on_event(e):
    try:
        events.append((e.type, e.source.name if e.source else None, e.source.getRoleName()))
    except Exception:
        pass


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def walk(acc):
    yield acc
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def game_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "Quadrolix":
            return app
    return None


def find(app, role, name=None, starts=None):
    for acc in walk(app):
        try:
            if acc.getRoleName() != role:
                continue
            if name is not None and acc.name != name:
                continue
            if starts is not None and not acc.name.startswith(starts):
                continue
            return acc
        except Exception:
            continue
    return None


def showing(acc):
    return acc is not None and acc.getState().contains(pyatspi.STATE_SHOWING)


def press(acc):
    action = acc.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check("Press" in names, "no press action on %r" % acc.name)
    action.doAction(names.index("Press"))


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)
    time.sleep(0.05)


def play_by_keyboard(app):
    """A whole game with Tab and Enter only: Tab to the start button, Enter; then for every line
    Tab until a line shows under the pointer, Enter. The median line takes at most three keys."""
    board = wait_for(lambda: find(app, "canvas", "Spielfeld"))
    check(board is not None, "no board")
    if board is None:
        return
    key("Tab")
    key("Return")
    presses = []
    for _ in range(60):
        state = wait_for(lambda: board.description.startswith(("Sie sind am Zug",
                                                                "Das Spiel ist zu Ende")), 30)
        if not state or board.description.startswith("Das Spiel ist zu Ende"):
            break
        n = 0
        while "Unter dem Zeiger" not in board.description and n < 10:
            key("Tab")
            n += 1
            wait_for(lambda: "Unter dem Zeiger" in board.description, 2)
        key("Return")
        presses.append(n + 1)
        # The line drawn: the preview goes, and the turn passes or a box is claimed.
        wait_for(lambda: "Unter dem Zeiger" not in board.description, 5)
    check(board.description.startswith("Das Spiel ist zu Ende"),
          "the game did not end: %r" % board.description)
    check(presses, "no line drawn")
    if presses:
        median = sorted(presses)[len(presses) // 2]
        print("lines %d, key presses per line %r, median %d" % (len(presses), presses, median))
        check(median <= 3, "the median line took %d key presses" % median)
    # The result, then the list: Enter, a name and Enter.
    check(wait_for(lambda: find(app, "dialog", starts=("Sie haben gewonnen", "Der Computer hat"))
                   is not None, 10), "no result dialog")
    key("Return")
    check(wait_for(lambda: (lambda d: d if showing(d) else None)(find(app, "dialog", "Gewonnene Kästchen")), 10),
          "no high-score dialog")
    subprocess.run(["xdotool", "type", "--delay", "60", "Erika"], check=True)
    key("Return")
    check(wait_for(lambda: board.description.startswith("Kein Spiel läuft"), 10),
          "no idle board after the list: %r" % board.description)


home = tempfile.mkdtemp(prefix="quadrolix-reader-")
runtime = os.path.join(home, "run")
os.mkdir(runtime, 0o700)
documents = os.path.join(home, "Documents")
os.mkdir(documents)
# Shape 5 (9 x 5 boxes), mode "Standard", the delay off.
with open(os.path.join(documents, "Quadrolix_x.mrk"), "w") as f:
    f.write("[optionen]\r\nstelle=5\r\nstatus=0\r\nhell=2\r\nantwort=0\r\n")
env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime, XDG_DATA_HOME=os.path.join(home, "data"),
           XDG_CONFIG_HOME=os.path.join(home, "config"), XDG_DATA_DIRS=os.path.join(home, "none"),
           XDG_CONFIG_DIRS=os.path.join(home, "none"), QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
           QT_QPA_PLATFORM="xcb")
if keyboard_game:
    # The game's short pauses (the computer's thinking, its line's flash) at a tenth: the test
    # waits for what the reader is told, not for the clock.
    env["QUADROLIX_PAUSE_PERCENT"] = "10"
bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                       stderr=subprocess.DEVNULL)
game = None
try:
    time.sleep(0.3)
    game = subprocess.Popen([program], env=env, cwd=home)
    app = wait_for(game_app, 15)
    check(app is not None, "the game is not on the accessibility bus")
    if app is None:
        raise SystemExit(1)
    for kind in ("object:property-change:accessible-name",
                 "object:property-change:accessible-description", "window:activate"):
        pyatspi.Registry.registerEventListener(on_event, kind)

    if keyboard_game:
        play_by_keyboard(app)
        raise SystemExit(0 if not failures else 1)

    frame = wait_for(lambda: find(app, "frame", "Quadrolix"))
    check(frame is not None, "no frame named Quadrolix: %r" %
          [(app.getChildAtIndex(i).getRoleName(), app.getChildAtIndex(i).name)
           for i in range(app.childCount)])
    board = wait_for(lambda: find(app, "canvas", "Spielfeld"))
    check(board is not None, "no board")
    check(board is not None and board.description.startswith("Kein Spiel läuft. 45 von 45"),
          "board while idle: %r" % (board and board.description))
    for name in ("Spiel starten", "Gitter-Typ 6 von 10: Loser", "Computer-Modus: Standard",
                 "Gitter-Helligkeit 3 von 5", "Verzögerung aus", "Bonus-Sterne aus", "Bestenliste",
                 "Minimieren", "Beenden"):
        check(find(app, "push button", name) is not None, "no push button %r" % name)
    check(find(app, "label", "Spieler: 0 von 45 Punkten, mindestens 23") is not None,
          "no scoreboard line for the player")

    # A press through the reader does what a click does, and the name follows.
    press(find(app, "push button", "Verzögerung aus"))
    check(wait_for(lambda: find(app, "push button", "Verzögerung ein")) is not None,
          "the delay button's name did not follow its state")
    press(find(app, "push button", "Verzögerung ein"))
    wait_for(lambda: find(app, "push button", "Verzögerung aus"))

    # The game starts from the reader: the lottery says who begins.
    events.clear()
    press(find(app, "push button", "Spiel starten"))
    lottery = wait_for(lambda: find(app, "dialog", "Wer beginnt?"))
    check(lottery is not None and lottery.description in (
        "Der Beginner wird per Zufall ermittelt.", "Sie beginnen.", "Der Computer beginnt."),
          "no lottery dialog with its text")
    outcome = wait_for(lambda: lottery is not None and
                       lottery.description in ("Sie beginnen.", "Der Computer beginnt."), 15)
    check(outcome, "the lottery did not tell who begins")
    check(wait_for(lambda: board.description.startswith("Sie sind am Zug"), 20),
          "never the player's turn: %r" % board.description)
    check(any(t == "object:property-change:accessible-description" and n == "Wer beginnt?"
              for t, n, r in events), "the lottery's outcome was not told")
    check(any(t == "object:property-change:accessible-description" and n == "Spielfeld"
              for t, n, r in events), "the board's changes were not told")

    # One line by keyboard: Tab shows it under the pointer, Enter draws it.
    key("Tab")
    check(wait_for(lambda: "Unter dem Zeiger:" in board.description),
          "Tab showed no line: %r" % board.description)
    events.clear()
    key("Return")
    check(wait_for(lambda: board.description.startswith("Sie sind am Zug") and
                   "Unter dem Zeiger" not in board.description, 20),
          "the line was not drawn: %r" % board.description)
    check(any(t == "object:property-change:accessible-description" and n == "Spielfeld"
              for t, n, r in events), "the turn's change was not told")

    # The close question reads its title and its text as it opens.
    events.clear()
    key("Escape")
    question = wait_for(lambda: (lambda d: d if showing(d) else None)(find(app, "dialog", "Programm beenden")))
    check(question is not None and question.description.startswith("Das begonnene Spiel"),
          "no close question with its text")
    check(find(app, "push button", "OK") is not None and find(app, "push button", "Abbrechen"),
          "the question's buttons are not named")
    key("Return")
    code = game.wait(15)
    check(code == 0, "the game did not end after the answer: %r" % code)
except SystemExit:
    pass
finally:
    if game is not None and game.poll() is None:
        game.kill()
    bus.terminate()

if failures:
    print("%d check(s) failed" % len(failures))
    sys.exit(1)
print("all checks passed")

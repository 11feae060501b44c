#!/usr/bin/python3
"""Drives the installed ostrel program inside a test machine, as a user would.

Runs inside a display (Xvfb) and a D-Bus session (see `session`). Starts the real `ostrel`
binary, finds its widgets through the accessibility tree (AT-SPI), presses buttons with real
X pointer clicks and answers dialogs with real key presses (xdotool). The log text is read only
to know when an action has finished and to keep it for the report; whether an action did the
right thing is checked afterwards by the caller with the system's own tools.

Usage: driver.py OUTDIR STEP...
  click:N          press the left-panel button "N. ..."
  confirm[:TITLE]  a Yes/No question (with that title) must appear; answer it with Enter (Yes is
                   the default); its text is kept whole as question-N.txt in OUTDIR
  pick:TITLE[:TEXT] an item picker (an input dialog with a list) with that title must appear, its
                   chosen item holding TEXT; accept that item with Enter
  decline[:TITLE]  a Yes/No question (with that title) must appear; answer it No (Escape)
  refuse[:TITLE]   an error box with a single OK button (and that title) must appear; close it
                   with Enter
  log-menu:TEXT    right-click the log view and choose the menu item that starts with TEXT
                   ("_" stands for a space); by its place in LOG_MENU when the accessibility
                   tree shows no menu items
  type-order:ORDER the "Change boot order" input dialog must appear; type ORDER and Enter
  done-ok          wait until the log reports the action's end; it must be the success line
  done-any         wait until the log reports the action's end, either line
  quiet:SECONDS    for SECONDS, no action may end and no dialog may appear
  close-window     ask the main window to close, as a window manager's close button does
  answer:TEXT      a dialog must appear; press its button TEXT ("_" stands for a space)
  exits            the program must end by itself, with exit status 0
  wait-proc:NAME   wait until a process named NAME (any user's) runs
  kill             kill the program (SIGKILL), as a crash or a killed session would
  wait-log:TEXT    wait until the log shows TEXT ("_" stands for a space)
  idle             wait until every action button can be pressed again
  save-log         Ctrl+S in the main window; the "Save log" file dialog must appear; accept
                   the name it proposes with Enter
Exit status 0 only when every step went as stated.
"""
import ctypes
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib


def installed_title():
    """The window title carries the upstream part of the installed package's version (the
    build takes both from project(VERSION)), so the driver needs no copy of it."""
    r = subprocess.run(["dpkg-query", "-W", "-f", "${Version}", "ostrel"],
                       capture_output=True, text=True, timeout=60)
    if r.returncode != 0 or not r.stdout:
        sys.exit("driver: the ostrel package is not installed: %s" % r.stderr.strip())
    return "Ostrel vers " + r.stdout.rsplit("-", 1)[0]


TITLE = installed_title()
BUTTONS = {
    1: "1. Diagnose (safe, read-only)",
    2: "2. Show boot menu entries (grub.cfg)",
    3: "3. Rebuild boot menu (update-grub)",
    4: "4. Reinstall GRUB -> internal ESP",
    5: "5. Make external drive self-booting",
    6: "6. Change UEFI boot order",
    7: "7. Deep clean GRUB (undo Boot-Repair mess)",
    8: "8. Post-upgrade GRUB repair",
}
OK_LINE = "[ OK ] Changes written, process complete."
ERR_LINE = "[ !! ] Finished, but with errors -- review the log above before rebooting."
YES, NO = "Yes", "No"


def use_texts(path):
    """The program in another language (LANGUAGE set for it): the texts the driver looks for,
    from a JSON file of the job's (title, buttons "1" to "8", ok_line, err_line, yes, no)."""
    global TITLE, OK_LINE, ERR_LINE, YES, NO
    import json
    with open(path, encoding="utf-8") as f:
        texts = json.load(f)
    TITLE = texts.get("title", TITLE).replace("%1", TITLE.rsplit(" ", 1)[-1])
    BUTTONS.update({int(k): v for k, v in texts.get("buttons", {}).items()})
    OK_LINE, ERR_LINE = texts.get("ok_line", OK_LINE), texts.get("err_line", ERR_LINE)
    YES, NO = texts.get("yes", YES), texts.get("no", NO)


if os.environ.get("OSTREL_DRIVER_TEXTS"):
    use_texts(os.environ["OSTREL_DRIVER_TEXTS"])
DIALOG_ROLES = (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT)
ACTION_DEADLINE = float(os.environ.get("OSTREL_ACTION_DEADLINE", "1200"))

OUT = sys.argv[1]
STEPS = sys.argv[2:]
T0 = time.monotonic()


def note(msg):
    line = "[driver %7.1fs] %s" % (time.monotonic() - T0, msg)
    print(line, flush=True)


class StepFailed(Exception):
    pass


def sh(*cmd, check=True):
    r = subprocess.run(cmd, capture_output=True, text=True, timeout=60)
    if check and r.returncode != 0:
        raise StepFailed("%s failed: %s" % (" ".join(cmd), r.stderr.strip()))
    return r.stdout


def pump():
    """Lets the accessibility library take in the events it has received (no main loop runs
    here), and forgets cached trees so every query sees the program as it is now."""
    ctx = GLib.MainContext.default()
    while ctx.pending():
        ctx.iteration(False)
    try:
        Atspi.Accessible.clear_cache(pyatspi.Registry.getDesktop(0))
    except Exception:
        pass


# Every poll walks the program's accessibility tree over D-Bus, on the test machine's one
# emulated CPU that the action needs too: the update-grub of the Windows menu fix took 186 s
# polled every 0.3 s, and 66 s run by hand in the same machine. Dialogs come within seconds, so
# the first seconds are polled closely and a long wait, an action's, only every few seconds.
QUICK_POLL_SECONDS = 10
QUICK_POLL_INTERVAL = 0.3
SLOW_POLL_INTERVAL = 3.0


def poll_interval(waited):
    return QUICK_POLL_INTERVAL if waited < QUICK_POLL_SECONDS else SLOW_POLL_INTERVAL


def poll(what, fn, deadline):
    start = time.monotonic()
    end = start + deadline
    while True:
        pump()
        try:
            v = fn()
        except StepFailed:
            raise
        except Exception:  # the tree changes under us while windows come and go
            v = None
        if v:
            return v
        if time.monotonic() > end:
            raise StepFailed("timed out after %ss waiting for %s" % (deadline, what))
        time.sleep(poll_interval(time.monotonic() - start))


def children(acc):
    out = []
    try:
        for i in range(acc.childCount):
            c = acc.getChildAtIndex(i)
            if c is not None:
                out.append(c)
    except Exception:
        pass
    return out


def descendants(acc, pred, depth=0):
    found = []
    if depth > 30:
        return found
    for c in children(acc):
        try:
            if pred(c):
                found.append(c)
        except Exception:
            pass
        found.extend(descendants(c, pred, depth + 1))
    return found


def showing(acc):
    try:
        st = acc.getState()
        return st.contains(pyatspi.STATE_SHOWING) or st.contains(pyatspi.STATE_VISIBLE)
    except Exception:
        return False


def role(acc):
    try:
        return acc.getRole()
    except Exception:
        return None


class App:
    def __init__(self, proc):
        self.proc = proc
        self.acc = None
        self.main_wid = None

    def find(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            try:
                if app.get_process_id() == self.proc.pid:
                    return app
            except Exception:
                pass
        return None

    def app(self):
        if self.proc.poll() is not None:
            raise StepFailed("ostrel exited with status %s" % self.proc.returncode)
        if self.acc is None:
            self.acc = self.find()
        return self.acc

    def windows(self):
        return [w for w in children(self.app()) if showing(w)]

    # Message boxes may carry the main window's title, so windows are told apart by role.
    def main(self):
        for w in self.windows():
            if w.name == TITLE and role(w) not in DIALOG_ROLES:
                return w
        return None

    def dialogs(self):
        return [w for w in self.windows()
                if role(w) in DIALOG_ROLES or (w.name != TITLE and role(w) in (
                    pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW))]

    def log_widget(self):
        m = self.main()
        if m is None:
            return None
        cands = []
        for d in descendants(m, lambda a: role(a) in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
                                                       pyatspi.ROLE_DOCUMENT_TEXT,
                                                       pyatspi.ROLE_DOCUMENT_FRAME,
                                                       pyatspi.ROLE_PARAGRAPH)):
            try:
                d.queryText()
            except Exception:
                continue
            e = d.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            cands.append((e.width * e.height, d))
        if not cands:
            return None
        return max(cands, key=lambda c: c[0])[1]

    def log_text(self):
        w = self.log_widget()
        if w is None:
            return ""
        t = w.queryText()
        return t.getText(0, t.characterCount)


def center(acc):
    e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    if e.width <= 0 or e.height <= 0:
        raise StepFailed("widget %r has no extents" % acc.name)
    return e.x + e.width // 2, e.y + e.height // 2


def click(acc):
    x, y = center(acc)
    sh("xdotool", "mousemove", "--sync", str(x), str(y))
    sh("xdotool", "click", "1")


def buttons(acc):
    return [b for b in descendants(acc, lambda a: role(a) in (pyatspi.ROLE_PUSH_BUTTON,
                                                              pyatspi.ROLE_TOGGLE_BUTTON))
            if showing(b)]


def dialog_xwindow(app):
    """The X window of the newest visible top-level of ostrel other than its main window."""
    out = sh("xdotool", "search", "--onlyvisible", "--pid", str(app.proc.pid), check=False)
    wids = [w for w in out.split() if w != app.main_wid]
    return wids[-1] if wids else None


def press_key_in_dialog(app, key_args):
    wid = poll("the dialog's X window", lambda: dialog_xwindow(app), 20)
    sh("xdotool", "windowfocus", "--sync", wid, check=False)
    sh("xdotool", *key_args)


def counts(app):
    t = app.log_text()
    return t.count(OK_LINE), t.count(ERR_LINE)


def dialog_text(d):
    parts = []
    for a in descendants(d, lambda a: role(a) in (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC,
                                                  pyatspi.ROLE_TEXT)):
        if a.name:
            parts.append(a.name)
        else:
            try:
                t = a.queryText()
                parts.append(t.getText(0, t.characterCount))
            except Exception:
                pass
    return " | ".join(p.replace("\n", " ") for p in parts if p)


def step_click(app, n, state):
    m = poll("the main window %r" % TITLE, app.main, 60)
    want = BUTTONS[n]
    bs = buttons(m)
    match = [b for b in bs if b.name == want]
    if not match:
        match = [b for b in bs if b.name.startswith("%d." % n)]
        if not match:
            raise StepFailed("no button %r; buttons are %r" % (want, [b.name for b in bs]))
        note("WARN: button text is %r, expected %r" % (match[0].name, want))
    state["counts"] = counts(app)
    state["dialogs_before"] = len(app.dialogs())
    note("clicking %r" % match[0].name)
    click(match[0])


def wait_dialog(app, what, deadline=60):
    return poll(what, lambda: (app.dialogs() or [None])[-1], deadline)


def keep_question_text(d, state):
    """Keeps the question's text whole, its line breaks included, as question-N.txt."""
    state["questions"] = state.get("questions", 0) + 1
    parts = []
    for a in descendants(d, lambda a: role(a) in (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC, pyatspi.ROLE_TEXT)):
        if a.name:
            parts.append(a.name)
    with open(os.path.join(OUT, "question-%d.txt" % state["questions"]), "w") as f:
        f.write("\n".join(parts) + "\n")


def step_confirm(app, state, title=""):
    d = wait_dialog(app, "the confirmation question")
    names = sorted(b.name for b in buttons(d))
    note("question %r: %s; buttons %r" % (d.name, dialog_text(d), names))
    keep_question_text(d, state)
    if YES not in names or NO not in names:
        raise StepFailed("expected a %s/%s question, got buttons %r" % (YES, NO, names))
    if title and d.name != title.replace("_", " "):
        raise StepFailed("expected the title %r, got %r" % (title.replace("_", " "), d.name))
    press_key_in_dialog(app, ["key", "Return"])
    try:
        poll("the question to close", lambda: not app.dialogs(), 10)
    except StepFailed:
        note("WARN: Enter did not answer the question; clicking Yes")
        click([b for b in buttons(d) if b.name == YES][0])
        poll("the question to close", lambda: not app.dialogs(), 10)
    note("answered Yes")


def combo_items(combo):
    """The names of a combo box's items, from its list (Qt keeps it as the combo's child)."""
    items = []
    for lst in children(combo):
        for it in children(lst):
            if it.name:
                items.append(it.name)
    return items


def combo_current(combo):
    for get in (lambda: combo.name,
                lambda: combo.queryText().getText(0, combo.queryText().characterCount)):
        try:
            v = get()
        except Exception:
            v = None
        if v:
            return v
    return ""


def step_pick(app, arg, state):
    title, _, want = arg.partition(":")
    title, want = title.replace("_", " "), want.replace("_", " ")
    d = poll("the item picker %r" % title, lambda: [w for w in app.dialogs() if w.name == title], 120)[0]
    combos = descendants(d, lambda a: role(a) == pyatspi.ROLE_COMBO_BOX)
    if not combos:
        raise StepFailed("the dialog %r has no list to pick from: %s" % (title, dialog_text(d)))
    current = combo_current(combos[0])
    items = combo_items(combos[0])
    note("picker %r: %s; items %r; chosen %r; buttons %r" % (d.name, dialog_text(d), items, current,
                                                            sorted(b.name for b in buttons(d))))
    state.setdefault("picks", []).append(current)
    if want and want not in current:
        raise StepFailed("the chosen item is %r, not one with %r" % (current, want))
    press_key_in_dialog(app, ["key", "Return"])
    poll("the picker to close", lambda: not [w for w in app.dialogs() if w.name == title], 10)
    note("accepted %r" % current)


def step_wait_proc(app, name, state):
    # pgrep is cheap beside a walk of the accessibility tree: a process that runs for a few
    # seconds is not missed between two looks.
    end = time.monotonic() + ACTION_DEADLINE
    while subprocess.run(["pgrep", "-x", name], capture_output=True).returncode != 0:
        app.app()
        if time.monotonic() > end:
            raise StepFailed("timed out after %ss waiting for a process named %r" % (ACTION_DEADLINE, name))
        time.sleep(0.5)
    note("a process named %r runs" % name)


def step_kill(app, state):
    app.proc.kill()
    app.proc.wait(30)
    note("killed the program (SIGKILL): exit status %s" % app.proc.returncode)


def step_decline(app, state, title=""):
    d = wait_dialog(app, "the confirmation question")
    names = sorted(b.name for b in buttons(d))
    note("question %r: %s; buttons %r" % (d.name, dialog_text(d), names))
    if YES not in names or NO not in names:
        raise StepFailed("expected a %s/%s question, got buttons %r" % (YES, NO, names))
    if title and d.name != title.replace("_", " "):
        raise StepFailed("expected the title %r, got %r" % (title.replace("_", " "), d.name))
    press_key_in_dialog(app, ["key", "Escape"])
    poll("the question to close", lambda: not app.dialogs(), 10)
    note("answered No")


def step_refuse(app, state, title=""):
    d = wait_dialog(app, "the refusal message")
    names = [b.name for b in buttons(d)]
    text = dialog_text(d)
    note("refusal %r: %s; buttons %r" % (d.name, text, names))
    state.setdefault("refusals", []).append(text)
    if names != ["OK"]:
        raise StepFailed("expected an error box with a single OK button, got %r" % names)
    if title and d.name != title.replace("_", " "):
        raise StepFailed("expected the title %r, got %r" % (title.replace("_", " "), d.name))
    press_key_in_dialog(app, ["key", "Return"])
    try:
        poll("the error box to close", lambda: not app.dialogs(), 10)
    except StepFailed:
        note("WARN: Enter did not close the error box; clicking OK")
        click(buttons(d)[0])
        poll("the error box to close", lambda: not app.dialogs(), 10)


def menu_items(app):
    return [i for w in children(app.app())
            for i in descendants(w, lambda a: role(a) in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM))]


# The log view's context menu as Ostrel::show_log_menu in app/log_view.cpp builds it, top to
# bottom: QTextEdit's own menu for a read-only view, then the program's items. None marks a
# separator. Qt's arrow keys skip separators and disabled items: "Copy" is disabled without a
# selection and "Select All" when the log is empty, so an item is chosen by its place only when
# no item below it can be disabled. Keep this list in step with that function.
LOG_MENU = [
    ("Copy", "disabled without a selection"),
    None,
    ("Select All", "disabled while the log is empty"),
    None,
    ("Save log\u2026", ""),
    ("Copy report", ""),
    None,
    ("Restart into Windows once\u2026", ""),
    ("Start Mint by the fallback path\u2026", ""),
    ("Remove dead firmware entries\u2026", ""),
]


def ups_to(want):
    """How many Up presses, in the menu opened with nothing selected (the first goes to the last
    item), select the item named WANT (else the first from the bottom that starts with it), and
    its name; raises StepFailed when its place cannot tell."""
    items = [e for e in LOG_MENU if e is not None][::-1]
    names = [name for name, _ in items]
    at = names.index(want) if want in names else next(
        (k for k, name in enumerate(names) if name.startswith(want)), None)
    if at is None:
        raise StepFailed("no item %r in the log menu's list %r" % (want, names[::-1]))
    for name, may_be_disabled in items[:at + 1]:
        if may_be_disabled:
            raise StepFailed("%r may be disabled (%s), so the place of %r does not tell how many "
                             "Up presses reach it" % (name, may_be_disabled, names[at]))
    return at + 1, names[at]


def step_log_menu(app, text, state):
    """Opens the log view's context menu with a right click and chooses the item that starts with TEXT."""
    want = text.replace("_", " ")
    log = poll("the log view", app.log_widget, 60)
    x, y = center(log)
    state["counts"] = counts(app)
    sh("xdotool", "mousemove", "--sync", str(x), str(y))
    sh("xdotool", "click", "3")
    menu = poll("the log's context menu (a new X window)", lambda: dialog_xwindow(app), 20)
    try:
        items = poll("the menu's items", lambda: menu_items(app) or None, 10)
    except StepFailed:
        items = []
    match = [i for i in items if i.name.startswith(want)]
    if match:
        note("choosing %r from the log's menu" % match[0].name)
        click(match[0])
    else:
        # The accessibility tree does not show the menu's items: the item is found by its
        # place in the menu, counted from the bottom.
        ups, name = ups_to(want)
        note("the menu's items are not in the accessibility tree (%r); choosing %r, item %d from "
             "the bottom of the menu (the list in driver.py), with Up x%d and Return"
             % ([i.name for i in items], name, ups, ups))
        sh("xdotool", "windowfocus", "--sync", menu, check=False)
        sh("xdotool", "key", *(["Up"] * ups + ["Return"]))


def step_type_order(app, order, state):
    d = poll("the 'Change boot order' dialog",
             lambda: [w for w in app.dialogs() if w.name == "Change boot order"], 120)[0]
    note("input dialog: %s" % dialog_text(d))
    edits = descendants(d, lambda a: role(a) in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
                                                 pyatspi.ROLE_PASSWORD_TEXT))
    if not edits:
        raise StepFailed("no text field in the input dialog")
    edit = edits[0]
    click(edit)
    press_key_in_dialog(app, ["key", "ctrl+a", "BackSpace"])
    sh("xdotool", "type", "--delay", "40", order)
    t = edit.queryText()
    typed = t.getText(0, t.characterCount)
    if typed != order:
        raise StepFailed("the field holds %r after typing %r" % (typed, order))
    note("typed %r" % typed)
    press_key_in_dialog(app, ["key", "Return"])
    poll("the input dialog to close",
         lambda: not [w for w in app.dialogs() if w.name == "Change boot order"], 10)


def step_done(app, state, need_ok):
    ok0, err0 = state["counts"]
    ok, err = poll("the end of the action in the log",
                   lambda: (lambda c: c if c[0] + c[1] > ok0 + err0 else None)(counts(app)),
                   ACTION_DEADLINE)
    if err > err0:
        note("the action ended with errors")
        if need_ok:
            raise StepFailed("the log reports: %s" % ERR_LINE)
    else:
        note("the action ended: %s" % OK_LINE)


def step_quiet(app, secs, state):
    c0 = state.get("counts") or counts(app)
    end = time.monotonic() + secs
    while time.monotonic() < end:
        if app.dialogs():
            raise StepFailed("a dialog appeared: %s" % dialog_text(app.dialogs()[-1]))
        if counts(app) != c0:
            raise StepFailed("an action ended although none should have run")
        time.sleep(0.5)
    note("nothing happened for %s s" % secs)


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


def step_close_window(app, state):
    """Sends WM_DELETE_WINDOW, as a window manager does for its close button (Xvfb runs none)."""
    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x.XFlush.argtypes = [ctypes.c_void_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    dpy = x.XOpenDisplay(None)
    if not dpy:
        raise StepFailed("cannot open the X display")
    event = (ctypes.c_byte * 192)()  # an XEvent is a union of 24 longs
    msg = XClientMessageEvent.from_buffer(event)
    msg.type = 33  # ClientMessage
    msg.window = int(app.main_wid)
    msg.message_type = x.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
    msg.format = 32
    msg.data[0] = x.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
    msg.data[1] = 0  # CurrentTime
    x.XSendEvent(dpy, int(app.main_wid), 0, 0, ctypes.byref(event))
    x.XFlush(dpy)
    x.XCloseDisplay(dpy)
    note("asked the main window to close")


def step_answer(app, text, state):
    want = text.replace("_", " ")
    d = wait_dialog(app, "a dialog with the button %r" % want)
    names = [b.name for b in buttons(d)]
    note("dialog %r: %s; buttons %r" % (d.name, dialog_text(d), names))
    match = [b for b in buttons(d) if b.name == want]
    if not match:
        raise StepFailed("no button %r in the dialog; buttons are %r" % (want, names))
    click(match[0])
    poll("the dialog to close", lambda: not app.dialogs(), 10)
    note("pressed %r" % want)


def step_exits(app, state):
    end = time.monotonic() + ACTION_DEADLINE
    while app.proc.poll() is None:
        if time.monotonic() > end:
            raise StepFailed("the program did not end within %ss" % ACTION_DEADLINE)
        time.sleep(0.5)
    if app.proc.returncode != 0:
        raise StepFailed("the program ended with status %s" % app.proc.returncode)
    note("the program ended by itself, status 0")


def step_wait_log(app, text, state):
    want = text.replace("_", " ")
    poll("%r in the log" % want, lambda: want in app.log_text(), ACTION_DEADLINE)
    note("the log shows %r" % want)


def enabled(acc):
    try:
        st = acc.getState()
        return st.contains(pyatspi.STATE_ENABLED) or st.contains(pyatspi.STATE_SENSITIVE)
    except Exception:
        return False


def step_idle(app, state):
    def all_enabled():
        m = app.main()
        bs = [b for b in buttons(m) if b.name in BUTTONS.values()] if m else []
        return len(bs) == len(BUTTONS) and all(enabled(b) for b in bs)
    poll("every action button to be enabled", all_enabled, ACTION_DEADLINE)
    note("all action buttons are enabled")


def step_save_log(app, state):
    sh("xdotool", "windowfocus", "--sync", app.main_wid, check=False)
    sh("xdotool", "key", "ctrl+s")
    d = poll("the 'Save log' dialog", lambda: [w for w in app.dialogs() if w.name == "Save log"], 60)[0]
    fields = [a for a in descendants(d, lambda a: role(a) in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY))]
    proposed = []
    for f in fields:
        try:
            t = f.queryText()
            proposed.append(t.getText(0, t.characterCount))
        except Exception:
            pass
    note("save dialog, fields %r" % proposed)
    press_key_in_dialog(app, ["key", "Return"])
    poll("the save dialog to close", lambda: not [w for w in app.dialogs() if w.name == "Save log"], 20)
    if app.dialogs():
        d = app.dialogs()[-1]
        raise StepFailed("a dialog appeared after saving: %r %s" % (d.name, dialog_text(d)))
    note("saved the log under the proposed name")


def main():
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               QT_ACCESSIBILITY="1")
    exe = subprocess.run(["sh", "-c", "command -v ostrel"], capture_output=True, text=True).stdout.strip()
    if not exe:
        note("FAIL: no ostrel on PATH")
        return 2
    note("starting %s as uid %d" % (exe, os.getuid()))
    logf = open(os.path.join(OUT, "ostrel-stdio.log"), "w")
    proc = subprocess.Popen([exe], env=env, stdout=logf, stderr=subprocess.STDOUT)
    app = App(proc)
    rc = 0
    state = {}
    try:
        poll("ostrel in the accessibility tree", app.app, 90)
        m = poll("the main window %r" % TITLE, app.main, 60)
        app.main_wid = poll("the main X window",
                            lambda: sh("xdotool", "search", "--onlyvisible", "--pid",
                                       str(proc.pid), check=False).split()[-1:], 30)[0]
        note("main window %r is up (X window %s)" % (m.name, app.main_wid))
        for s in STEPS:
            note("step %s" % s)
            kind, _, arg = s.partition(":")
            if kind == "click":
                step_click(app, int(arg), state)
            elif kind == "confirm":
                step_confirm(app, state, arg)
            elif kind == "pick":
                step_pick(app, arg, state)
            elif kind == "wait-proc":
                step_wait_proc(app, arg, state)
            elif kind == "kill":
                step_kill(app, state)
            elif kind == "decline":
                step_decline(app, state, arg)
            elif kind == "refuse":
                step_refuse(app, state, arg)
            elif kind == "log-menu":
                step_log_menu(app, arg, state)
            elif kind == "type-order":
                step_type_order(app, arg, state)
            elif kind == "done-ok":
                step_done(app, state, True)
            elif kind == "done-any":
                step_done(app, state, False)
            elif kind == "quiet":
                step_quiet(app, float(arg), state)
            elif kind == "close-window":
                step_close_window(app, state)
            elif kind == "answer":
                step_answer(app, arg, state)
            elif kind == "exits":
                step_exits(app, state)
            elif kind == "wait-log":
                step_wait_log(app, arg, state)
            elif kind == "idle":
                step_idle(app, state)
            elif kind == "save-log":
                step_save_log(app, state)
            else:
                raise StepFailed("unknown step %r" % s)
        note("PASS: all steps done")
    except StepFailed as e:
        note("FAIL: %s" % e)
        rc = 1
    except Exception as e:  # noqa: BLE001 - report anything else as a failure of the run
        note("FAIL: unexpected %s: %s" % (type(e).__name__, e))
        rc = 1
    finally:
        try:
            if proc.poll() is None:
                with open(os.path.join(OUT, "ostrel-log.txt"), "w") as f:
                    f.write(app.log_text())
        except Exception as e:  # noqa: BLE001
            note("could not read the log: %s" % e)
        for d in (app.dialogs() if proc.poll() is None and app.acc else []):
            note("left open: %r %s" % (d.name, dialog_text(d)))
        proc.terminate()
        try:
            proc.wait(10)
        except subprocess.TimeoutExpired:
            proc.kill()
    return rc


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The whole first start on a real X server: time from launch to the first painted start
window of the program, beside its twin (the same widgets, texts and pictures with nothing
behind them), a bare Qt Widgets window and the same window showing one label, on an Xvfb of a
laptop's size (1366x768) with a window manager (openbox), no network configured. Runs
interleaved; prints the ratios of the medians, program / twin first, which must stay within
the limit.
"""
import os
import subprocess
import sys
import time

from first_paint import arguments, first_paints_beside_twin, report

PATIENCE_S = 30


def start_x_server():
    """Xvfb on a free display number, and openbox on it; returns (display, processes)."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                             "1366x768x24", "-nolisten", "tcp"], pass_fds=(write_end,),
                            stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as announced:
        display = ":" + announced.readline().strip()
    env = dict(os.environ, DISPLAY=display)
    wm = subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + PATIENCE_S
    while time.monotonic() < deadline:  # the window manager has taken the screen
        check = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env,
                               capture_output=True, text=True)
        if "window id" in check.stdout:
            return display, [wm, xvfb]
        time.sleep(0.05)
    raise RuntimeError("openbox did not take the display %s" % display)


def main():
    args = arguments(__doc__, "build", "the build folder", 7)
    display, servers = start_x_server()
    try:
        paints = first_paints_beside_twin(args.folder, args.runs, display)
    finally:
        for process in servers:
            process.terminate()
            process.wait()
    return report(paints, args.runs, " on Xvfb with openbox")


if __name__ == "__main__":
    sys.exit(main())

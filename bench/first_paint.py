"""Launch-to-first-paint timing shared by the start-up benchmarks: the program prints
"start window painted" (KOVA_REPORT_FIRST_PAINT) when its start window first paints."""
import os
import subprocess
import time


def time_to_first_paint(command, cwd, display=None):
    """Seconds from launch to the first paint: off screen, or on the X server `display`."""
    platform = {"QT_QPA_PLATFORM": "xcb", "DISPLAY": display} if display else {
        "QT_QPA_PLATFORM": "offscreen"}
    env = dict(os.environ, KOVA_REPORT_FIRST_PAINT="1", **platform)
    start = time.monotonic()
    proc = subprocess.Popen(command, cwd=cwd, env=env, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True)
    try:
        for line in proc.stdout:
            if line.startswith("start window painted"):
                return time.monotonic() - start
        raise RuntimeError("%s ended without painting its window" % command[0])
    finally:
        proc.terminate()
        try:
            proc.wait(timeout=15)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()

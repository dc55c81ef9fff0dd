"""Launch-to-first-paint timing shared by the start-up benchmarks: the program prints
"start window painted" (KOVA_REPORT_FIRST_PAINT) when its start window first paints."""
import os
import shutil
import statistics
import subprocess
import tempfile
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


def first_paints_beside_bare_windows(build, runs, display=None):
    """Medians (program, bare window, bare window with one label) in seconds, the three run
    interleaved so that machine load weighs on all alike; the program in a copy of its
    folder with no network configured."""
    bare = os.path.abspath(os.path.join(build, "bench", "kova_bare_window"))
    with tempfile.TemporaryDirectory(prefix="kova-start-") as folder:
        shutil.copytree(os.path.join(build, "program"), folder, dirs_exist_ok=True)
        with open(os.path.join(folder, "SETUP_KOVA.ini"), "w", newline="") as ini:
            ini.write("[Lien_Site]\r\nsite_BD=no-network:\r\n")
        program = [os.path.join(folder, "KOVA_160Z")]
        kova, plain, label = [], [], []
        for _ in range(runs):
            plain.append(time_to_first_paint([bare], folder, display))
            label.append(time_to_first_paint([bare, "--label"], folder, display))
            kova.append(time_to_first_paint(program, folder, display))
    return tuple(statistics.median(times) for times in (kova, plain, label))

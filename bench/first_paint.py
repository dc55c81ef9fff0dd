"""Launch-to-first-paint timing shared by the start-up benchmarks: the program prints
"start window painted" (KOVA_REPORT_FIRST_PAINT) when its start window first paints."""
import argparse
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


def first_paints_beside_twin(build, runs, display=None):
    """Medians in seconds of the first paint of the program, of the start window's twin
    (kova_start_window_twin: the same widgets, texts and pictures, nothing behind them), of a
    bare window and of that window with one label (kova_bare_window); the four interleaved
    so that machine load weighs on all alike; the program in a copy of its folder with no
    network configured. Returns a dict: program, twin, bare, label."""
    bench = os.path.abspath(os.path.join(build, "bench"))
    commands = {"twin": [os.path.join(bench, "kova_start_window_twin")],
                "bare": [os.path.join(bench, "kova_bare_window")],
                "label": [os.path.join(bench, "kova_bare_window"), "--label"]}
    with tempfile.TemporaryDirectory(prefix="kova-start-") as folder:
        shutil.copytree(os.path.join(build, "program"), folder, dirs_exist_ok=True)
        with open(os.path.join(folder, "SETUP_KOVA.ini"), "w", newline="") as ini:
            ini.write("[Lien_Site]\r\nsite_BD=no-network:\r\n")
        commands["program"] = [os.path.join(folder, "KOVA_160Z")]
        times = {name: [] for name in commands}
        for _ in range(runs):
            for name, command in commands.items():
                times[name].append(time_to_first_paint(command, folder, display))
    return {name: statistics.median(t) for name, t in times.items()}


# The program's own share of its start: program / twin stays below this.
PROGRAM_OVER_TWIN_LIMIT = 1.25


def report(paints, runs, where):
    """Prints the headline (program / twin) and the context lines; the exit code: 0 when the
    program keeps within the limit."""
    ms = {name: 1000 * t for name, t in paints.items()}
    ratio = paints["program"] / paints["twin"]
    print("first painted start window%s, median of %d interleaved runs: program / start-window"
          " twin = %.2f (%.1f ms / %.1f ms; limit %.2f)"
          % (where, runs, ratio, ms["program"], ms["twin"], PROGRAM_OVER_TWIN_LIMIT))
    print("  context: twin / bare Qt window = %.2f; bare window with one label / bare window ="
          " %.2f; program / bare window = %.2f (bare %.1f ms, with a label %.1f ms)"
          % (paints["twin"] / paints["bare"], paints["label"] / paints["bare"],
             paints["program"] / paints["bare"], ms["bare"], ms["label"]))
    return 0 if ratio <= PROGRAM_OVER_TWIN_LIMIT else 1


def arguments(description, folder, folder_help, runs):
    """The command line of a start-up benchmark: an optional folder and number of runs.
    --help prints the usage and ends with 0; a wrong argument is named, with the usage, and
    ends with 2 (argparse's way)."""
    parser = argparse.ArgumentParser(description=description,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("folder", nargs="?", default=folder,
                        help="%s (default %s)" % (folder_help, folder))
    parser.add_argument("runs", nargs="?", type=positive, default=runs,
                        help="runs of each start (default %d)" % runs)
    args = parser.parse_args()
    if not os.path.isdir(args.folder):
        parser.error("%s is not a folder" % args.folder)
    return args


def positive(text):
    """A whole number of at least 1."""
    value = int(text)
    if value < 1:
        raise ValueError(text)
    return value

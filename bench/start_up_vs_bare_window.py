#!/usr/bin/env python3
"""Time from launch to the first painted start window of the program, beside a bare Qt
Widgets program that shows one window (kova_bare_window), both on the offscreen platform
with no network configured. Runs interleaved; prints the ratio of the medians.

The same bare window showing one label is timed too: any window with text sets up the
font system first, which the empty window never does, so the second ratio tells what the
program adds beyond what text itself costs.

Usage: bench/start_up_vs_bare_window.py [build] [runs]
"""
import os
import shutil
import statistics
import sys
import tempfile

from first_paint import time_to_first_paint


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 9
    bare = os.path.abspath(os.path.join(build, "bench", "kova_bare_window"))
    with tempfile.TemporaryDirectory(prefix="kova-start-") as folder:
        shutil.copytree(os.path.join(build, "program"), folder, dirs_exist_ok=True)
        with open(os.path.join(folder, "SETUP_KOVA.ini"), "w", newline="") as ini:
            ini.write("[Lien_Site]\r\nsite_BD=no-network:\r\n")
        program = [os.path.join(folder, "KOVA_160Z")]
        kova, plain, label = [], [], []
        for _ in range(runs):
            plain.append(time_to_first_paint([bare], folder))
            label.append(time_to_first_paint([bare, "--label"], folder))
            kova.append(time_to_first_paint(program, folder))
    ratio = statistics.median(kova) / statistics.median(plain)
    print("first painted window, median of %d runs: program / bare Qt window = %.2f"
          % (runs, ratio))
    print("  bare window with one label / bare Qt window = %.2f; program / that window = %.2f"
          % (statistics.median(label) / statistics.median(plain),
             statistics.median(kova) / statistics.median(label)))
    return 0 if ratio <= 1.5 else 1


if __name__ == "__main__":
    sys.exit(main())

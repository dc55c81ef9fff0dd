#!/usr/bin/env python3
"""Time from launch to the first painted start window of the program, beside a bare Qt
Widgets program that shows one window (kova_bare_window), both on the offscreen platform
with no network configured. Runs interleaved; prints the ratio of the medians.

The same bare window showing one label is timed too: any window with text sets up the
font system first, which the empty window never does, so the second ratio tells what the
program adds beyond what text itself costs.

Usage: bench/start_up_vs_bare_window.py [build] [runs]
"""
import sys

from first_paint import first_paints_beside_bare_windows


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 9
    kova, plain, label = first_paints_beside_bare_windows(build, runs)
    ratio = kova / plain
    print("first painted window, median of %d runs: program / bare Qt window = %.2f"
          % (runs, ratio))
    print("  bare window with one label / bare Qt window = %.2f; program / that window = %.2f"
          % (label / plain, kova / label))
    return 0 if ratio <= 1.5 else 1


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Time from launch to the first painted start window of the program, beside its twin
(kova_start_window_twin: the same widgets, texts and pictures with nothing behind them), all
on the offscreen platform with no network configured. Runs interleaved; prints the ratio of
the medians, program / twin: what the program does at its start beyond showing its window
(settings, language file, reference files), which must stay within the limit.

For context, a bare Qt window and the same window showing one label (kova_bare_window): any
window with text sets up the font system first, which the empty window never does, and a
window of the start window's controls costs a few times an empty one whatever is behind it.
"""
import sys

from first_paint import arguments, first_paints_beside_twin, report


def main():
    args = arguments(__doc__, "build", "the build folder", 9)
    return report(first_paints_beside_twin(args.folder, args.runs), args.runs, "")


if __name__ == "__main__":
    sys.exit(main())

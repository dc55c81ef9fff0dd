#!/usr/bin/env python3
"""Time from launch to the first painted start window, against a reference-update server
that takes the connection and never answers, beside the same program with no network
configured (an update address that fails at once). Prints the ratio of the medians, which
must stay below 1.2: the downloads run in the background.
"""
import os
import shutil
import socket
import statistics
import sys
import tempfile

from first_paint import arguments, time_to_first_paint as program_first_paint


def first_paint_with_site(program_dir, site):
    with tempfile.TemporaryDirectory(prefix="kova-bench-") as folder:
        shutil.copytree(program_dir, folder, dirs_exist_ok=True)
        with open(os.path.join(folder, "SETUP_KOVA.ini"), "w", newline="") as ini:
            ini.write("[Lien_Site]\r\nsite_BD=%s\r\n" % site)
        return program_first_paint([os.path.join(folder, "KOVA_160Z")], folder)


def main():
    args = arguments(__doc__, "build/program", "the program folder", 7)
    program_dir, runs = args.folder, args.runs
    # Listens without ever accepting in the program: the kernel takes the connection and
    # the request then waits for an answer that never comes.
    silent = socket.socket()
    silent.bind(("127.0.0.1", 0))
    silent.listen(64)
    silent_site = "http://127.0.0.1:%d/" % silent.getsockname()[1]
    no_network = "no-network:"  # not a web address: both downloads fail at once
    silent_times, plain_times = [], []
    for _ in range(runs):  # interleaved, so that machine load weighs on both alike
        plain_times.append(first_paint_with_site(program_dir, no_network))
        silent_times.append(first_paint_with_site(program_dir, silent_site))
    silent.close()
    ratio = statistics.median(silent_times) / statistics.median(plain_times)
    print("first painted start window, median of %d runs: silent update server / no network"
          " = %.2f (must stay below 1.2)" % (runs, ratio))
    return 0 if ratio < 1.2 else 1


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Every benchmark, program or script, answers --help with its usage on standard output and
ends with 0, and answers a wrong argument with a message on standard error and an exit code
other than 0, at once: no measurement starts, nothing aborts. Run with no display, so that a
benchmark that made a window before reading its arguments fails here.

Usage: bench_command_lines_test.py BUILD SOURCE
"""
import os
import subprocess
import sys

HANG_GUARD_S = 120  # an answer is immediate; a benchmark that started measuring is a fault


def benchmarks(build, source):
    """(name, command, first words of its --help)."""
    bench = os.path.join(build, "bench")
    programs = [
        ("kova_bench", "benchmark ["),  # Google Benchmark's own usage
        ("kova_check_logs_bench", "Usage: kova_check_logs_bench"),
        ("kova_window_bench", "Usage: kova_window_bench"),
        ("kova_stats_bench", "Usage: kova_stats_bench"),
        ("kova_stats_picture_bench", "Usage: kova_stats_picture_bench"),
        ("kova_welcome_back_bench", "Usage: kova_welcome_back_bench"),
        ("kova_bare_window", "Usage: kova_bare_window"),
        ("kova_start_window_twin", "Usage: kova_start_window_twin"),
    ]
    found = [(name, [os.path.join(bench, name)], usage) for name, usage in programs]
    scripts = sorted(f for f in os.listdir(os.path.join(source, "bench")) if f.endswith(".py"))
    for script in scripts:
        path = os.path.join(source, "bench", script)
        with open(path) as f:
            if "__main__" not in f.read():
                continue  # a module the benchmarks share
        found.append((script, [sys.executable, path], "usage: " + script))
    return found


def run(command):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    try:
        done = subprocess.run(command, env=env, capture_output=True, text=True,
                              timeout=HANG_GUARD_S)
    except subprocess.TimeoutExpired:
        return None, "", "did not end"
    return done.returncode, done.stdout, done.stderr


def faults_of(name, command, usage):
    faults = []
    code, out, err = run(command + ["--help"])
    if code != 0 or not out.startswith(usage) or "terminate called" in err:
        faults.append("%s --help: exit %s, out %r, err %r" % (name, code, out[:200], err[:200]))
    for wrong in (["--frobnicate"], ["ten"]):
        code, out, err = run(command + wrong)
        # A negative code is a signal (an abort is -6); a message names the word.
        if code is None or code <= 0 or wrong[0] not in err or "terminate called" in err:
            faults.append("%s %s: exit %s, out %r, err %r"
                          % (name, wrong[0], code, out[:200], err[:200]))
    return faults


def main():
    build, source = sys.argv[1], sys.argv[2]
    found = benchmarks(build, source)
    faults = []
    for name, command, usage in found:
        faults += faults_of(name, command, usage)
    for fault in faults:
        print(fault)
    print("%d benchmarks, %d faults" % (len(found), len(faults)))
    return 1 if faults or len(found) < 10 else 0


if __name__ == "__main__":
    sys.exit(main())

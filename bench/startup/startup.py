#!/usr/bin/python3
"""Start-up of Tendrilo beside a bare Qt Widgets program, alternating, in one run.

Each program prints "first-frame NS KIB" right after its first paint and quits: the steady
clock's reading and its peak resident memory (VmHWM) at that moment. The time to the first
shown frame is that reading minus the clock's reading just before exec; work a program defers
until after its first frame is not counted, nor is its exit.
The bare program shows an empty window. With no text to draw, it reads the font configuration
only after its first frame and opens no font file at all. A second yardstick, BARE_CJK, shows one
line of Chinese text in the system's CJK font: the least any window that shows Chinese costs.
Usage: startup.py TENDRILO BARE [RUNS [BARE_CJK]]
"""
import os
import statistics
import sys
import tempfile
import time


def run_once(argv, env):
    read_end, write_end = os.pipe()
    start = time.monotonic_ns()
    pid = os.fork()
    if pid == 0:
        devnull = os.open(os.devnull, os.O_WRONLY)
        os.dup2(write_end, 1)
        os.dup2(devnull, 2)
        os.execve(argv[0], argv, env)
    os.close(write_end)
    with os.fdopen(read_end) as output:
        lines = output.read().split("\n")
    _, status, _ = os.wait4(pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{argv[0]} failed with status {status}")
    for line in lines:
        words = line.split()
        if len(words) == 3 and words[0] == "first-frame":
            return (int(words[1]) - start) / 1e9, int(words[2])
    sys.exit(f"{argv[0]} did not report its first frame")


def main():
    tendrilo, bare = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 20
    bare_cjk = sys.argv[4] if len(sys.argv) > 4 else None
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    database = os.path.join(tempfile.mkdtemp(), "bench.db")
    programs = {
        "tendrilo": [tendrilo, "--database", database, "--quit-after-first-paint"],
        "bare": [bare],
    }
    if bare_cjk:
        programs["bare_cjk"] = [bare_cjk]
    times = {name: [] for name in programs}
    memory = {name: [] for name in programs}
    for name, argv in programs.items():  # warm the page cache once, unmeasured
        run_once(argv, env)
    for _ in range(runs):
        for name, argv in programs.items():
            elapsed, rss = run_once(argv, env)
            times[name].append(elapsed)
            memory[name].append(rss)
    for name in programs:
        print(f"{name:9s} first frame after {statistics.median(times[name]) * 1000:7.1f} ms  "
              f"peak RSS median {statistics.median(memory[name]) / 1024:6.1f} MiB")
    for yardstick in programs:
        if yardstick == "tendrilo":
            continue
        time_ratio = statistics.median(times["tendrilo"]) / statistics.median(times[yardstick])
        memory_ratio = statistics.median(memory["tendrilo"]) / statistics.median(memory[yardstick])
        print(f"against {yardstick}: time ratio {time_ratio:.2f} (goal <= 1.30), "
              f"memory ratio {memory_ratio:.2f} (goal <= 1.50)")


if __name__ == "__main__":
    main()

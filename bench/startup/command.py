#!/usr/bin/python3
"""A command's start-up: `tendrilo forecast` beside a Qt console program printing one line.

Each pair runs both, alternating; the figure is the CPU time (user + system) of each whole
process, from the kernel's accounting of the finished child, and the ratio is taken pair by
pair. One more run of the command under the dynamic loader's trace lists every library it
loads, so that a GUI library loaded on the way (Qt Gui, Widgets, Svg, X11, xcb, GL, fontconfig,
FreeType) is named; and the command gets a database path in a folder that does not exist, which
must still not exist afterwards (the command never touches the database).
Usage: command.py TENDRILO CONSOLE [PAIRS]
"""
import os
import re
import statistics
import subprocess
import sys
import tempfile

ENV = dict(os.environ, TZ="Asia/Shanghai", LANG="zh_CN.UTF-8", LC_ALL="zh_CN.UTF-8")
ENV.pop("DISPLAY", None)
ENV.pop("WAYLAND_DISPLAY", None)
GUI = re.compile(r"lib(Qt6(Gui|Widgets|Svg|OpenGL|XcbQpa)|X11|xcb|GL|EGL|fontconfig|"
                 r"freetype)[^/]*\.so")


def cpu(argv, env=ENV):
    process = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{argv[0]} failed with status {status}")
    return usage.ru_utime + usage.ru_stime


def main():
    tendrilo, console = sys.argv[1], sys.argv[2]
    pairs = int(sys.argv[3]) if len(sys.argv) > 3 else 30
    folder = tempfile.mkdtemp()
    database = os.path.join(folder, "missing", "dbtou.db")
    command = [tendrilo, "--database", database, "forecast", "草莓", "--at",
               "2024-03-01 12:00:00"]
    traced = subprocess.run(command, env=dict(ENV, LD_DEBUG="files"), capture_output=True,
                            text=True, check=True)
    loaded = sorted({m.group(0) for m in GUI.finditer(traced.stderr)})
    commands, yardsticks, ratios = [], [], []
    for pair in range(pairs + 1):  # the first pair warms the page cache, unmeasured
        a, b = cpu(command), cpu([console])
        if pair > 0:
            commands.append(a)
            yardsticks.append(b)
            ratios.append(a / b)
    untouched = not os.path.exists(os.path.dirname(database))
    os.rmdir(folder)
    print(f"forecast: CPU {statistics.median(commands) * 1000:.1f} ms, console program "
          f"{statistics.median(yardsticks) * 1000:.1f} ms (medians of {pairs} alternated pairs); "
          f"ratio {statistics.median(ratios):.2f}x   goal <= 1.5x")
    print(f"GUI libraries loaded: {', '.join(loaded) if loaded else 'none'}   goal: none")
    print(f"database folder left untouched: {'yes' if untouched else 'NO'}   goal: yes")


if __name__ == "__main__":
    main()

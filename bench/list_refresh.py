#!/usr/bin/python3
"""`tendrilo list --refresh` beside a plain C program doing the same work, in alternated pairs.

Both start from copies of one database of ROWS rows (one minute apart around the moment given
with --at, half of them ripened) and do the same thing: the rebuild (every row read once, its
ripening read and its minutes computed once, the rows written anew in their old id order with a
prepared insert, the old rows deleted, the expired and unreadable rows counted, in one
transaction), then print the sorted list as the program prints it (id, tag, kind, local
ripening text, minutes) and the status line. The peer is list_refresh_peer.c beside this file.
The two outputs are compared after every pair, so the peer provably does the same work. The figure is the CPU time
(user + system) of each whole process, from the kernel's accounting of the finished child; the
ratio is taken pair by pair and its median printed beside the goal.
Usage: list_refresh.py TENDRILO PEER [ROWS [PAIRS]]
"""
import os
import shutil
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import time

AT = "2024-03-01 12:00:00"
ENV = dict(os.environ, TZ="Asia/Shanghai", LANG="zh_CN.UTF-8", LC_ALL="zh_CN.UTF-8",
           QT_QPA_PLATFORM="offscreen")


def make_database(tendrilo, folder, rows):
    path = os.path.join(folder, "list.db")
    # The program makes its own schema; the rows go in directly, as fast as possible.
    subprocess.run([tendrilo, "--database", path, "list"], env=ENV, check=True,
                   stdout=subprocess.DEVNULL)
    os.environ["TZ"] = ENV["TZ"]
    time.tzset()
    now = int(time.mktime(time.strptime(AT, "%Y-%m-%d %H:%M:%S")))
    db = sqlite3.connect(path)
    db.executemany(
        "insert into tqls (playerid,gsname,tqtime,alltime) values ('自己','草莓',?,10000)",
        ((time.strftime("%Y-%m-%dT%H:%M:%SZ", time.gmtime(now + 60 * (i - rows // 2))),)
         for i in range(rows)))
    db.commit()
    db.close()
    return path, now


def run(argv):
    """CPU seconds (user + system) and output of one whole process."""
    with tempfile.TemporaryFile() as output:
        process = subprocess.Popen(argv, env=ENV, stdout=output)
        _, status, usage = os.wait4(process.pid, 0)
        process.returncode = os.waitstatus_to_exitcode(status)
        if process.returncode != 0:
            sys.exit(f"{argv[0]} failed with status {process.returncode}")
        output.seek(0)
        return usage.ru_utime + usage.ru_stime, output.read()


def main():
    tendrilo, peer = sys.argv[1], sys.argv[2]
    rows = int(sys.argv[3]) if len(sys.argv) > 3 else 100000
    pairs = int(sys.argv[4]) if len(sys.argv) > 4 else 7
    folder = tempfile.mkdtemp()
    try:
        original, now = make_database(tendrilo, folder, rows)
        program_db = os.path.join(folder, "program.db")
        peer_db = os.path.join(folder, "peer.db")
        shutil.copy(original, program_db)
        shutil.copy(original, peer_db)
        origin = now * 1000 - 30000
        program_cpu, peer_cpu, ratios = [], [], []
        # One pair first, not counted, so both have their files and libraries in the cache.
        for pair in range(pairs + 1):
            a, out_a = run([tendrilo, "--database", program_db, "list", "--refresh", "--at", AT])
            b, out_b = run([peer, peer_db, str(origin)])
            if out_a != out_b:
                sys.exit("the two outputs differ")
            if pair > 0:
                program_cpu.append(a)
                peer_cpu.append(b)
                ratios.append(a / b)
        print(f"list --refresh at {rows} rows, {pairs} alternated pairs, CPU time of the whole "
              f"process (median): tendrilo {statistics.median(program_cpu) * 1000:.0f} ms, "
              f"C peer {statistics.median(peer_cpu) * 1000:.0f} ms; "
              f"ratio {statistics.median(ratios):.2f}x (min {min(ratios):.2f}, "
              f"max {max(ratios):.2f})   goal <= 1.5x")
    finally:
        shutil.rmtree(folder)


if __name__ == "__main__":
    main()

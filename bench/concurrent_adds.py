#!/usr/bin/python3
"""Adds from the command line while two other programs refresh the list over and over.

A list of ROWS rows is refreshed by two loops of `tendrilo list --refresh`, each starting the
next refresh as soon as the last ends, while WORKERS programs at a time add ADDS rows in all
with `tendrilo steal … --add`. Every add must wait its turn, however long a refresh holds the
file: the figure is the number of adds refused, and the rows in the list afterwards are
counted, so that none is lost either.
Usage: concurrent_adds.py TENDRILO [ROWS [ADDS [WORKERS]]]
"""
import concurrent.futures
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

AT = "2024-03-01 12:00:00"
ENV = dict(os.environ, TZ="Asia/Shanghai", LANG="zh_CN.UTF-8", LC_ALL="zh_CN.UTF-8")


def main():
    tendrilo = sys.argv[1]
    rows = int(sys.argv[2]) if len(sys.argv) > 2 else 100000
    adds = int(sys.argv[3]) if len(sys.argv) > 3 else 1200
    workers = int(sys.argv[4]) if len(sys.argv) > 4 else 4
    folder = tempfile.mkdtemp()
    path = os.path.join(folder, "list.db")
    try:
        subprocess.run([tendrilo, "--database", path, "list"], env=ENV, check=True,
                       stdout=subprocess.DEVNULL)
        db = sqlite3.connect(path)
        db.executemany(
            "insert into tqls (playerid,gsname,tqtime,alltime) values ('自己','草莓',?,10000)",
            ((f"2024-03-01T{i // 3600 % 24:02}:{i // 60 % 60:02}:{i % 60:02}Z",)
             for i in range(rows)))
        db.commit()
        db.close()

        stop = threading.Event()
        refreshes = [0, 0]
        refresh_failures = []

        def refresh_loop(index):
            while not stop.is_set():
                done = subprocess.run([tendrilo, "--database", path, "list", "--refresh",
                                       "--at", AT], env=ENV, stdout=subprocess.DEVNULL,
                                      stderr=subprocess.PIPE, text=True)
                if done.returncode != 0:
                    refresh_failures.append(done.stderr.strip())
                refreshes[index] += 1

        def add(number):
            done = subprocess.run([tendrilo, "--database", path, "steal", "草莓", "--hours", "1",
                                   "--minutes", "0", "--tag", f"add{number}", "--add", "--at",
                                   AT], env=ENV, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.PIPE, text=True)
            return done.returncode, done.stderr.strip()

        loops = [threading.Thread(target=refresh_loop, args=(i,)) for i in range(2)]
        for loop in loops:
            loop.start()
        started = time.monotonic()
        with concurrent.futures.ThreadPoolExecutor(workers) as pool:
            results = list(pool.map(add, range(adds)))
        elapsed = time.monotonic() - started
        stop.set()
        for loop in loops:
            loop.join()

        refused = [text for code, text in results if code != 0]
        db = sqlite3.connect(path)
        (total,) = db.execute("select count(*) from tqls").fetchone()
        (added,) = db.execute("select count(*) from tqls where playerid like 'add%'").fetchone()
        db.close()
        print(f"{adds} adds ({workers} at a time) in {elapsed:.1f} s during {sum(refreshes)} "
              f"refreshes of {rows} rows: {len(refused)} refused   goal 0; "
              f"{added} added rows in the list, {total - added} others (of {rows})")
        for text in sorted(set(refused))[:3]:
            print(f"  refused: {text}")
        for text in sorted(set(refresh_failures))[:3]:
            print(f"  a refresh failed: {text}")
    finally:
        shutil.rmtree(folder)


if __name__ == "__main__":
    main()

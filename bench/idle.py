#!/usr/bin/python3
"""What the program costs while it waits: armed, hidden, nobody at the keyboard.

Starts `tendrilo --database DB --hidden` with the alarm left on (its settings written
beforehand) and the next ripening hours away, lets it settle, then reads over SECONDS the CPU
time of the whole process (/proc/PID/stat, every thread, those ended too) and its wake-ups: the
voluntary context switches of every thread (/proc/PID/task/*/status), each a return from a
wait. Prints both per hour and per second beside the goals.

Then a resume: the wall clock leaps past the alarm moment (libfaketime, the monotonic clock
left alone, as after a suspend) and the time until the program says it rings is printed beside
its goal. Runs on the platform the environment gives (QT_QPA_PLATFORM, else offscreen).
Usage: idle.py TENDRILO [SECONDS]
"""
import glob
import os
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

GOAL_CPU_PER_HOUR = 0.3
GOAL_WAKEUPS_PER_SECOND = 0.1
GOAL_RESUME_SECONDS = 65
FAKETIME = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"
TICKS = os.sysconf("SC_CLK_TCK")


def environment(folder, extra=None):
    env = dict(os.environ, TZ="Asia/Shanghai", LANG="zh_CN.UTF-8", LC_ALL="zh_CN.UTF-8",
               XDG_CONFIG_HOME=os.path.join(folder, "config"),
               XDG_RUNTIME_DIR=os.path.join(folder, "runtime"),
               QT_LOGGING_RULES="tendrilo.info=true")
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    env.update(extra or {})
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
    return env


def prepare(tendrilo, folder, ripens_in):
    """A database with one row `ripens_in` seconds from now, and the alarm left on."""
    env = environment(folder)
    database = os.path.join(folder, "list.db")
    # The program makes its own schema; the row goes in directly.
    subprocess.run([tendrilo, "--database", database, "list"], env=env, check=True,
                   stdout=subprocess.DEVNULL)
    ripening = time.strftime("%Y-%m-%dT%H:%M:%SZ", time.gmtime(time.time() + ripens_in))
    db = sqlite3.connect(database)
    db.execute("insert into tqls (playerid,gsname,tqtime,alltime) values ('阿青','草莓',?,0)",
               (ripening,))
    db.commit()
    db.close()
    settings = os.path.join(env["XDG_CONFIG_HOME"], "Tendrilo")
    os.makedirs(settings, exist_ok=True)
    with open(os.path.join(settings, "Tendrilo.conf"), "w", encoding="utf-8") as conf:
        conf.write("[alarm]\nenabled=true\nwarningSeconds=120\n")
    return database


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat", encoding="ascii") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    # utime and stime, the 14th and 15th fields, with the children that ended (cutime, cstime).
    return sum(int(value) for value in fields[11:15]) / TICKS


def switches(pid):
    """Voluntary context switches of each thread now, by thread id."""
    counts = {}
    for status in glob.glob(f"/proc/{pid}/task/*/status"):
        try:
            with open(status, encoding="ascii") as lines:
                for line in lines:
                    if line.startswith("voluntary_ctxt_switches:"):
                        counts[status.split("/")[4]] = int(line.split()[1])
        except FileNotFoundError:
            pass  # a thread that ended meanwhile
    return counts


def wakeups_over(pid, seconds):
    """Wake-ups of every thread over `seconds`, read every second: a thread that ends keeps what
    it did up to its last reading, one that starts counts from zero."""
    seen = switches(pid)
    total = 0
    deadline = time.time() + seconds
    while time.time() < deadline:
        time.sleep(1)
        now = switches(pid)
        total += sum(count - seen.get(tid, 0) for tid, count in now.items())
        seen.update(now)
    return total


def idle(tendrilo, seconds):
    with tempfile.TemporaryDirectory() as folder:
        database = prepare(tendrilo, folder, 6 * 3600)
        program = subprocess.Popen([tendrilo, "--database", database, "--hidden"],
                                   env=environment(folder), stderr=subprocess.DEVNULL)
        try:
            time.sleep(15)  # start-up, arming, the first look at the list
            threads = len(os.listdir(f"/proc/{program.pid}/task"))
            cpu, started = cpu_seconds(program.pid), time.time()
            woken = wakeups_over(program.pid, seconds)
            elapsed = time.time() - started
            cpu = cpu_seconds(program.pid) - cpu
        finally:
            program.send_signal(signal.SIGTERM)
            program.wait(10)
    print(f"idle, armed and hidden, over {elapsed:.0f} s and {threads} threads:")
    print(f"  CPU per hour        {cpu * 3600 / elapsed:7.3f} s    (goal at most "
          f"{GOAL_CPU_PER_HOUR} s)")
    print(f"  wake-ups per second {woken / elapsed:7.3f}      (goal at most "
          f"{GOAL_WAKEUPS_PER_SECOND})")


def resume(tendrilo):
    if not os.path.exists(FAKETIME):
        print("resume: libfaketime is not installed (package faketime)")
        return
    with tempfile.TemporaryDirectory() as folder:
        # The alarm moment an hour ahead; the clock then leaps two hours.
        database = prepare(tendrilo, folder, 3600 + 120)
        offset = os.path.join(folder, "offset")
        with open(offset, "w", encoding="ascii") as file:
            file.write("+0\n")
        env = environment(folder, {"LD_PRELOAD": FAKETIME, "FAKETIME_TIMESTAMP_FILE": offset,
                                   "FAKETIME_NO_CACHE": "1",
                                   "FAKETIME_DONT_FAKE_MONOTONIC": "1"})
        program = subprocess.Popen([tendrilo, "--database", database, "--hidden"], env=env,
                                   stderr=subprocess.PIPE, text=True)
        try:
            time.sleep(15)
            with open(offset, "w", encoding="ascii") as file:
                file.write("+7200\n")
            leapt = time.time()
            for line in program.stderr:
                if "alarm rings" in line:
                    print(f"resume: rings {time.time() - leapt:.1f} s after the clock leapt "
                          f"(goal at most {GOAL_RESUME_SECONDS} s)")
                    break
        finally:
            program.send_signal(signal.SIGTERM)
            program.wait(10)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    tendrilo = os.path.abspath(sys.argv[1])
    idle(tendrilo, int(sys.argv[2]) if len(sys.argv) > 2 else 180)
    resume(tendrilo)


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""The peer of `tendrilo list --refresh` (see list_refresh.py): Python's sqlite3 running the
one-pass rebuild and printing the sorted rows and the status line as the program does.
Usage: refresh_peer.py DATABASE ORIGIN (ORIGIN: now in ms since the epoch, less 30 s)
"""
import sqlite3
import sys
import time

path, origin = sys.argv[1], int(sys.argv[2])
# The ripening as the program reads it: only text in the stored form is a moment.
RIPENING = "(case when strftime('%Y-%m-%dT%H:%M:%SZ',tqtime) = tqtime then unixepoch(tqtime) end)"
db = sqlite3.connect(path, isolation_level=None, timeout=5)
db.execute("PRAGMA cache_size = -65536")
db.execute("BEGIN IMMEDIATE")
(last,) = db.execute("select max(id) from tqls").fetchone()
db.execute(
    "insert into tqls (playerid,gsname,tqtime,alltime) "
    "select playerid,gsname,tqtime,m from (select id,playerid,gsname,tqtime,u,"
    "coalesce(max(-2147483648,min(2147483647,"
    "u/60000 - (u%60000 < 0) - (u%60000 = 0 and (u/60000)%2 <> 0))),alltime) as m "
    "from (select id,playerid,gsname,tqtime,alltime," + RIPENING + "*1000 - ? as u "
    "from tqls where id <= ?)) order by u is null,id", (origin, last))
db.execute("delete from tqls where id <= ?", (last,))
expired, unreadable = db.execute(
    "select coalesce(sum(alltime < 0 and " + RIPENING + " is not null),0),"
    "coalesce(sum(" + RIPENING + " is null),0) from tqls").fetchone()
db.execute("COMMIT")
lines = []
for id_, tag, kind, seconds, minutes, stored in db.execute(
        "select id,playerid,gsname," + RIPENING + " as seconds,alltime,tqtime from tqls "
        "order by seconds is null,case when seconds is not null then alltime end,id"):
    if seconds is None:
        text = stored
    else:
        t = time.localtime(seconds)
        text = f"{t.tm_year}/{t.tm_mon}/{t.tm_mday}"
        if t.tm_hour or t.tm_min or t.tm_sec:
            text += f" {t.tm_hour:02}:{t.tm_min:02}:{t.tm_sec:02}"
    lines.append(f"{id_}\t{tag}\t{kind}\t{text}\t{minutes}")
status = f"已有{expired}条数据过期，请清理"
if unreadable:
    status += f"，另有{unreadable}条记录的时间无法读取"
lines.append(status)
sys.stdout.write("\n".join(lines) + "\n")

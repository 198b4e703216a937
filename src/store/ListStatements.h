#pragma once

// The statements of a list rebuild and of the list's views, in one place so that the store
// benchmark runs exactly these through SQLite directly, beside the program's own run.
namespace tendrilo::statements {

// The ripening in seconds since the epoch; NULL unless `tqtime` is text in the form this program
// stores ("2024-03-02T01:15:30Z") naming a real moment. SQLite on its own would read a number, or
// a text of digits, as a Julian day, and accept a day such as February 30.
#define TENDRILO_RIPENING                                                                          \
    "(case when strftime('%Y-%m-%dT%H:%M:%SZ',tqtime) = tqtime then unixepoch(tqtime) end)"

// Remaining minutes in integers, as (tqtime - now) in ms / 60000 rounded to the nearest, an
// exact half to the even neighbour: u is that difference plus half a minute (:origin is now
// less 30 s), so its floor quotient rounds halves up; an exact half (remainder 0) with an odd
// quotient then steps down to the even one. SQLite's / and % truncate towards zero, hence the
// correction for a negative remainder. The result is clamped to alltime's 32 bits. A ripening
// SQLite cannot read (written by another tool) gives a NULL u: that row keeps its minutes and
// goes after the readable ones, so one such row does not stop the rebuild of the others.
inline constexpr char copyWithMinutes[] =
    "insert into linshi (playerid,gsname,tqtime,alltime) "
    "select playerid,gsname,tqtime,coalesce(max(-2147483648,min(2147483647,"
    "u/60000 - (u%60000 < 0) - (u%60000 = 0 and (u/60000)%2 <> 0))),alltime) "
    "from (select id,playerid,gsname,tqtime,alltime," TENDRILO_RIPENING "*1000 - :origin as u "
    "from tqls) "
    "order by u is null,id";
// Pruning drops a row with m <= 0; a refresh counts a row with m < 0 as expired. The minutes
// an unreadable row kept say nothing about now.
inline constexpr char dropExpired[] =
    "delete from linshi where alltime <= 0 and " TENDRILO_RIPENING " is not null";
inline constexpr char countExpired[] =
    "select count(*) from linshi where alltime < 0 and " TENDRILO_RIPENING " is not null";
inline constexpr char countUnreadable[] =
    "select count(*) from linshi where " TENDRILO_RIPENING " is null";
inline constexpr char emptyList[] = "delete from tqls";
// In linshi's order, so the rows get their new ids in their old order.
inline constexpr char copyBack[] = "insert into tqls (playerid,gsname,tqtime,alltime) "
                                   "select playerid,gsname,tqtime,alltime from linshi "
                                   "order by rowid";
inline constexpr char emptyScratch[] = "delete from linshi";

// The ripening as seconds since the epoch, read by SQLite as the rebuild reads it, NULL when it
// cannot be read; last, the text as stored, to show such a ripening as it is.
inline constexpr char selectStoreOrder[] =
    "select id,playerid,gsname," TENDRILO_RIPENING ",alltime,tqtime from tqls order by id";
// Sorted by the minutes left; the unreadable rows after the others, in store order, since the
// minutes they kept say nothing about now.
inline constexpr char selectSorted[] =
    "select id,playerid,gsname," TENDRILO_RIPENING " as seconds,alltime,tqtime from tqls "
    "order by seconds is null,case when seconds is not null then alltime end,id";
inline constexpr char selectById[] =
    "select id,playerid,gsname," TENDRILO_RIPENING ",alltime,tqtime from tqls where id=:sid";

// The rows ripening after :after and no later than :until, earliest first (see
// StealList::ripeningRows).
inline constexpr char selectRipeningsBetween[] =
    "select id,playerid,gsname," TENDRILO_RIPENING ",alltime,tqtime from tqls "
    "where tqtime > :after and tqtime <= :until and " TENDRILO_RIPENING " is not null "
    "order by tqtime,id limit :count";

#undef TENDRILO_RIPENING

} // namespace tendrilo::statements

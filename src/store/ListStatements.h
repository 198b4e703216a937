#pragma once

// The statements of a list rebuild and of the list's two views, in one place so that the store
// benchmark runs exactly these through SQLite directly, beside the program's own run.
namespace tendrilo::statements {

// The ripening in seconds since the epoch; NULL unless `tqtime` is text in the form this program
// stores ("2024-03-02T01:15:30Z") naming a real moment. SQLite on its own would read a number, or
// a text of digits, as a Julian day, and accept a day such as February 30.
#define TENDRILO_RIPENING                                                                          \
    "(case when strftime('%Y-%m-%dT%H:%M:%SZ',tqtime) = tqtime then unixepoch(tqtime) end)"

// The rebuild in one pass. Every row of the list as it stood (ids up to :last) is written anew
// with its fresh minutes, in its old id order, so the new ids keep that order; the old rows are
// then deleted by id.
// Remaining minutes in integers, as (tqtime - now) in ms / 60000 rounded to the nearest, an
// exact half to the even neighbour: u is that difference plus half a minute (:origin is now
// less 30 s), so its floor quotient rounds halves up; an exact half (remainder 0) with an odd
// quotient then steps down to the even one. SQLite's / and % truncate towards zero, hence the
// correction for a negative remainder. The result is clamped to alltime's 32 bits. A ripening
// SQLite cannot read (written by another tool) gives a NULL u: that row keeps its minutes and
// goes after the readable ones, so one such row does not stop the rebuild of the others.
// Unless :keepExpired, a readable row with m <= 0 is not written again (pruning).
#define TENDRILO_ROWS_WITH_MINUTES                                                                 \
    "(select id,playerid,gsname,tqtime,alltime,u,"                                                 \
    "coalesce(max(-2147483648,min(2147483647,"                                                     \
    "u/60000 - (u%60000 < 0) - (u%60000 = 0 and (u/60000)%2 <> 0))),alltime) as m "                \
    "from (select id,playerid,gsname,tqtime,alltime," TENDRILO_RIPENING "*1000 - :origin as u "    \
    "from tqls where id <= :last))"
inline constexpr char renumberWithMinutes[] =
    "insert into tqls (playerid,gsname,tqtime,alltime) "
    "select playerid,gsname,tqtime,m from " TENDRILO_ROWS_WITH_MINUTES " "
    "where :keepExpired or u is null or m > 0 "
    "order by u is null,id";
// The rows a pruning drops, as they were, read before it (columns as selectStoreOrder's).
inline constexpr char selectExpired[] =
    "select id,playerid,gsname,(u + :origin)/1000,alltime,tqtime from " TENDRILO_ROWS_WITH_MINUTES
    " where u is not null and m <= 0 order by id";
// How many rows a pruning would drop (:last: the highest id there can be).
inline constexpr char countExpired[] =
    "select count(*) from " TENDRILO_ROWS_WITH_MINUTES " where u is not null and m <= 0";
#undef TENDRILO_ROWS_WITH_MINUTES
inline constexpr char lastId[] = "select max(id) from tqls";
inline constexpr char deleteOldRows[] = "delete from tqls where id <= :last";
// A refresh counts a row with m < 0 as expired; the minutes an unreadable row kept say nothing
// about now. Both counts in one pass over the rows.
inline constexpr char countExpiredAndUnreadable[] =
    "select coalesce(sum(alltime < 0 and " TENDRILO_RIPENING " is not null),0),"
    "coalesce(sum(" TENDRILO_RIPENING " is null),0) from tqls";
inline constexpr char emptyList[] = "delete from tqls";
// Rows put back by an undo: under their old id, or a new one when :sid is NULL.
inline constexpr char insertWithId[] =
    "insert into tqls (id,playerid,gsname,tqtime,alltime) values(:sid,:wjbj,:gsmc,:cssj,:sysj)";
// How many of the ids in the JSON array :ids are taken, and whether the row :witness is there.
inline constexpr char countTakenIds[] =
    "select (select count(*) from tqls where id in (select value from json_each(:ids))),"
    "exists(select 1 from tqls where id = :witness)";
inline constexpr char lowestId[] = "select min(id) from tqls";

// The ripening as seconds since the epoch, read by SQLite as the rebuild reads it, NULL when it
// cannot be read; last, the text as stored, to show such a ripening as it is.
inline constexpr char selectStoreOrder[] =
    "select id,playerid,gsname," TENDRILO_RIPENING ",alltime,tqtime from tqls order by id";
// Sorted by the minutes left; the unreadable rows after the others, in store order, since the
// minutes they kept say nothing about now.
inline constexpr char selectSorted[] =
    "select id,playerid,gsname," TENDRILO_RIPENING " as seconds,alltime,tqtime from tqls "
    "order by seconds is null,case when seconds is not null then alltime end,id";
// The ids of the two views, for a window that reads only the rows it shows.
inline constexpr char selectStoreIds[] = "select id from tqls order by id";
inline constexpr char selectSortedIds[] =
    "select id from tqls order by " TENDRILO_RIPENING " is null,"
    "case when " TENDRILO_RIPENING " is not null then alltime end,id";
// The rows whose ids are in the JSON array :ids.
inline constexpr char selectByIds[] =
    "select id,playerid,gsname," TENDRILO_RIPENING ",alltime,tqtime from tqls "
    "where id in (select value from json_each(:ids))";
// The rows with the same tag, kind and ripening as a given one, whatever their ids: a rebuild by
// another program renumbers them. A ripening SQLite cannot read is compared as stored (only
// one of :seconds and :stored is bound to a value, the other to NULL).
inline constexpr char selectIdsLike[] =
    "select id from tqls where playerid=:wjbj and gsname=:gsmc and "
    "(" TENDRILO_RIPENING "=:seconds or tqtime=:stored) order by id";
inline constexpr char selectById[] =
    "select id,playerid,gsname," TENDRILO_RIPENING ",alltime,tqtime from tqls where id=:sid";

// The rows ripening after :after and no later than :until, earliest first (see
// StealList::ripeningRows).
inline constexpr char selectRipeningsBetween[] =
    "select id,playerid,gsname," TENDRILO_RIPENING ",alltime,tqtime from tqls "
    "where tqtime > :after and tqtime <= :until and " TENDRILO_RIPENING " is not null "
    "order by tqtime,id limit :count";

// The alarm's plan: the first row ripening after :now, and up to :count rows after :horizon.
// Both parts walk the index on tqtime from their moment on and stop at their limit; the last
// column tells the parts apart.
inline constexpr char selectPlan[] =
    "select * from (select id,playerid,gsname," TENDRILO_RIPENING ",alltime,tqtime,0 from tqls "
    "where tqtime > :now and " TENDRILO_RIPENING " is not null order by tqtime,id limit 1) "
    "union all "
    "select * from (select id,playerid,gsname," TENDRILO_RIPENING ",alltime,tqtime,1 from tqls "
    "where tqtime > :horizon and " TENDRILO_RIPENING " is not null order by tqtime,id "
    "limit :count) "
    "order by 7,6,1";

#undef TENDRILO_RIPENING

} // namespace tendrilo::statements

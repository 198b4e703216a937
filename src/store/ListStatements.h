#pragma once

// The statements of a list rebuild and of the list's views and the alarm's queries.
namespace tendrilo::statements {

// The ripening in seconds since the epoch; NULL unless `tqtime` is text in the form this program
// stores ("2024-03-02T01:15:30Z"). SQLite on its own would read a number, or a text of digits, as
// a Julian day. (strftime writes back the fields as read, so a day such as February 30 passes
// and is read as March 1.) storedSeconds() is the same reading in C++, for the rebuild.
#define TENDRILO_RIPENING                                                                          \
    "(case when strftime('%Y-%m-%dT%H:%M:%SZ',tqtime) = tqtime then unixepoch(tqtime) end)"

// Before a transaction that writes the whole list: with SQLite's default 2 MB page cache a list
// of 100,000 rows spills to disk mid-transaction and slows down sharply. Only the connections
// that write such lists ask for it: the window's, which reads a page of rows at a time, would
// otherwise hold 64 MB of pages that every commit of the worker's makes stale, and freeing them
// would hold up the window for milliseconds after each.
inline constexpr char largeCache[] = "PRAGMA cache_size = -65536";

// The rebuild (see StealList::rebuild): every row of the list as it stands, read once; each row
// written anew; then the old rows, those up to the last id read, deleted.
inline constexpr char selectForRebuild[] =
    "select id,playerid,gsname,tqtime,alltime from tqls order by id";
inline constexpr char insertRebuiltRow[] =
    "insert into tqls (playerid,gsname,tqtime,alltime) values(?1,?2,?3,?4)";
inline constexpr char deleteOldRows[] = "delete from tqls where id <= ?1";
// How many rows a pruning would drop: those whose minutes left round to zero or less, which is
// a ripening no more than half a minute after now (:limit is now plus 30 s, in ms).
inline constexpr char countExpired[] =
    "select count(*) from tqls where " TENDRILO_RIPENING "*1000 <= :limit";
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

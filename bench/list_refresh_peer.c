/* The peer of `tendrilo list --refresh` (see list_refresh.py): plain C over SQLite's own
 * interface doing the same work. It reads the rows once, reads each ripening and computes its
 * minutes in C, writes the rows anew in one transaction with a prepared insert, deletes the old
 * ids, and prints the sorted rows and the status line as the program prints them in Chinese
 * (ripenings in local time as "yyyy/M/d HH:mm:ss", the time left out at midnight).
 * Usage: list_refresh_peer DATABASE ORIGIN (ORIGIN: now in ms since the epoch, less 30 s) */
#include <sqlite3.h>

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

struct row {
    int64_t id;
    char* texts[3]; /* playerid, gsname, tqtime */
    int sizes[3];
    int readable;
    int64_t seconds;
    int64_t minutes;
};

static sqlite3* db;

static void fail(void) {
    fprintf(stderr, "%s\n", sqlite3_errmsg(db));
    exit(2);
}

static sqlite3_stmt* prepare(const char* sql) {
    sqlite3_stmt* statement;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, NULL) != SQLITE_OK)
        fail();
    return statement;
}

static void run(const char* sql) {
    if (sqlite3_exec(db, sql, NULL, NULL, NULL) != SQLITE_OK)
        fail();
}

/* "YYYY-MM-DDTHH:MM:SSZ" with its fields in range, as SQLite reads it (February 30 is
 * March 1, the hour 24 the next day); seconds since the epoch. */
static int parse(const char* text, int size, int64_t* seconds) {
    static const char shape[] = "dddd-dd-ddTdd:dd:ddZ";
    if (size != 20)
        return 0;
    for (int i = 0; i < 20; ++i)
        if (shape[i] == 'd' ? text[i] < '0' || text[i] > '9' : text[i] != shape[i])
            return 0;
#define N(at, n)                                                                                   \
    (n == 4 ? (text[at] - '0') * 1000 + (text[at + 1] - '0') * 100 + (text[at + 2] - '0') * 10 +   \
                  text[at + 3] - '0'                                                               \
            : (text[at] - '0') * 10 + text[at + 1] - '0')
    int y = N(0, 4), m = N(5, 2), d = N(8, 2), h = N(11, 2), mi = N(14, 2), s = N(17, 2);
#undef N
    if (m < 1 || m > 12 || d < 1 || d > 31 || h > 24 || mi > 59 || s > 59)
        return 0;
    int yy = m <= 2 ? y - 1 : y;
    int era = (yy >= 0 ? yy : yy - 399) / 400;
    int yoe = yy - era * 400;
    int doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    *seconds = ((int64_t)era * 146097 + doe - 719468) * 86400 + h * 3600 + mi * 60 + s;
    return 1;
}

static int64_t minutes(int64_t seconds, int64_t origin) {
    int64_t u = seconds * 1000 - origin, q = u / 60000, r = u % 60000;
    int64_t m = q - (r < 0) - (r == 0 && q % 2 != 0);
    return m < INT32_MIN ? INT32_MIN : m > INT32_MAX ? INT32_MAX : m;
}

static int sorted(const void* a, const void* b) {
    const struct row* x = *(struct row* const*)a;
    const struct row* y = *(struct row* const*)b;
    if (x->readable != y->readable)
        return x->readable ? -1 : 1;
    if (x->readable && x->minutes != y->minutes)
        return x->minutes < y->minutes ? -1 : 1;
    return x->id < y->id ? -1 : x->id > y->id;
}

int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    const int64_t origin = strtoll(argv[2], NULL, 10);
    if (sqlite3_open(argv[1], &db) != SQLITE_OK)
        fail();
    sqlite3_busy_timeout(db, 5000);
    run("PRAGMA cache_size = -65536");
    run("BEGIN IMMEDIATE");

    size_t count = 0, capacity = 1024;
    struct row* rows = malloc(capacity * sizeof *rows);
    sqlite3_stmt* select =
        prepare("select id,playerid,gsname,tqtime,alltime from tqls order by id");
    while (sqlite3_step(select) == SQLITE_ROW) {
        if (count == capacity)
            rows = realloc(rows, (capacity *= 2) * sizeof *rows);
        struct row* row = &rows[count++];
        row->id = sqlite3_column_int64(select, 0);
        for (int c = 0; c < 3; ++c) {
            const unsigned char* text = sqlite3_column_text(select, c + 1);
            row->sizes[c] = sqlite3_column_bytes(select, c + 1);
            row->texts[c] = malloc((size_t)row->sizes[c] + 1);
            memcpy(row->texts[c], text, (size_t)row->sizes[c] + 1);
        }
        row->readable = parse(row->texts[2], row->sizes[2], &row->seconds);
        row->minutes =
            row->readable ? minutes(row->seconds, origin) : sqlite3_column_int64(select, 4);
    }
    sqlite3_finalize(select);
    if (count == 0) {
        run("COMMIT");
        puts("无记录，请先添加");
        return 0;
    }
    const int64_t last = rows[count - 1].id;

    /* Readable rows first, each part in id order. */
    struct row** order = malloc(count * sizeof *order);
    size_t written = 0;
    for (int readable = 1; readable >= 0; --readable)
        for (size_t i = 0; i < count; ++i)
            if (rows[i].readable == readable)
                order[written++] = &rows[i];
    int expired = 0, unreadable = 0;
    sqlite3_stmt* insert =
        prepare("insert into tqls (playerid,gsname,tqtime,alltime) values(?1,?2,?3,?4)");
    for (size_t i = 0; i < count; ++i) {
        struct row* row = order[i];
        for (int c = 0; c < 3; ++c)
            sqlite3_bind_text(insert, c + 1, row->texts[c], row->sizes[c], SQLITE_STATIC);
        sqlite3_bind_int64(insert, 4, row->minutes);
        if (sqlite3_step(insert) != SQLITE_DONE)
            fail();
        sqlite3_reset(insert);
        row->id = sqlite3_last_insert_rowid(db);
        expired += row->readable && row->minutes < 0;
        unreadable += !row->readable;
    }
    sqlite3_finalize(insert);
    sqlite3_stmt* remove = prepare("delete from tqls where id <= ?1");
    sqlite3_bind_int64(remove, 1, last);
    if (sqlite3_step(remove) != SQLITE_DONE)
        fail();
    sqlite3_finalize(remove);
    run("COMMIT");

    qsort(order, count, sizeof *order, sorted);
    static char buffer[1 << 16];
    setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    for (size_t i = 0; i < count; ++i) {
        const struct row* row = order[i];
        printf("%lld\t%s\t%s\t", (long long)row->id, row->texts[0], row->texts[1]);
        if (row->readable) {
            const time_t moment = (time_t)row->seconds;
            struct tm t;
            localtime_r(&moment, &t);
            printf("%d/%d/%d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
            if (t.tm_hour || t.tm_min || t.tm_sec)
                printf(" %02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
        } else {
            fputs(row->texts[2], stdout);
        }
        printf("\t%lld\n", (long long)row->minutes);
    }
    printf("已有%d条数据过期，请清理", expired);
    if (unreadable)
        printf("，另有%d条记录的时间无法读取", unreadable);
    putchar('\n');
    return 0;
}

# The peer of bench_export: python3-xlwt writes the same rows as the same typed cells.
# Arguments: the rows (TSV: id, playerid, gsname, local date-time, alltime), the output file and
# how many times to write it. Prints the seconds of each write, reading the rows left out.
import datetime
import sys
import time

import xlwt

rows_path, out_path, repetitions = sys.argv[1], sys.argv[2], int(sys.argv[3])
rows = []
with open(rows_path, encoding="utf-8") as lines:
    for line in lines:
        id_, tag, kind, when, minutes = line.rstrip("\n").split("\t")
        rows.append((int(id_), tag, kind,
                     datetime.datetime.strptime(when, "%Y-%m-%d %H:%M:%S"), int(minutes)))
date_time = xlwt.easyxf(num_format_str="yyyy/m/d hh:mm:ss")
date = xlwt.easyxf(num_format_str="yyyy/m/d")
midnight = datetime.time()

for _ in range(repetitions):
    start = time.perf_counter()
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet("Sheet1")
    for column, name in enumerate(("id", "playerid", "gsname", "tqtime", "alltime")):
        sheet.write(0, column, name)
    for row, (id_, tag, kind, when, minutes) in enumerate(rows, 1):
        sheet.write(row, 0, id_)
        sheet.write(row, 1, tag)
        sheet.write(row, 2, kind)
        sheet.write(row, 3, when, date if when.time() == midnight else date_time)
        sheet.write(row, 4, minutes)
    book.save(out_path)
    print(time.perf_counter() - start, flush=True)

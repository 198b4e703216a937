/*
 * Writes sheets with writeWorkbook() and reads them back in three ways: through a Python script,
 * through LibreOffice's CSV export, and, for .xls, through the strict record parser readBack().
 * Each way ends in a Cells map from row and column to text, which is compared with
 * expectedCells(). initTestCase() writes the shared cases and runs the slow readers, and readers()
 * then finds their results by case index, so the order of m_cases ties files and data rows
 * together. The remaining tests write files of their own to check record structure, file names,
 * error texts and what a failure leaves on disk.
 */
#include "WorkbookReader.h"
#include "export/WorkbookWriter.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-utils.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <memory>

using namespace tendrilo;
using tendrilo::test::readWorkbooks;

// Lets both types travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(tendrilo::Sheet)
Q_DECLARE_METATYPE(tendrilo::WorkbookFormat)

namespace {

// Record ids of the .xls format; each record starts with its id and body length, two bytes each.
constexpr quint16 bofId = 0x0809, eofId = 0x000A, boundSheetId = 0x0085, sstId = 0x00FC,
                  continueId = 0x003C, extSstId = 0x00FF, dimensionsId = 0x0200, colInfoId = 0x007D,
                  labelSstId = 0x00FD, rkId = 0x027E, numberId = 0x0203, formatId = 0x041E,
                  xfId = 0x00E0;
// The largest body a record may have. Longer data goes on in CONTINUE records.
constexpr qsizetype maxBody = 8224;

using Cells = QMap<std::pair<int, int>, QString>;

// Day 0 is 1899-12-30, so 45353.5 gives 2024-03-02 12:00. Rounding to milliseconds before
// splitting off the day keeps a fraction such as 09:15:30 from coming out as a second less.
// Expects days of zero or more.
QDateTime fromSerial(double days) {
    const qint64 msecs = qRound64(days * 86400000.0);
    return QDateTime(QDate(1899, 12, 30).addDays(msecs / 86400000),
                     QTime::fromMSecsSinceStartOfDay(int(msecs % 86400000)));
}

// Whole numbers in full, others as short as they read back exactly.
QString numberText(double value) {
    // Going through qint64 avoids an exponent: 1e15 becomes 1000000000000000, while -0.125 stays
    // "-0.125".
    if (value == std::trunc(value))
        return QString::number(qint64(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// A cell as the reader script gives it (see WorkbookReader.h) and as a spreadsheet shows it.
struct Seen {
    // Carries a "number:" or "date:" prefix, so a number that was written as text does not pass
    // for a number.
    QString read;
    QString shown;
};
// For march2 without a time, read is "date:2024-03-02 00:00:00|" followed by the date format, and
// shown is "2024/3/2".
Seen seen(const Cell& cell) {
    if (const QString* text = std::get_if<QString>(&cell))
        return {*text, *text};
    if (const double* number = std::get_if<double>(&cell))
        return {QStringLiteral("number:") + numberText(*number), numberText(*number)};
    const SerialDate& date = std::get<SerialDate>(cell);
    const QDateTime moment = fromSerial(date.days);
    return {QStringLiteral("date:%1|%2")
                .arg(moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                     QLatin1String(date.withTime ? dateTimeNumberFormat : dateNumberFormat)),
            moment.toString(date.withTime ? QStringLiteral("yyyy/M/d HH:mm:ss")
                                          : QStringLiteral("yyyy/M/d"))};
}

// The cells a sheet should give: every cell but the empty texts at its row and column, as
// read or as shown.
Cells expectedCells(const Sheet& sheet, QString Seen::*as = &Seen::read) {
    // The parameter "as" is a pointer to member that picks which of the two texts of Seen goes
    // into the map.
    Cells cells;
    const auto addRow = [&](int row, const QList<Cell>& row_cells) {
        for (int column = 0; column < row_cells.size(); ++column) {
            // Null for numbers and dates, which are therefore inserted even when they are zero.
            const QString* text = std::get_if<QString>(&row_cells.at(column));
            if (!text || !text->isEmpty())
                cells.insert({row, column}, seen(row_cells.at(column)).*as);
        }
    };
    // The header takes row 0, so the data row at index i is expected at row i + 1.
    addRow(0, QList<Cell>(sheet.header.begin(), sheet.header.end()));
    for (int row = 0; row < sheet.rows.size(); ++row)
        addRow(row + 1, sheet.rows.at(row));
    return cells;
}

const QStringList listHeader = {"id", "playerid", "gsname", "tqtime", "alltime"};

constexpr double march2 = 45353; // 2024/3/2
// 33330 of the day's 86400 seconds, or 09:15:30.
constexpr double quarterPastNine = (9 * 3600 + 15 * 60 + 30) / 86400.0;

Sheet oneRowSheet(const QString& text) {
    return {
        listHeader,
        {{1.0, text, QStringLiteral("草莓"), SerialDate{march2 + quarterPastNine, true}, 10000.0}}};
}

// Distinct texts of many lengths, so that strings cross the string table's record boundaries
// at every kind of position.
Sheet longList(int rows, const QStringList& alphabet) {
    Sheet sheet{listHeader, {}};
    for (int i = 0; i < rows; ++i) {
        QString tag = QStringLiteral("玩家%1").arg(i);
        // Adds 0 to 22 pieces, starting at a different place of the alphabet from row to row. Row
        // 5 with seven pieces takes numbers 5, 6, 0, 1 and 2.
        for (int k = 0; k < i % 23; ++k)
            tag += alphabet.at((i + k) % alphabet.size());
        // The third column repeats after seven rows and is empty in rows 0, 7, 14 and so on.
        // Repeated texts make the number of string uses differ from the number of distinct
        // strings.
        sheet.rows.append({double(i + 1), tag, alphabet.mid(0, i % 7).join(QString()),
                           SerialDate{march2 + i % 28 + quarterPastNine, true},
                           double(i * 7 - 100)});
    }
    return sheet;
}

// Whole numbers at the edges of the 30-bit RK cells and beyond them, fractions, and both date
// formats.
Sheet numbersAndDates() {
    // A signed 30-bit number runs from -536870912 to 536870911, so 536870912 is the first whole
    // number that does not fit.
    return {listHeader,
            {{0.0, -1.0, 2.5, SerialDate{march2, false}, 536870911.0},
             {-536870912.0, 536870912.0, 1e15, SerialDate{march2 + 0.5, true}, -0.125}}};
}

// Mixes texts that fit one byte per character, texts that need two, and surrogate pairs, so the
// string encoding changes from cell to cell.
const QStringList mixedAlphabet = {"ab", "草莓", "é", "🍓", "\"'", "鸡", "🐔"};
// Each entry is one surrogate pair of four bytes, which makes it likely that a record boundary
// falls inside a pair.
const QStringList emojiAlphabet = {"🍓", "🐔", "🌽", "🥕", "🍇", "🐮"};

QString longText() {
    QString text;
    while (text.size() < 10000)
        text += QStringLiteral("草莓🍓 strawberry ñ \"x\" ");
    text.truncate(10000);
    // Cutting at 10000 UTF-16 units can leave half a pair at the end. It is replaced rather than
    // dropped, so the length stays 10000.
    if (text.back().isHighSurrogate())
        text.back() = QLatin1Char('.');
    return text;
}

// Does no bounds check: the caller must know that two bytes, or four for u32, are there.
quint16 u16(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}
quint32 u32(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

struct Record {
    quint16 id;
    qsizetype offset; // of the header in the stream
    QByteArray body;
};

// A workbook read back the way a strict reader would, with the first fault it found.
struct ReadBack {
    // All records in stream order; the parser refers to them by index, so the list must be
    // complete before strings or cells are decoded.
    QList<Record> records;
    Cells cells;
    // Counts the CONTINUE records used by the string table.
    int continueRecords = 0;
    // Counts strings that run over at least one record boundary, however many they cross.
    int splitStrings = 0;
    // Pieces a string ended before its record was full, to keep a surrogate pair whole.
    int shortenedPieces = 0;
    // Empty as long as no fault was found. Callers must look at it before using the other fields.
    QString problem;
};

// Returns the bytes of the "Workbook" stream inside the .xls container file. On failure it sets
// problem, which the caller checks rather than the returned bytes.
QByteArray workbookStream(const QString& path, QString& problem) {
    // A static initialiser runs once, so libgsf is set up a single time however many files are
    // read.
    static const bool initialised = [] {
        gsf_init();
        return true;
    }();
    Q_UNUSED(initialised);
    const auto unref = [](gpointer object) {
        if (object)
            g_object_unref(object);
    };
    GError* error = nullptr;
    // The three owners are released in reverse order: stream, container, file. A step that fails
    // leaves null and the next ones are skipped, so the one check of stream below covers all of
    // them.
    std::unique_ptr<GsfInput, decltype(unref)> file(
        gsf_input_stdio_new(QFile::encodeName(path).constData(), &error), unref);
    std::unique_ptr<GsfInfile, decltype(unref)> container(
        file ? gsf_infile_msole_new(file.get(), &error) : nullptr, unref);
    std::unique_ptr<GsfInput, decltype(unref)> stream(
        container ? gsf_infile_child_by_name(container.get(), "Workbook") : nullptr, unref);
    if (!stream) {
        // A container that opens but has no such child sets no error, hence the text of its own.
        problem = error ? QString::fromUtf8(error->message) : QStringLiteral("no Workbook stream");
        if (error)
            g_error_free(error);
        return {};
    }
    const qsizetype size = qsizetype(gsf_input_size(stream.get()));
    QByteArray bytes(size, Qt::Uninitialized);
    if (!gsf_input_read(stream.get(), size_t(size), reinterpret_cast<guint8*>(bytes.data())))
        problem = QStringLiteral("Workbook stream unreadable");
    return bytes;
}

// Decodes the string table that starts at records[at], checking how it is split over
// CONTINUE records, and the EXTSST index after it.
QStringList readStringTable(ReadBack& book, qsizetype at, quint32& uses) {
    // The table starts with two four-byte counts, uses and distinct strings. Each string is a
    // two-byte length in UTF-16 units, a flags byte and its characters. Any fault sets
    // book.problem and returns an empty list. "at" is a copy, so moving on through CONTINUE
    // records does not move the caller's index.
    QStringList strings;
    QList<std::pair<qsizetype, qsizetype>> starts; // stream offset, offset in its record
    // The position within the current record's body; the first string follows the 8 bytes of
    // counts.
    qsizetype pos = 8;
    const auto nextRecord = [&] {
        ++at;
        if (at >= book.records.size() || book.records.at(at).id != continueId) {
            book.problem = QStringLiteral("string table ends before its last string");
            return false;
        }
        ++book.continueRecords;
        pos = 0;
        return true;
    };
    const QByteArray& first = book.records.at(at).body;
    uses = u32(first, 0);
    const quint32 unique = u32(first, 4);
    for (quint32 i = 0; i < unique; ++i) {
        // A string that begins exactly at a boundary starts the next record with its own length
        // and flags, without an extra flags byte in front.
        if (pos == book.records.at(at).body.size() && !nextRecord())
            return {};
        const Record* record = &book.records.at(at);
        // The three bytes ahead of the characters must lie in one record.
        if (record->body.size() - pos < 3) {
            book.problem = QStringLiteral("count and flags of string %1 split").arg(i);
            return {};
        }
        // The 4 is the record header, which both offsets include. The first string of a table is
        // at record offset + 12 in the stream and at 12 in its record.
        starts.append({record->offset + 4 + pos, 4 + pos});
        qsizetype left = u16(record->body, pos);
        // Bit 0 set means two bytes per unit, clear means one Latin-1 byte per unit.
        bool wide = record->body.at(pos + 2) & 1;
        // Other bits would announce extra data around the characters, which this parser does not
        // read.
        if (record->body.at(pos + 2) & ~1) {
            book.problem = QStringLiteral("unexpected string flags");
            return {};
        }
        pos += 3;
        QString text;
        bool split = false;
        while (left > 0) {
            if (pos == record->body.size()) {
                // The string goes on although this record had room left, so its piece was ended
                // early.
                if (record->body.size() < maxBody)
                    ++book.shortenedPieces;
                if (!nextRecord())
                    return {};
                // nextRecord() moved "at", so the pointer has to be fetched again.
                record = &book.records.at(at);
                // A string going on in a new record restarts with its flags byte.
                wide = record->body.at(0) & 1;
                // Skips the repeated flags byte. The string may switch between one and two bytes
                // per unit here.
                pos = 1;
                split = true;
            }
            // Takes whole units only. With 7 bytes left in a two-byte piece it takes 3 units; the
            // odd byte then gives a take of 0 on the next pass and is reported below instead of
            // looping forever.
            const qsizetype take = std::min(left, (record->body.size() - pos) / (wide ? 2 : 1));
            if (take == 0) {
                book.problem = QStringLiteral("stray byte in string %1").arg(i);
                return {};
            }
            for (qsizetype c = 0; c < take; ++c) {
                text += wide ? QChar(u16(record->body, pos + 2 * c))
                             : QChar(uchar(record->body.at(pos + c)));
            }
            pos += take * (wide ? 2 : 1);
            left -= take;
            // Units are still missing, so the piece ended at a record's end; a high surrogate
            // there means that its other half went into the next record.
            if (left > 0 && text.back().isHighSurrogate()) {
                book.problem = QStringLiteral("surrogate pair of string %1 cut").arg(i);
                return {};
            }
        }
        book.splitStrings += split;
        strings.append(text);
    }
    // The last record of the table must be used up exactly.
    if (pos != book.records.at(at).body.size()) {
        book.problem = QStringLiteral("bytes after the last string");
        return {};
    }
    // The index is checked when it directly follows the table; a table without one is accepted.
    if (at + 1 < book.records.size() && book.records.at(at + 1).id == extSstId) {
        const QByteArray& index = book.records.at(at + 1).body;
        const qsizetype bucket = u16(index, 0);
        // Rounds up: 20 strings in buckets of 8 give 19 / 8 + 1 = 3 buckets, and an index body of
        // 2 + 3 * 8 = 26 bytes.
        const qsizetype buckets = strings.isEmpty() ? 0 : (strings.size() - 1) / bucket + 1;
        if (bucket < 8 || index.size() != 2 + 8 * buckets) {
            book.problem = QStringLiteral("EXTSST size");
            return {};
        }
        for (qsizetype b = 0; b < buckets; ++b) {
            const auto [offset, inRecord] = starts.at(b * bucket);
            // An entry holds the stream offset and the offset in the record of its bucket's first
            // string, which for bucket 2 of size 8 is string 16.
            if (u32(index, 2 + 8 * b) != offset || u16(index, 6 + 8 * b) != inRecord) {
                book.problem = QStringLiteral("EXTSST bucket %1 misplaced").arg(b);
                return {};
            }
        }
    }
    return strings;
}

// Works in passes: cut the stream into records, check the substreams, decode the globals, then the
// sheet's cells. It stops at the first fault, so later passes can rely on what earlier ones
// established.
ReadBack readBack(const QString& path) {
    ReadBack book;
    const QByteArray stream = workbookStream(path, book.problem);
    if (!book.problem.isEmpty())
        return book;
    for (qsizetype at = 0; at < stream.size();) {
        // The first test makes sure that the length field exists before the second one reads it.
        if (stream.size() - at < 4 || stream.size() - at - 4 < u16(stream, at + 2)) {
            book.problem = QStringLiteral("record cut short at %1").arg(at);
            return book;
        }
        const quint16 length = u16(stream, at + 2);
        if (length > maxBody) {
            book.problem = QStringLiteral("record body of %1 bytes").arg(length);
            return book;
        }
        // The offset is kept because the sheet list and the string index refer to places in the
        // stream, not to record numbers.
        book.records.append({u16(stream, at), at, stream.mid(at + 4, length)});
        at += 4 + length;
    }

    // Globals, then the one sheet: BOF ... EOF twice, never nested.
    QList<qsizetype> bofs;
    int depth = 0;
    for (qsizetype i = 0; i < book.records.size(); ++i) {
        const quint16 id = book.records.at(i).id;
        if (id == bofId) {
            bofs.append(i);
            ++depth;
        } else if (id == eofId) {
            --depth;
        }
        // Depth 0 is allowed on an EOF record alone, so a record before the first BOF or between
        // the two substreams is a fault too.
        if (depth < 0 || depth > 1 || (depth == 0 && id != eofId)) {
            book.problem = QStringLiteral("BOF/EOF unbalanced at record %1").arg(i);
            return book;
        }
    }
    // The second field of a BOF body gives the kind of substream: 0x0005 for the globals, 0x0010
    // for a worksheet.
    if (depth != 0 || bofs.size() != 2 || u16(book.records.at(bofs.at(0)).body, 2) != 0x0005 ||
        u16(book.records.at(bofs.at(1)).body, 2) != 0x0010) {
        book.problem = QStringLiteral("not one globals and one worksheet substream");
        return book;
    }
    const Record& sheetBof = book.records.at(bofs.at(1));

    QStringList strings;
    quint32 uses = 0;
    // Stays -1 if no BOUNDSHEET record turns up, which no real offset equals, so the comparison
    // below fails.
    qsizetype sheetOffset = -1;
    QMap<quint16, QString> numberFormats;
    // Cells name their XF by its position among the XF records, so the order of appending matters.
    QList<quint16> formatOfXf;
    // Covers the globals alone, up to the sheet's BOF. CONTINUE records that readStringTable()
    // already used come by again and match no case.
    for (qsizetype i = 0; i < bofs.at(1); ++i) {
        const QByteArray& body = book.records.at(i).body;
        switch (book.records.at(i).id) {
        case boundSheetId:
            sheetOffset = u32(body, 0);
            break;
        case sstId:
            strings = readStringTable(book, i, uses);
            break;
        case formatId:
            if (body.at(4) != 0) {
                book.problem = QStringLiteral("number format not in Latin-1");
                return book;
            }
            // The body holds the format's id, the text length, a flags byte and, from offset 5,
            // the text.
            numberFormats.insert(u16(body, 0), QString::fromLatin1(body.mid(5, u16(body, 2))));
            break;
        case xfId:
            formatOfXf.append(u16(body, 2));
            break;
        }
    }
    if (!book.problem.isEmpty())
        return book;
    // A reader finds the sheet through this offset, so it must point exactly at the sheet's BOF.
    if (sheetOffset != sheetBof.offset) {
        book.problem = QStringLiteral("BOUNDSHEET offset %1, sheet BOF at %2")
                           .arg(sheetOffset)
                           .arg(sheetBof.offset);
        return book;
    }

    // Column widths, one COLINFO per column from the first, then DIMENSIONS before any cell:
    // some readers drop a cell that comes before it.
    qsizetype dimensionsAt = bofs.at(1) + 1;
    for (quint16 column = 0;
         dimensionsAt < book.records.size() && book.records.at(dimensionsAt).id == colInfoId;
         ++column, ++dimensionsAt) {
        const QByteArray& info = book.records.at(dimensionsAt).body;
        // The first and last column of the range must both be this one. Widths are in 1/256 of a
        // character, so the least accepted is eight characters.
        if (u16(info, 0) != column || u16(info, 2) != column || u16(info, 4) < 8 * 256) {
            book.problem = QStringLiteral("COLINFO %1 out of place or narrow").arg(column);
            return book;
        }
    }
    if (dimensionsAt == book.records.size() || book.records.at(dimensionsAt).id != dimensionsId) {
        book.problem = QStringLiteral("no DIMENSIONS after the column widths");
        return book;
    }
    const QByteArray& dimensions = book.records.at(dimensionsAt).body;
    // rows and columns become the highest index plus one, the form in which DIMENSIONS states
    // them; labels counts the cells that refer to a string.
    quint32 rows = 0, columns = 0, labels = 0;
    for (qsizetype i = dimensionsAt + 1; i < book.records.size(); ++i) {
        const Record& record = book.records.at(i);
        if (record.id != labelSstId && record.id != rkId && record.id != numberId)
            continue;
        // The three cell records share their first six bytes: row, column and XF. The value or
        // string index follows at offset 6.
        const quint16 row = u16(record.body, 0), column = u16(record.body, 2);
        const quint16 xf = u16(record.body, 4);
        if (xf >= formatOfXf.size()) {
            book.problem =
                QStringLiteral("cell refers to XF %1 of %2").arg(xf).arg(formatOfXf.size());
            return book;
        }
        QString cell;
        if (record.id == labelSstId) {
            const quint32 index = u32(record.body, 6);
            if (index >= quint32(strings.size())) {
                book.problem =
                    QStringLiteral("cell refers to string %1 of %2").arg(index).arg(strings.size());
                return book;
            }
            cell = strings.at(index);
            ++labels;
        } else {
            // Only whole RK numbers are written: the upper 30 bits, flag 0x2.
            const quint32 rk = u32(record.body, 6);
            // The number 5 is stored as 5 * 4 + 2 = 22, and shifting right by two gives 5 again.
            // The cast to a signed type keeps negative numbers negative. An RK with other flags
            // becomes NaN, whose text equals no expected cell.
            const double value =
                record.id == numberId
                    ? std::bit_cast<double>(qFromLittleEndian<quint64>(record.body.constData() + 6))
                : (rk & 0x3) == 0x2 ? double(qint32(rk) >> 2)
                                    : qQNaN();
            const quint16 format = formatOfXf.at(xf);
            // Format 0 is the general one and marks a plain number; a cell with another format is
            // read as a date. A format id without a FORMAT record gives an empty format text, so
            // the comparison with the expected cell fails.
            if (format == 0) {
                cell = QStringLiteral("number:") + numberText(value);
            } else {
                cell = QStringLiteral("date:%1|%2")
                           .arg(fromSerial(value).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                numberFormats.value(format));
            }
        }
        book.cells.insert({row, column}, cell);
        rows = std::max<quint32>(rows, row + 1u);
        columns = std::max<quint32>(columns, column + 1u);
    }
    // The table's count of uses must equal the number of string cells, repeats included. For a
    // sheet without cells all these numbers are 0.
    if (labels != uses || u32(dimensions, 4) != rows || u16(dimensions, 10) != columns)
        book.problem = QStringLiteral("DIMENSIONS or string use count do not match the cells");
    return book;
}

// The index alone makes the name, so case 3 gives case3.xls and case3.xlsx, which LibreOffice both
// turns into case3.csv.
QString casePath(const QTemporaryDir& dir, int index, const char* extension) {
    return dir.filePath(QStringLiteral("case%1%2").arg(index).arg(QLatin1String(extension)));
}

const char* const extensions[] = {".xls", ".xlsx"};

// The fields of a CSV text with "" quoting; rows end at unquoted line breaks.
QList<QStringList> parseCsv(const QString& text) {
    // A small state machine over row, field and quoted. The line "a ""b"", c",d gives the two
    // fields a "b", c and d.
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // A doubled quote inside quotes stands for one quote; the extra step skips its second
            // half. A single one ends the quoted part.
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                field += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            // std::exchange hands over the field and leaves an empty one for what follows.
            row.append(std::exchange(field, {}));
        } else if (c == u'\n') {
            row.append(std::exchange(field, {}));
            rows.append(std::exchange(row, {}));
        } else if (c != u'\r') {
            field += c;
        }
    }
    // Keeps a last row that has no line break after it, without adding an empty row when there is
    // one.
    if (!field.isEmpty() || !row.isEmpty()) {
        row.append(field);
        rows.append(row);
    }
    return rows;
}

// Leaves out empty fields, as expectedCells() does with empty texts, so padding at the end of a
// row makes no difference.
Cells cellsOf(const QList<QStringList>& rows) {
    Cells cells;
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows.at(r).size(); ++c) {
            if (!rows.at(r).at(c).isEmpty())
                cells.insert({r, c}, rows.at(r).at(c));
        }
    }
    return cells;
}

} // namespace

class TestWorkbookWriter : public QObject {
    Q_OBJECT

private:
    struct Case {
        const char* name;
        Sheet sheet;
    };
    // Filled once by initTestCase(). A case's index names its files and its data rows, so the list
    // must not change afterwards.
    QList<Case> m_cases;
    QTemporaryDir m_dir;
    // Maps a workbook's path to its rows, or to an error text if it could not be read.
    QJsonObject m_read;
    // A prefix rather than a folder: the extension is appended to it, giving one folder per
    // format.
    QString m_csvDir;

private slots:
    // Both readers are slow to start, so every case is written in both formats first and each
    // reader runs once over all of them.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_cases = {
            {"empty text", oneRowSheet(QString())},
            {"ASCII", oneRowSheet(QStringLiteral("Farmer Joe 42"))},
            {"Latin-1", oneRowSheet(QStringLiteral("Ærøskøbing café ñ ü ß"))},
            {"Chinese", oneRowSheet(QStringLiteral("自己的草莓地"))},
            {"emoji", oneRowSheet(QStringLiteral("🍓🐔 农场 🌽"))},
            {"quotes and comma", oneRowSheet(QStringLiteral("他说 \"你好\", 'ok'"))},
            {"10000 characters", oneRowSheet(longText())},
            {"numbers and dates", numbersAndDates()},
            {"5000 rows crossing record boundaries", longList(5000, mixedAlphabet)},
        };
        QStringList paths;
        for (int i = 0; i < m_cases.size(); ++i) {
            for (const char* extension : extensions) {
                paths.append(casePath(m_dir, i, extension));
                const std::optional<QString> failure =
                    writeWorkbook(paths.last(), m_cases[i].sheet);
                QVERIFY2(!failure, qPrintable(failure.value_or(QString())));
            }
        }

        const QString python = QStringLiteral("/usr/bin/python3");
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        QVERIFY2(QFile::exists(python) && !soffice.isEmpty(),
                 "python3 with xlrd and openpyxl and LibreOffice are needed: run "
                 "scripts/install-deps");

        m_read = readWorkbooks(paths);
        // One result per path, so a file the script passed over is noticed here.
        QCOMPARE(m_read.size(), paths.size());

        // A profile of its own, so that parallel runs and a running LibreOffice do not clash.
        // The .xlsx files go to a folder of their own, since their CSV files have the same
        // names as those of the .xls files.
        m_csvDir = m_dir.filePath(QStringLiteral("csv"));
        for (const char* extension : extensions) {
            QProcess office;
            // The output must suit parseCsv() and the UTF-8 decoding in readers(): commas between
            // fields and double quotes around them. The $ after the extension matters, as .xls
            // alone would also match the .xlsx paths.
            office.start(soffice,
                         QStringList{QStringLiteral("-env:UserInstallation=file://%1")
                                         .arg(m_dir.filePath(QStringLiteral("profile"))),
                                     QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                                     QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"),
                                     QStringLiteral("--outdir"),
                                     m_csvDir + QLatin1String(extension)} +
                             paths.filter(QRegularExpression(QLatin1String(extension) + '$')));
            QVERIFY(office.waitForFinished(300000));
            QVERIFY2(office.exitCode() == 0, office.readAllStandardError().constData());
        }
    }

    // xlrd and openpyxl see each cell's type and number format; LibreOffice shows the texts.
    void readers_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("extension");
        for (int i = 0; i < m_cases.size(); ++i) {
            for (const char* extension : extensions)
                QTest::addRow("%s %s", m_cases.at(i).name, extension) << i << extension;
        }
    }
    void readers() {
        QFETCH(int, index);
        QFETCH(QString, extension);
        const Sheet& sheet = m_cases.at(index).sheet;
        const QString path = casePath(m_dir, index, qPrintable(extension));

        // Anything but an array is a text saying what went wrong, which becomes the failure
        // message.
        const QJsonValue read = m_read.value(path);
        QVERIFY2(read.isArray(), qPrintable(read.toString()));
        QList<QStringList> readRows;
        for (const QJsonValue& row : read.toArray())
            readRows.append(row.toVariant().toStringList());
        // One row more than the data, for the header. Compared separately because cellsOf() would
        // hide a missing or surplus empty row.
        QCOMPARE(readRows.size(), sheet.rows.size() + 1);
        QCOMPARE(cellsOf(readRows), expectedCells(sheet));

        QFile csv(QDir(m_csvDir + extension).filePath(QStringLiteral("case%1.csv").arg(index)));
        QVERIFY2(csv.open(QIODevice::ReadOnly), qPrintable(csv.fileName()));
        QCOMPARE(cellsOf(parseCsv(QString::fromUtf8(csv.readAll()))),
                 expectedCells(sheet, &Seen::shown));
    }

    void structure_data() {
        QTest::addColumn<Sheet>("sheet");
        QTest::addColumn<bool>("crossesRecords");
        QTest::addColumn<bool>("meetsSurrogatePairs");
        QTest::newRow("one row") << oneRowSheet(QStringLiteral("自己")) << false << false;
        QTest::newRow("header only") << Sheet{listHeader, {}} << false << false;
        QTest::newRow("numbers and dates") << numbersAndDates() << false << false;
        QTest::newRow("nothing at all") << Sheet{} << false << false;
        // One string of 10000 units takes about 20000 bytes in two-byte form, well over the 8224
        // of one record, so it has to be split.
        QTest::newRow("10000 characters") << oneRowSheet(longText()) << true << false;
        QTest::newRow("5000 rows") << longList(5000, mixedAlphabet) << true << false;
        QTest::newRow("emoji") << longList(3000, emojiAlphabet) << true << true;
        // 65535 data rows and the header make 65536, the most a .xls sheet can hold.
        Sheet full{{QStringLiteral("id")}, {}};
        for (int i = 0; i < 65535; ++i)
            full.rows.append({QString::number(i)});
        QTest::newRow("every row of a sheet") << full << true << false;
    }
    void structure() {
        QFETCH(Sheet, sheet);
        QFETCH(bool, crossesRecords);
        QFETCH(bool, meetsSurrogatePairs);
        const QString path = m_dir.filePath(QStringLiteral("structure.xls"));
        const std::optional<QString> failure = writeWorkbook(path, sheet);
        QVERIFY2(!failure, qPrintable(failure.value_or(QString())));

        const ReadBack book = readBack(path);
        QVERIFY2(book.problem.isEmpty(), qPrintable(book.problem));
        QCOMPARE(book.cells, expectedCells(sheet));
        // The flags demand that a case meets a boundary, so that it cannot pass without testing
        // one. A false flag demands nothing.
        if (crossesRecords) {
            QVERIFY(book.continueRecords > 0);
            QVERIFY(book.splitStrings > 0);
        }
        if (meetsSurrogatePairs)
            QVERIFY2(book.shortenedPieces > 0, "no boundary fell inside a surrogate pair");
    }

    void fileName_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<WorkbookFormat>("chosenFormat");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<WorkbookFormat>("savedFormat");
        const auto xls = WorkbookFormat::Xls, xlsx = WorkbookFormat::Xlsx;
        QTest::newRow("no extension") << "/tmp/list" << xls << "/tmp/list.xls" << xls;
        QTest::newRow("no extension, .xlsx chosen")
            << "/tmp/list" << xlsx << "/tmp/list.xlsx" << xlsx;
        // An extension already in the name wins over the chosen format, in either case of letters,
        // and the name stays as typed.
        QTest::newRow("already .xls") << "/tmp/list.xls" << xlsx << "/tmp/list.xls" << xls;
        QTest::newRow("upper case") << "/tmp/LIST.XLS" << xls << "/tmp/LIST.XLS" << xls;
        QTest::newRow(".xlsx") << "/tmp/list.xlsx" << xls << "/tmp/list.xlsx" << xlsx;
        QTest::newRow(".XLSX, Chinese") << "/tmp/报表.XlsX" << xls << "/tmp/报表.XlsX" << xlsx;
        // An unknown extension counts as part of the name, so .xls is added after it.
        QTest::newRow("other extension") << "/tmp/list.txt" << xls << "/tmp/list.txt.xls" << xls;
        // Only the last part of the path is looked at; the folder's extension does not count.
        QTest::newRow("folder named .xlsx")
            << "/tmp/a.xlsx/list" << xls << "/tmp/a.xlsx/list.xls" << xls;
    }
    void fileName() {
        QFETCH(QString, chosen);
        QFETCH(WorkbookFormat, chosenFormat);
        QFETCH(QString, saved);
        QFETCH(WorkbookFormat, savedFormat);
        QCOMPARE(workbookFileName(chosen, chosenFormat), saved);
        // The format is derived from the final name, not from the choice.
        QCOMPARE(workbookFormat(saved), savedFormat);
    }

    void failureLeavesNothing_data() {
        QTest::addColumn<QString>("relativePath");
        QTest::addColumn<Sheet>("sheet");
        QTest::addColumn<QString>("message");
        const Sheet small = oneRowSheet(QStringLiteral("自己"));
        Sheet tooManyRows{listHeader, {}};
        // One data row more than fits beside the header.
        tooManyRows.rows.fill({QStringLiteral("x")}, 65536);
        for (const char* extension : extensions) {
            const auto name = [&](const char* base) {
                return QLatin1String(base) + QLatin1String(extension);
            };
            QTest::addRow("missing folder %s", extension)
                << "missing/" + name("list") << small << "无法导出：文件夹不存在\n";
            QTest::addRow("a file as folder %s", extension)
                << "existing.xls/" + name("list") << small << "无法导出：文件夹不存在\n";
            QTest::addRow("target is a folder %s", extension)
                << name("folder") << small << "无法导出：";
            // A folder that refuses new files even to root.
            QTest::addRow("read-only folder %s", extension)
                << "/sys/" + name("tendrilo-list") << small << "无法导出：没有写入权限\n";
            // One character over the 32767 that a cell can hold. The target exists, so this also
            // checks that a refused export leaves the old file alone.
            QTest::addRow("text longer than a cell holds %s", extension)
                << name("existing") << oneRowSheet(QString(32768, QLatin1Char('x')))
                << "一个单元格的文字有 32768 个字符";
        }
        QTest::newRow("more rows than a .xls sheet holds")
            << "existing.xls" << tooManyRows
            << "要导出 65536 行，.xls 工作表在标题行之外最多只能容纳 65535 行，请改存为 .xlsx";
        QTest::newRow("more columns than a .xls sheet holds")
            << "existing.xls" << Sheet{QStringList(257, QStringLiteral("x")), {}}
            << "一行有 257 列，超过了 .xls 工作表能容纳的 256 列";
    }
    void failureLeavesNothing() {
        QFETCH(QString, relativePath);
        QFETCH(Sheet, sheet);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // Sets up a folder and a file for each extension, so both formats meet the same obstacles.
        // The files are closed at the end of each pass, which puts "old" on disk before the
        // export.
        for (const char* extension : extensions) {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder") + QLatin1String(extension)));
            QFile existing(dir.filePath(QStringLiteral("existing") + QLatin1String(extension)));
            QVERIFY(existing.open(QIODevice::WriteOnly) && existing.write("old") == 3);
        }
        const QString path = QDir(dir.path()).filePath(relativePath);
        // May name a folder that does not exist, or a file; the listing is then empty both before
        // and after.
        const QString folder = QFileInfo(path).absolutePath();
        // Hidden entries are included, so a temporary file with a leading dot would show up as a
        // difference.
        const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden);
        const QStringList inTempBefore =
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden);

        const std::optional<QString> failure = writeWorkbook(path, sheet);

        QVERIFY(failure.has_value());
        // Compares the beginning only, since the path and the system's own text may follow.
        QVERIFY2(failure->startsWith(message), qPrintable(*failure));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden), inTempBefore);
        for (const char* extension : extensions) {
            QFile existing(dir.filePath(QStringLiteral("existing") + QLatin1String(extension)));
            QVERIFY(existing.open(QIODevice::ReadOnly));
            QCOMPARE(existing.readAll(), QByteArray("old"));
        }
    }

    // The message leads with the cause in Chinese; the system's text follows.
    void failureText_data() {
        // Pairs of error codes with one cause give the same text: ENOENT with ENOTDIR, EACCES with
        // EROFS, ENOSPC with EDQUOT. Other codes get the general one, shown here with EIO.
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("cause");
        QTest::newRow("no such folder") << ENOENT << "文件夹不存在";
        QTest::newRow("a file as folder") << ENOTDIR << "文件夹不存在";
        QTest::newRow("permission") << EACCES << "没有写入权限";
        QTest::newRow("read-only file system") << EROFS << "没有写入权限";
        QTest::newRow("disk full") << ENOSPC << "磁盘已满";
        QTest::newRow("quota") << EDQUOT << "磁盘已满";
        QTest::newRow("anything else") << EIO << "无法写入文件";
    }
    void failureText() {
        QFETCH(int, error);
        QFETCH(QString, cause);
        // Qualified because this slot has the same name and would hide the function.
        QCOMPARE(tendrilo::failureText(QStringLiteral("/tmp/list.xls"),
                                       {error, QStringLiteral("system text")}),
                 QStringLiteral("无法导出：%1\n/tmp/list.xls\nsystem text").arg(cause));
    }

    void replacesExistingFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.xls"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        // Closing writes the old content out before the export replaces it.
        old.close();
        const Sheet sheet = oneRowSheet(QStringLiteral("自己"));
        // writeWorkbook() returns a text on failure and nothing on success.
        QVERIFY(!writeWorkbook(path, sheet));
        const ReadBack book = readBack(path);
        QVERIFY2(book.problem.isEmpty(), qPrintable(book.problem));
        QCOMPARE(book.cells, expectedCells(sheet));
        // The new workbook must be the sole file left, with no temporary or backup copy beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"list.xls"});
    }
};

QTEST_GUILESS_MAIN(TestWorkbookWriter)
#include "test_workbookwriter.moc"

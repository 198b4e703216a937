#include "export/XlsWorkbook.h"

#include <QHash>

#include <bit>
#include <cmath>
#include <utility>

namespace tendrilo {

namespace {

// The BIFF8 records the workbook is made of.
enum Record : quint16 {
    Bof = 0x0809,
    Eof = 0x000A,
    Codepage = 0x0042,
    Window1 = 0x003D,
    Font = 0x0031,
    Format = 0x041E,
    Xf = 0x00E0,
    Style = 0x0293,
    BoundSheet = 0x0085,
    Sst = 0x00FC,
    Continue = 0x003C,
    ExtSst = 0x00FF,
    Dimensions = 0x0200,
    Window2 = 0x023E,
    LabelSst = 0x00FD,
    Rk = 0x027E,
    Number = 0x0203,
    ColumnInfo = 0x007D,
};

constexpr quint16 globalsType = 0x0005;
constexpr quint16 worksheetType = 0x0010;
// Longer record bodies are refused by readers; the string table goes on in CONTINUE records.
constexpr qsizetype maxRecordBody = 8224;
constexpr qsizetype recordHeader = 4;
// Formats 0-14 are the style formats every workbook has; cells use the ones after them: plain,
// then the date-time and the date number formats.
constexpr int styleFormats = 15;
constexpr quint16 plainCell = styleFormats;
constexpr quint16 dateTimeCell = styleFormats + 1;
constexpr quint16 dateCell = styleFormats + 2;
// Number formats of a workbook's own are numbered from 164 on.
constexpr quint16 dateTimeFormatIndex = 164;
constexpr quint16 dateFormatIndex = 165;
// The flags byte in front of string characters: they follow as UTF-16LE.
constexpr quint8 utf16Chars = 0x01;
// Buckets of the string table index (EXTSST): readers index at most this many.
constexpr qsizetype maxBuckets = 128;
constexpr qsizetype minBucketSize = 8;
// The largest cell record (NUMBER) and what the globals take besides the string table.
constexpr qsizetype maxCellRecord = recordHeader + 14;
constexpr qsizetype globalsSize = 2048;
// An RK cell holds a whole number of 30 bits in place of the 8-byte NUMBER.
constexpr double minRk = -(1 << 29);
constexpr double maxRk = (1 << 29) - 1;

// The Workbook stream under construction: little-endian values in records whose length is
// filled in when the record ends.
class Stream {
public:
    explicit Stream(qsizetype expectedSize) { m_data.reserve(expectedSize); }

    void beginRecord(quint16 id) {
        m_recordStart = m_data.size();
        put16(id);
        put16(0);
    }
    void endRecord() {
        const qsizetype length = m_data.size() - m_recordStart - recordHeader;
        Q_ASSERT(length <= maxRecordBody);
        poke16(m_recordStart + 2, quint16(length));
    }
    qsizetype position() const { return m_data.size(); }
    // From the start of the current record's header.
    qsizetype recordOffset() const { return m_data.size() - m_recordStart; }
    qsizetype roomInRecord() const { return maxRecordBody + recordHeader - recordOffset(); }

    void put8(quint8 value) { m_data.append(char(value)); }
    void put16(quint16 value) {
        put8(quint8(value));
        put8(quint8(value >> 8));
    }
    void put32(quint32 value) {
        put16(quint16(value));
        put16(quint16(value >> 16));
    }
    void put64(quint64 value) {
        put32(quint32(value));
        put32(quint32(value >> 32));
    }
    void putUtf16(const QChar* chars, qsizetype count) {
        for (qsizetype i = 0; i < count; ++i)
            put16(chars[i].unicode());
    }
    void putLatin1(const char* text) {
        while (*text)
            put8(quint8(*text++));
    }
    void poke16(qsizetype at, quint16 value) {
        m_data[at] = char(value);
        m_data[at + 1] = char(value >> 8);
    }
    void poke32(qsizetype at, quint32 value) {
        poke16(at, quint16(value));
        poke16(at + 2, quint16(value >> 16));
    }
    const QByteArray& data() const { return m_data; }

private:
    QByteArray m_data;
    qsizetype m_recordStart = 0;
};

// Calls `visit(row, column, cell)` for every cell of the sheet, header first, row by row.
// Empty texts make no cell, as in a sheet where an empty text was typed.
template <typename Visit> void forEachCell(const Sheet& sheet, Visit visit) {
    for (qsizetype column = 0; column < sheet.header.size(); ++column) {
        if (!sheet.header.at(column).isEmpty())
            visit(quint16(0), quint16(column), Cell(sheet.header.at(column)));
    }
    for (qsizetype row = 0; row < sheet.rows.size(); ++row) {
        const QList<Cell>& cells = sheet.rows.at(row);
        for (qsizetype column = 0; column < cells.size(); ++column) {
            const Cell& cell = cells.at(column);
            const QString* text = std::get_if<QString>(&cell);
            if (!text || !text->isEmpty())
                visit(quint16(row + 1), quint16(column), cell);
        }
    }
}

// The shared string table: every distinct text once, in order of first use, and for each
// text cell in visiting order the index of its text.
struct StringTable {
    QList<QString> texts;
    QList<quint32> cellIndexes;
    // The table's records without CONTINUE headers: counts and flags plus UTF-16 characters.
    qsizetype bytes = 8;

    explicit StringTable(const Sheet& sheet) {
        // At most one entry per text cell; most rows hold two.
        const qsizetype expected = sheet.header.size() + 2 * sheet.rows.size();
        QHash<QString, quint32> indexOf;
        indexOf.reserve(expected);
        cellIndexes.reserve(expected);
        forEachCell(sheet, [&](quint16, quint16, const Cell& cell) {
            const QString* text = std::get_if<QString>(&cell);
            if (!text)
                return;
            auto found = indexOf.constFind(*text);
            if (found == indexOf.constEnd()) {
                found = indexOf.insert(*text, quint32(texts.size()));
                texts.append(*text);
                bytes += 3 + 2 * text->size();
            }
            cellIndexes.append(*found);
        });
    }
};

void putBof(Stream& out, quint16 type) {
    out.beginRecord(Bof);
    out.put16(0x0600); // BIFF8
    out.put16(type);
    out.put16(0x0DBB); // build and year of the writing application
    out.put16(0x07CC);
    out.put32(0);      // file history flags
    out.put32(0x0006); // lowest version that reads every record
    out.endRecord();
}

void putEof(Stream& out) {
    out.beginRecord(Eof);
    out.endRecord();
}

void putFont(Stream& out) {
    out.beginRecord(Font);
    out.put16(200);    // 10 pt, in twentieths of a point
    out.put16(0);      // no italic, strike-out, outline or shadow
    out.put16(0x7FFF); // automatic colour
    out.put16(400);    // normal weight
    out.put16(0);      // neither super- nor subscript
    out.put8(0);       // no underline
    out.put8(0);       // family
    out.put8(0);       // character set
    out.put8(0);
    out.put8(5);
    out.put8(0); // the name in Latin-1
    out.putLatin1("Arial");
    out.endRecord();
}

void putNumberFormat(Stream& out, quint16 index, const char* code) {
    out.beginRecord(Format);
    out.put16(index);
    out.put16(quint16(qstrlen(code)));
    out.put8(0); // the code in Latin-1
    out.putLatin1(code);
    out.endRecord();
}

// `attributes`: for a style format the attributes it leaves unset, for a cell format those it
// sets itself rather than taking from its style.
void putFormat(Stream& out, quint16 protectionAndParent, quint8 attributes,
               quint16 numberFormat = 0) {
    out.beginRecord(Xf);
    out.put16(0); // font
    out.put16(numberFormat);
    out.put16(protectionAndParent);
    out.put8(0x20); // bottom-aligned
    out.put8(0);    // no rotation
    out.put8(0);    // no indent
    out.put8(attributes);
    out.put32(0);      // no borders
    out.put32(0);      // no border colours, no fill pattern
    out.put16(0x20C0); // automatic pattern colours
    out.endRecord();
}

// Returns where the sheet's stream offset is to be filled in.
qsizetype putBoundSheet(Stream& out) {
    out.beginRecord(BoundSheet);
    const qsizetype offsetAt = out.position();
    out.put32(0);
    out.put16(0); // visible worksheet
    out.put8(6);
    out.put8(0); // the name in Latin-1
    out.putLatin1("Sheet1");
    out.endRecord();
    return offsetAt;
}

void continueRecord(Stream& out) {
    out.endRecord();
    out.beginRecord(Continue);
}

// The string table, split over CONTINUE records where a record would grow too long, and its
// index (EXTSST): where each bucket of strings starts.
void putStringTable(Stream& out, const StringTable& table) {
    const qsizetype bucketSize =
        std::max(minBucketSize, (table.texts.size() + maxBuckets - 1) / maxBuckets);
    QList<std::pair<quint32, quint16>> buckets;

    out.beginRecord(Sst);
    out.put32(quint32(table.cellIndexes.size()));
    out.put32(quint32(table.texts.size()));
    for (qsizetype i = 0; i < table.texts.size(); ++i) {
        const QString& text = table.texts.at(i);
        const QChar* chars = text.constData();
        qsizetype left = text.size();
        // A string's count and flags never split, and at least its first character (both
        // halves of a surrogate pair) stays with them.
        const qsizetype firstChar = chars[0].isHighSurrogate() ? 4 : 2;
        if (out.roomInRecord() < 3 + firstChar)
            continueRecord(out);
        if (i % bucketSize == 0)
            buckets.append({quint32(out.position()), quint16(out.recordOffset())});
        out.put16(quint16(left));
        out.put8(utf16Chars);
        for (;;) {
            qsizetype take = std::min(left, out.roomInRecord() / 2);
            // Readers decode each record's piece of a string by itself, so a surrogate pair
            // must not be cut in two.
            if (take < left && chars[take - 1].isHighSurrogate())
                --take;
            out.putUtf16(chars, take);
            chars += take;
            left -= take;
            if (left == 0)
                break;
            // The rest of the string goes on in the next record, again behind a flags byte.
            continueRecord(out);
            out.put8(utf16Chars);
        }
    }
    out.endRecord();

    out.beginRecord(ExtSst);
    out.put16(quint16(bucketSize));
    for (const auto& [position, recordOffset] : std::as_const(buckets)) {
        out.put32(position);
        out.put16(recordOffset);
        out.put16(0);
    }
    out.endRecord();
}

void putCellStart(Stream& out, Record id, quint16 row, quint16 column, quint16 format) {
    out.beginRecord(id);
    out.put16(row);
    out.put16(column);
    out.put16(format);
}

// Leaves the record open.
void putNumber(Stream& out, quint16 row, quint16 column, quint16 format, double value) {
    if (value >= minRk && value <= maxRk && value == std::trunc(value)) {
        putCellStart(out, Rk, row, column, format);
        // The whole number in the upper 30 bits; 0x2 marks it as an integer.
        out.put32(quint32(qint32(value)) << 2 | 0x2);
    } else {
        putCellStart(out, Number, row, column, format);
        out.put64(std::bit_cast<quint64>(value));
    }
}

void putColumnWidths(Stream& out, const Sheet& sheet) {
    const QList<double> widths = columnWidths(sheet);
    for (qsizetype column = 0; column < widths.size(); ++column) {
        out.beginRecord(ColumnInfo);
        out.put16(quint16(column)); // first and last column
        out.put16(quint16(column));
        out.put16(quint16(std::lround(widths.at(column) * 256))); // in 1/256 of a digit
        out.put16(plainCell);
        out.put16(0x0002); // set by hand, not to fit
        out.put16(0);
        out.endRecord();
    }
}

void putWorksheet(Stream& out, const Sheet& sheet, const StringTable& table) {
    putBof(out, worksheetType);
    // Column widths come before the cells.
    putColumnWidths(out, sheet);

    // Some readers drop a cell that comes before DIMENSIONS, so it goes first and gets its
    // figures once the cells are known.
    out.beginRecord(Dimensions);
    const qsizetype dimensionsAt = out.position();
    out.put32(0);
    out.put32(0);
    out.put16(0);
    out.put16(0);
    out.put16(0);
    out.endRecord();

    quint32 firstRow = 0, lastRow = 0;
    quint16 firstColumn = 0, lastColumn = 0;
    qsizetype cells = 0, texts = 0;
    forEachCell(sheet, [&](quint16 row, quint16 column, const Cell& cell) {
        if (cells++ == 0) {
            firstRow = row;
            firstColumn = lastColumn = column;
        }
        lastRow = row;
        firstColumn = std::min(firstColumn, column);
        lastColumn = std::max(lastColumn, column);
        if (std::holds_alternative<QString>(cell)) {
            putCellStart(out, LabelSst, row, column, plainCell);
            out.put32(table.cellIndexes.at(texts++));
        } else if (const auto* number = std::get_if<double>(&cell)) {
            putNumber(out, row, column, plainCell, *number);
        } else {
            const SerialDate& date = std::get<SerialDate>(cell);
            putNumber(out, row, column, date.withTime ? dateTimeCell : dateCell, date.days);
        }
        out.endRecord();
    });
    if (cells > 0) {
        // The row and column after the last ones used.
        out.poke32(dimensionsAt, firstRow);
        out.poke32(dimensionsAt + 4, lastRow + 1);
        out.poke16(dimensionsAt + 8, firstColumn);
        out.poke16(dimensionsAt + 10, quint16(lastColumn + 1));
    }

    out.beginRecord(Window2);
    out.put16(0x06B6); // gridlines, headings, zeros, outline symbols; the selected, active sheet
    out.put16(0);      // top row
    out.put16(0);      // left column
    out.put32(0x40);   // automatic gridline colour
    out.put16(0);      // page break preview zoom: default
    out.put16(0);      // normal zoom: default
    out.put32(0);
    out.endRecord();

    putEof(out);
}

} // namespace

QByteArray xlsWorkbookStream(const Sheet& sheet) {
    const StringTable table(sheet);
    // The string table with a CONTINUE header for each full record, then the cells.
    qsizetype cells = sheet.header.size();
    for (const QList<Cell>& row : sheet.rows)
        cells += row.size();
    Stream out(globalsSize + table.bytes + table.bytes / maxRecordBody * recordHeader +
               cells * maxCellRecord);

    putBof(out, globalsType);
    out.beginRecord(Codepage);
    out.put16(1200); // UTF-16
    out.endRecord();

    out.beginRecord(Window1);
    out.put16(0x01E0); // position and size of the window, in twips
    out.put16(0x005A);
    out.put16(0x3FCF);
    out.put16(0x2A4E);
    out.put16(0x0038); // scroll bars and sheet tabs shown
    out.put16(0);      // active sheet
    out.put16(0);      // first visible tab
    out.put16(1);      // selected sheets
    out.put16(0x0258); // width of the tab bar, in thousandths
    out.endRecord();

    // Readers look fonts up by index and index 4 is never used, so four make a safe set.
    for (int font = 0; font < 4; ++font)
        putFont(out);
    putNumberFormat(out, dateTimeFormatIndex, sheet.dateTimeFormat.constData());
    putNumberFormat(out, dateFormatIndex, sheet.dateFormat.constData());
    for (int format = 0; format < styleFormats; ++format)
        putFormat(out, 0xFFF5, format == 0 ? 0x00 : 0xF4); // locked style formats
    // Locked cell formats on style 0: plain, then the two date formats, which set their
    // number format themselves.
    putFormat(out, 0x0001, 0x00);
    putFormat(out, 0x0001, 0x04, dateTimeFormatIndex);
    putFormat(out, 0x0001, 0x04, dateFormatIndex);

    out.beginRecord(Style);
    out.put16(0x8000); // built-in style on format 0
    out.put8(0);       // Normal
    out.put8(0xFF);
    out.endRecord();

    const qsizetype sheetOffsetAt = putBoundSheet(out);
    putStringTable(out, table);
    putEof(out);

    out.poke32(sheetOffsetAt, quint32(out.position()));
    putWorksheet(out, sheet, table);
    return out.data();
}

} // namespace tendrilo

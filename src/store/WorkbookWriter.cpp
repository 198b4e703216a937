#include "store/WorkbookWriter.h"

#include "common/FileKind.h"
#include "common/Module.h"
#include "store/CompoundFile.h"

#include <QDir>
#include <QHash>
#include <QSaveFile>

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
    Xf = 0x00E0,
    Style = 0x0293,
    BoundSheet = 0x0085,
    Sst = 0x00FC,
    Continue = 0x003C,
    ExtSst = 0x00FF,
    Dimensions = 0x0200,
    Window2 = 0x023E,
    LabelSst = 0x00FD,
};

constexpr quint16 globalsType = 0x0005;
constexpr quint16 worksheetType = 0x0010;
// Longer record bodies are refused by readers; the string table goes on in CONTINUE records.
constexpr qsizetype maxRecordBody = 8224;
constexpr qsizetype recordHeader = 4;
// What a BIFF8 worksheet and cell can hold.
constexpr qsizetype maxSheetRows = 65536;
constexpr qsizetype maxSheetColumns = 256;
constexpr qsizetype maxCellChars = 32767;
// Formats 0-14 are the style formats every workbook has; cells use the one after them.
constexpr int styleFormats = 15;
constexpr quint16 cellFormat = styleFormats;
// The flags byte in front of string characters: they follow as UTF-16LE.
constexpr quint8 utf16Chars = 0x01;
// Buckets of the string table index (EXTSST): readers index at most this many.
constexpr qsizetype maxBuckets = 128;
constexpr qsizetype minBucketSize = 8;

// The Workbook stream under construction: little-endian values in records whose length is
// filled in when the record ends.
class Stream {
public:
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

// Calls `visit(row, column, text)` for every cell that holds text, header first, row by row.
// Empty texts make no cell, as in a sheet where an empty text was typed.
template <typename Visit> void forEachCell(const Sheet& sheet, Visit visit) {
    const auto visitRow = [&](quint16 row, const QStringList& texts) {
        for (qsizetype column = 0; column < texts.size(); ++column) {
            if (!texts.at(column).isEmpty())
                visit(row, quint16(column), texts.at(column));
        }
    };
    visitRow(0, sheet.header);
    for (qsizetype row = 0; row < sheet.rows.size(); ++row)
        visitRow(quint16(row + 1), sheet.rows.at(row));
}

std::optional<QString> sheetProblem(const Sheet& sheet) {
    if (sheet.rows.size() + 1 > maxSheetRows)
        return QStringLiteral("要导出 %1 行，.xls 工作表在标题行之外最多只能容纳 %2 行")
            .arg(sheet.rows.size())
            .arg(maxSheetRows - 1);
    qsizetype widest = sheet.header.size();
    qsizetype longest = 0;
    for (const QStringList& row : sheet.rows)
        widest = std::max(widest, row.size());
    forEachCell(sheet, [&](quint16, quint16, const QString& text) {
        longest = std::max(longest, text.size());
    });
    if (widest > maxSheetColumns)
        return QStringLiteral("一行有 %1 列，超过了 .xls 工作表能容纳的 %2 列")
            .arg(widest)
            .arg(maxSheetColumns);
    if (longest > maxCellChars)
        return QStringLiteral("一个单元格的文字有 %1 个字符，超过了 .xls 单元格能容纳的 %2 个")
            .arg(longest)
            .arg(maxCellChars);
    return std::nullopt;
}

// The shared string table: every distinct text once, in order of first use, and for each cell
// in visiting order the index of its text.
struct StringTable {
    QList<QString> texts;
    QList<quint32> cellIndexes;

    explicit StringTable(const Sheet& sheet) {
        QHash<QString, quint32> indexOf;
        forEachCell(sheet, [&](quint16, quint16, const QString& text) {
            auto found = indexOf.constFind(text);
            if (found == indexOf.constEnd()) {
                found = indexOf.insert(text, quint32(texts.size()));
                texts.append(text);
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

void putFormat(Stream& out, quint16 protectionAndParent, quint8 attributesNotSet) {
    out.beginRecord(Xf);
    out.put16(0); // font
    out.put16(0); // number format General
    out.put16(protectionAndParent);
    out.put8(0x20); // bottom-aligned
    out.put8(0);    // no rotation
    out.put8(0);    // no indent
    out.put8(attributesNotSet);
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

void putWorksheet(Stream& out, const Sheet& sheet, const StringTable& table) {
    putBof(out, worksheetType);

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
    qsizetype cell = 0;
    forEachCell(sheet, [&](quint16 row, quint16 column, const QString&) {
        if (cell == 0) {
            firstRow = row;
            firstColumn = lastColumn = column;
        }
        lastRow = row;
        firstColumn = std::min(firstColumn, column);
        lastColumn = std::max(lastColumn, column);
        out.beginRecord(LabelSst);
        out.put16(row);
        out.put16(column);
        out.put16(cellFormat);
        out.put32(table.cellIndexes.at(cell++));
        out.endRecord();
    });
    if (cell > 0) {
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

QByteArray workbookStream(const Sheet& sheet) {
    const StringTable table(sheet);
    Stream out;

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
    for (int format = 0; format < styleFormats; ++format)
        putFormat(out, 0xFFF5, format == 0 ? 0x00 : 0xF4); // locked style formats
    putFormat(out, 0x0001, 0x00);                          // locked cell format on style 0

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

// Through `descriptor`, an open file. Returns the reason on failure.
std::optional<QString> writeCompoundFile(int descriptor, const QByteArray& workbook) {
    QString failures;
    const auto write = reinterpret_cast<WriteCompoundFile>(resolveModuleSymbol(
        QStringLiteral("tendrilo_xls"), "tendrilo_writeCompoundFile", failures));
    if (!write)
        return QStringLiteral("找不到导出模块 tendrilo_xls：") + failures.trimmed();
    QString reason;
    if (!write(descriptor, workbook, reason))
        return reason;
    return std::nullopt;
}

QString cannotWrite(const QString& path, const QString& reason) {
    return QStringLiteral("无法写入文件 %1：%2").arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

QString workbookFileName(const QString& chosen) {
    static const QString extension = QStringLiteral(".xls");
    if (chosen.endsWith(extension, Qt::CaseInsensitive))
        return chosen;
    return chosen + extension;
}

std::optional<QString> writeWorkbook(const QString& path, const Sheet& sheet) {
    if (std::optional<QString> problem = sheetProblem(sheet))
        return problem;

    // QSaveFile writes beside the target and renames only on commit, which would put a
    // regular file in place of a device or a named pipe: those are refused first.
    if (const std::optional<QString> kind = notARegularFile(path))
        return cannotWrite(path, *kind);
    // On any failure the temporary file is removed and the target stays as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return cannotWrite(path, file.errorString());
    if (std::optional<QString> reason =
            writeCompoundFile(int(file.handle()), workbookStream(sheet)))
        return cannotWrite(path, *reason);
    if (!file.commit())
        return cannotWrite(path, file.errorString());
    return std::nullopt;
}

} // namespace tendrilo

#include "export/WorkbookWriter.h"

#include "common/FileKind.h"
#include "common/Module.h"
#include "export/WriterModule.h"
#include "export/XlsWorkbook.h"

#include <QDir>
#include <QSaveFile>

#include <cerrno>

namespace tendrilo {

namespace {

const QString xlsExtension = QStringLiteral(".xls");
const QString xlsxExtension = QStringLiteral(".xlsx");

// What a worksheet and a cell can hold.
struct Limits {
    qsizetype rows; // including the header
    qsizetype columns;
};
constexpr Limits xlsLimits{65536, 256};
constexpr Limits xlsxLimits{1048576, 16384};
constexpr qsizetype maxCellChars = 32767;

Limits limitsOf(WorkbookFormat format) {
    return format == WorkbookFormat::Xlsx ? xlsxLimits : xlsLimits;
}

QString formatName(WorkbookFormat format) {
    return format == WorkbookFormat::Xlsx ? xlsxExtension : xlsExtension;
}

std::optional<QString> sheetProblem(const Sheet& sheet, WorkbookFormat format) {
    if (std::optional<QString> problem = rowCountProblem(sheet.rows.size(), format))
        return problem;
    qsizetype widest = sheet.header.size();
    qsizetype longest = 0;
    for (const QString& text : sheet.header)
        longest = std::max(longest, text.size());
    for (const QList<Cell>& row : sheet.rows) {
        widest = std::max(widest, row.size());
        for (const Cell& cell : row) {
            if (const QString* text = std::get_if<QString>(&cell))
                longest = std::max(longest, text->size());
        }
    }
    if (widest > limitsOf(format).columns)
        return QStringLiteral("一行有 %1 列，超过了 %2 工作表能容纳的 %3 列")
            .arg(widest)
            .arg(formatName(format))
            .arg(limitsOf(format).columns);
    if (longest > maxCellChars)
        return QStringLiteral("一个单元格的文字有 %1 个字符，超过了单元格能容纳的 %2 个")
            .arg(longest)
            .arg(maxCellChars);
    return std::nullopt;
}

struct Writers {
    WriteCompoundFile compoundFile = nullptr;
    WriteXlsx xlsx = nullptr;
};

// The module's functions, loaded once (an install without them stays without them); nullptr,
// with the loader's reasons, when they cannot be loaded.
const Writers* loadWriters(QString& failures) {
    static QString loadFailures;
    static const Writers writers = [] {
        const QString module = QStringLiteral("tendrilo_export");
        Writers found;
        found.compoundFile = reinterpret_cast<WriteCompoundFile>(
            resolveModuleSymbol(module, "tendrilo_writeCompoundFile", loadFailures));
        if (found.compoundFile)
            found.xlsx = reinterpret_cast<WriteXlsx>(
                resolveModuleSymbol(module, "tendrilo_writeXlsx", loadFailures));
        return found;
    }();
    failures = loadFailures.trimmed();
    return writers.compoundFile && writers.xlsx ? &writers : nullptr;
}

QString notInstalledMessage(const QString& failures) {
    return notInstalledText() + QLatin1Char('\n') + failures;
}

// Through `descriptor`, an open, empty file.
std::optional<WriteFailure> writeFile(int descriptor, const Sheet& sheet, WorkbookFormat format,
                                      const Writers& writers) {
    WriteFailure failure;
    const bool written = format == WorkbookFormat::Xlsx
                             ? writers.xlsx(descriptor, sheet, failure)
                             : writers.compoundFile(descriptor, xlsWorkbookStream(sheet), failure);
    if (!written)
        return failure;
    return std::nullopt;
}

WriteFailure lastFileFailure(const QSaveFile& file) {
    return {errno, file.errorString()};
}

} // namespace

WorkbookFormat workbookFormat(const QString& fileName) {
    return fileName.endsWith(xlsxExtension, Qt::CaseInsensitive) ? WorkbookFormat::Xlsx
                                                                 : WorkbookFormat::Xls;
}

QString workbookFileName(const QString& chosen, WorkbookFormat format) {
    if (chosen.endsWith(xlsExtension, Qt::CaseInsensitive) ||
        chosen.endsWith(xlsxExtension, Qt::CaseInsensitive))
        return chosen;
    return chosen + formatName(format);
}

std::optional<QString> rowCountProblem(qsizetype rows, WorkbookFormat format) {
    const qsizetype most = limitsOf(format).rows - 1;
    if (rows <= most)
        return std::nullopt;
    QString text = QStringLiteral("要导出 %1 行，%2 工作表在标题行之外最多只能容纳 %3 行")
                       .arg(rows)
                       .arg(formatName(format))
                       .arg(most);
    if (format == WorkbookFormat::Xls && rows <= xlsxLimits.rows - 1)
        text += QStringLiteral("，请改存为 .xlsx");
    return text;
}

std::optional<QString> missingWriters() {
    QString failures;
    if (loadWriters(failures))
        return std::nullopt;
    return notInstalledMessage(failures);
}

std::optional<QString> writeWorkbook(const QString& path, const Sheet& sheet) {
    const WorkbookFormat format = workbookFormat(path);
    if (std::optional<QString> problem = sheetProblem(sheet, format))
        return problem;
    QString failures;
    const Writers* writers = loadWriters(failures);
    if (!writers)
        return notInstalledMessage(failures);

    // QSaveFile writes beside the target and renames only on commit, which would put a regular
    // file in place of a device or a named pipe: those are refused first. On any failure the
    // temporary file is removed and the target stays as it was.
    if (const std::optional<QString> kind = notARegularFile(path))
        return failureText(path, {0, *kind});
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failureText(path, lastFileFailure(file));
    if (std::optional<WriteFailure> failure =
            writeFile(int(file.handle()), sheet, format, *writers))
        return failureText(path, *failure);
    if (!file.commit())
        return failureText(path, lastFileFailure(file));
    return std::nullopt;
}

QString failureText(const QString& path, const WriteFailure& failure) {
    QString cause;
    switch (failure.error) {
    case ENOENT:
    case ENOTDIR:
        cause = QStringLiteral("文件夹不存在");
        break;
    case EACCES:
    case EPERM:
    case EROFS:
        cause = QStringLiteral("没有写入权限");
        break;
    case ENOSPC:
    case EDQUOT:
        cause = QStringLiteral("磁盘已满");
        break;
    default:
        cause = QStringLiteral("无法写入文件");
    }
    return QStringLiteral("无法导出：%1\n%2\n%3")
        .arg(cause, QDir::toNativeSeparators(path), failure.text);
}

QString notInstalledText() {
    return QStringLiteral("电脑未安装Office中的Excel，必须安装才能使用Excel导出数据功能!");
}

} // namespace tendrilo

#include "export/WorkbookWriter.h"

#include "common/FileKind.h"
#include "common/Module.h"
#include "export/WriterModule.h"
#include "export/XlsWorkbook.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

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
        return QCoreApplication::translate("WorkbookWriter",
                                           "一行有 %1 列，超过了 %2 工作表能容纳的 %3 列")
            .arg(widest)
            .arg(formatName(format))
            .arg(limitsOf(format).columns);
    if (longest > maxCellChars)
        return QCoreApplication::translate(
                   "WorkbookWriter", "一个单元格的文字有 %1 个字符，超过了单元格能容纳的 %2 个")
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
                                      const Writers& writers, const RowsWritten& written) {
    WriteFailure failure;
    const bool done = format == WorkbookFormat::Xlsx
                          ? writers.xlsx(descriptor, sheet, written, failure)
                          : writers.compoundFile(descriptor, xlsWorkbookStream(sheet), failure);
    if (!done)
        return failure;
    return std::nullopt;
}

// A file written in its target's folder that takes the target's place only once it is
// complete; until then, and after any failure, the target stays as it was. It has no name
// while it is written (O_TMPFILE), so a kill leaves nothing behind; it is linked in under the
// target's name at the end, or, where that name is taken, under a temporary name renamed over
// the target at once. A file system without O_TMPFILE gets a named temporary file from the
// start. A temporary name is the target's with a dot and six random characters after it, the
// target's part cut short where the whole would pass the file system's limit on a name: any
// name that the folder takes can be written.
class ReplacingFile {
public:
    explicit ReplacingFile(const QString& target)
        : m_target(QFile::encodeName(target)) {
        const qsizetype slash = m_target.lastIndexOf('/');
        m_folder = slash < 0 ? QByteArray() : m_target.left(slash + 1);
    }
    ~ReplacingFile() {
        if (m_descriptor >= 0) {
            ::close(m_descriptor);
            if (!m_temporary.isEmpty())
                ::unlink(m_temporary.constData());
        }
    }
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    int handle() const { return m_descriptor; }

    std::optional<WriteFailure> open() {
        // A replaced workbook keeps its permissions; a new one gets the user's usual ones.
        struct stat existing {};
        const bool replacing = ::stat(m_target.constData(), &existing) == 0;
        m_descriptor = ::open(m_folder.isEmpty() ? "." : m_folder.constData(),
                              O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        // EISDIR: a kernel that does not know O_TMPFILE; EOPNOTSUPP: a file system without it.
        if (m_descriptor < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
            const int error = withTemporaryName([this](const char* name) {
                m_descriptor = ::open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
                return m_descriptor >= 0;
            });
            if (error != 0)
                return systemFailure(error);
        }
        if (m_descriptor < 0)
            return systemFailure(errno);
        if (replacing && ::fchmod(m_descriptor, existing.st_mode & 07777) != 0)
            return systemFailure(errno);
        return std::nullopt;
    }

    std::optional<WriteFailure> commit() {
        if (::fdatasync(m_descriptor) != 0)
            return systemFailure(errno);
        if (m_temporary.isEmpty()) {
            if (std::optional<WriteFailure> failure = linkUnnamed())
                return failure;
        }
        std::optional<WriteFailure> failure;
        if (::close(std::exchange(m_descriptor, -1)) != 0)
            failure = systemFailure(errno);
        if (!failure && !m_temporary.isEmpty() &&
            ::rename(m_temporary.constData(), m_target.constData()) != 0)
            failure = systemFailure(errno);
        if (failure && !m_temporary.isEmpty())
            ::unlink(m_temporary.constData());
        return failure;
    }

private:
    // Gives the unnamed file the target's name, or a temporary one when the target exists.
    std::optional<WriteFailure> linkUnnamed() {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_descriptor);
        const auto link = [&self](const char* name) {
            return ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name, AT_SYMLINK_FOLLOW) == 0;
        };
        if (link(m_target.constData()))
            return std::nullopt;
        if (errno != EEXIST)
            return systemFailure(errno);
        if (const int error = withTemporaryName(link))
            return systemFailure(error);
        return std::nullopt;
    }

    // Calls `make` with fresh temporary names until one is not taken; keeps that name in
    // m_temporary. Returns the error that stopped it, 0 on success.
    template <typename Make> int withTemporaryName(Make&& make) {
        const QByteArray name = m_target.mid(m_folder.size());
        const long limit =
            ::pathconf(m_folder.isEmpty() ? "." : m_folder.constData(), _PC_NAME_MAX);
        constexpr qsizetype suffixLength = 7;
        qsizetype kept = std::min(name.size(), qsizetype(limit > 0 ? limit : 255) - suffixLength);
        // Never half a UTF-8 character.
        while (kept > 0 && kept < name.size() && (name.at(kept) & 0xC0) == 0x80)
            --kept;
        for (int attempt = 0; attempt < 100; ++attempt) {
            m_temporary = m_folder + name.left(kept) + '.' + randomCharacters(suffixLength - 1);
            if (make(m_temporary.constData()))
                return 0;
            if (errno != EEXIST)
                break;
        }
        const int error = errno;
        m_temporary.clear();
        return error;
    }

    static QByteArray randomCharacters(qsizetype count) {
        static const char alphabet[] =
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        QByteArray text;
        for (qsizetype i = 0; i < count; ++i)
            text += alphabet[QRandomGenerator::global()->bounded(int(sizeof alphabet) - 1)];
        return text;
    }

    QByteArray m_target;
    QByteArray m_folder;
    // The file's name while it is written; empty while it has none.
    QByteArray m_temporary;
    int m_descriptor = -1;
};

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
    // Only .xlsx is offered as a way out, and only when it holds that many.
    const bool xlsxHolds = format == WorkbookFormat::Xls && rows <= xlsxLimits.rows - 1;
    const QString text =
        xlsxHolds ? QCoreApplication::translate(
                        "WorkbookWriter",
                        "要导出 %1 行，%2 工作表在标题行之外最多只能容纳 %3 行，请改存为 .xlsx")
                  : QCoreApplication::translate(
                        "WorkbookWriter", "要导出 %1 行，%2 工作表在标题行之外最多只能容纳 %3 行");
    return text.arg(rows).arg(formatName(format)).arg(most);
}

std::optional<QString> missingWriters() {
    QString failures;
    if (loadWriters(failures))
        return std::nullopt;
    return notInstalledMessage(failures);
}

std::optional<QString> writeWorkbook(const QString& path, const Sheet& sheet,
                                     const RowsWritten& written) {
    const WorkbookFormat format = workbookFormat(path);
    if (std::optional<QString> problem = sheetProblem(sheet, format))
        return problem;
    QString failures;
    const Writers* writers = loadWriters(failures);
    if (!writers)
        return notInstalledMessage(failures);

    // The finished file is renamed over the target, which would put a regular file in place of
    // a device or a named pipe: those are refused first.
    if (const std::optional<QString> kind = notARegularFile(path))
        return failureText(path, {0, *kind});
    ReplacingFile file(path);
    std::optional<WriteFailure> failure = file.open();
    if (!failure)
        failure = writeFile(file.handle(), sheet, format, *writers, written);
    if (!failure)
        failure = file.commit();
    if (failure)
        return failureText(path, *failure);
    return std::nullopt;
}

QString failureText(const QString& path, const WriteFailure& failure) {
    QString cause;
    switch (failure.error) {
    case ENOENT:
    case ENOTDIR:
        cause = QCoreApplication::translate("WorkbookWriter", "文件夹不存在");
        break;
    case EACCES:
    case EPERM:
    case EROFS:
        cause = QCoreApplication::translate("WorkbookWriter", "没有写入权限");
        break;
    case ENOSPC:
    case EDQUOT:
        cause = QCoreApplication::translate("WorkbookWriter", "磁盘已满");
        break;
    default:
        cause = QCoreApplication::translate("WorkbookWriter", "无法写入文件");
    }
    return QCoreApplication::translate("WorkbookWriter", "无法导出：%1\n%2\n%3")
        .arg(cause, QDir::toNativeSeparators(path), failure.text);
}

QString notInstalledText() {
    return QCoreApplication::translate(
        "WorkbookWriter", "电脑未安装Office中的Excel，必须安装才能使用Excel导出数据功能!");
}

} // namespace tendrilo

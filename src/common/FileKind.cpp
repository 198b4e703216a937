#include "common/FileKind.h"

#include <QCoreApplication>
#include <QFile>

#include <sys/stat.h>

namespace tendrilo {

std::optional<QString> notARegularFile(const QString& path) {
    struct stat status {};
    // A name that does not exist (a dangling link included) is a new file, made as one.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || S_ISREG(status.st_mode))
        return std::nullopt;
    if (S_ISDIR(status.st_mode))
        return QCoreApplication::translate("FileKind", "这是一个文件夹，不是普通文件");
    if (S_ISFIFO(status.st_mode))
        return QCoreApplication::translate("FileKind", "这是一个命名管道，不是普通文件");
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return QCoreApplication::translate("FileKind", "这是一个设备，不是普通文件");
    return QCoreApplication::translate("FileKind", "这不是普通文件");
}

} // namespace tendrilo

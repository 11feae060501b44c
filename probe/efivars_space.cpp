#include "probe/efivars_space.h"

#include <sys/vfs.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The magic number of efivarfs in statfs's f_type (linux/magic.h).
constexpr unsigned long EFIVARFS_MAGIC = 0xde5e81e4UL;

// Before Linux 6.x efivarfs reports no blocks at all; any other file system
// (a test machine's folder) has no say about the firmware's space.
std::optional<qint64> kernel_free_bytes(const QString &dir)
{
    struct statfs info {};
    if (::statfs(QFile::encodeName(dir).constData(), &info) != 0)
        return std::nullopt;
    if (static_cast<unsigned long>(info.f_type) != EFIVARFS_MAGIC || info.f_blocks == 0)
        return std::nullopt;
    return static_cast<qint64>(info.f_bavail) * static_cast<qint64>(info.f_bsize);
}

} // namespace

EfivarsSurvey survey_efivars(const QString &root)
{
    EfivarsSurvey survey;
    const QString dir = root + EFIVARS_DIR;
    if (!QFileInfo(dir).isDir()) {
        //: %1 is the folder of the firmware's variables, /sys/firmware/efi/efivars
        survey.unreadable = QCoreApplication::translate("EfivarsSpace", "%1 does not exist").arg(EFIVARS_DIR);
        return survey;
    }
    if (::access(QFile::encodeName(dir).constData(), R_OK | X_OK) != 0) {
        //: %1 is the folder of the firmware's variables, /sys/firmware/efi/efivars
        survey.unreadable = QCoreApplication::translate("EfivarsSpace", "%1 cannot be listed").arg(EFIVARS_DIR);
        return survey;
    }
    const QFileInfoList files = QDir(dir).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &file : files) {
        ++survey.variables;
        survey.variable_bytes += file.size();
        if (file.fileName().startsWith(CRASH_DUMP_PREFIX)) {
            ++survey.dumps;
            survey.dump_bytes += file.size();
        }
    }
    survey.free_bytes = kernel_free_bytes(dir);
    return survey;
}

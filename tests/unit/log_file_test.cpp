#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/log_file.h"

TEST(LogFile, NameCarriesTheDateAndTimeOfDay)
{
    const struct {
        QDateTime when;
        const char *name;
    } cases[] = {
        {QDateTime(QDate(2026, 12, 15), QTime(14, 15, 3)), "ostrel-log-2026-12-15-141503.txt"},
        {QDateTime(QDate(2027, 1, 2), QTime(0, 0, 0)), "ostrel-log-2027-01-02-000000.txt"},
        {QDateTime(QDate(2030, 6, 30), QTime(23, 59, 59)), "ostrel-log-2030-06-30-235959.txt"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(log_file_name(c.when), QLatin1String(c.name));
}

TEST(LogFile, FailureTextNamesThePathAndTheReason)
{
    EXPECT_EQ(save_log_failed_text(QStringLiteral("/home/ann/log.txt"), QStringLiteral("Permission denied")),
              QStringLiteral("Could not save the log to /home/ann/log.txt:\nPermission denied"));
}

TEST(LogFile, WritesUtf8AndReplacesAnOlderFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.txt"));
    const QString text = QStringLiteral("### \u2014 caf\u00e9\n$ ls\n[exit status 0]\n");
    EXPECT_EQ(write_text_file_atomically(path, text), QString());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), text.toUtf8());
    file.close();

    EXPECT_EQ(write_text_file_atomically(path, QStringLiteral("shorter\n")), QString());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("shorter\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("log.txt")})
        << "no temporary file is left beside it";
}

// A link planted at the chosen name (in /tmp, or a HOME that sudo -E kept) must
// not make a root Ostrel replace its target: the save is refused, the target
// and the link stay as they were.
TEST(LogFile, APlantedLinkIsRefusedAndItsTargetKept)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("fstab"));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("UUID=1 / ext4 defaults 0 1\n");
    file.close();
    for (const QString &points_to : {target, dir.filePath(QStringLiteral("missing"))}) {
        SCOPED_TRACE(points_to.toStdString());
        const QString link = dir.filePath(QStringLiteral("ostrel-log.txt"));
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(points_to, link));
        EXPECT_EQ(write_text_file_atomically(link, QStringLiteral("log\n")),
                  QStringLiteral("ostrel-log.txt is a symbolic link; Ostrel does not write through one. Choose "
                                 "another name."));
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), points_to);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray("UUID=1 / ext4 defaults 0 1\n"));
        file.close();
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing"))));
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              (QStringList{QStringLiteral("fstab"), QStringLiteral("ostrel-log.txt")}))
        << "no temporary file is left beside it";
}

TEST(LogFile, AnUnwritablePlaceGivesAReasonAndLeavesNoFile)
{
    // A file cannot hold a folder, also for root.
    QTemporaryDir dir;
    QFile plain(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString path = dir.filePath(QStringLiteral("plain/log.txt"));
    const QString reason = write_text_file_atomically(path, QStringLiteral("text\n"));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("plain")});
}

TEST(LogFile, UnattendedLogGoesToTheStateFolderOnlyWhenItIsAbsolute)
{
    const struct {
        const char *xdg_state_home;
        const char *dir;
    } cases[] = {
        {"/home/ann/.local/state", "/home/ann/.local/state/ostrel"},
        {"", "/home/ann"},
        {"relative/state", "/home/ann"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(unattended_log_dir(QString::fromUtf8(c.xdg_state_home), QStringLiteral("/home/ann")),
                  QString::fromUtf8(c.dir))
            << c.xdg_state_home;
    }
}

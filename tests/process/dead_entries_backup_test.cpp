#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "actions/dead_entries_plan.h"
#include "exec/privileged_plan.h"
#include "exec/process.h"
#include "support/qt_printers.h"

namespace {

const QString GUID = QStringLiteral("-8be4df61-93ca-11d2-aa0d-00e098032b8c");

// Stand-in bytes: four of attributes, then a value. The copy is tested, not the value.
const QByteArray ENTRY_BYTES = QByteArray::fromHex("0700000001000000") + QByteArray("old-usb entry\0", 14);
const QByteArray ORDER_BYTES = QByteArray::fromHex("07000000010007000000");

void write_file(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray read_file(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// A folder standing in for efivarfs, never the real one, with one entry to remove.
struct StandIn {
    QTemporaryDir root;
    NvramBackupPlace place;
    DeadEntryPlan plan;
    StandIn()
    {
        place.efivars = root.path() + QStringLiteral("/efivars");
        place.folder = root.path() + QStringLiteral("/var/backups/ostrel/nvram-2025-06-01-142530");
        QDir().mkpath(place.efivars);
        write_file(place.efivars + QStringLiteral("/Boot0007") + GUID, ENTRY_BYTES);
        write_file(place.efivars + QStringLiteral("/BootOrder") + GUID, ORDER_BYTES);
        FirmwareEntry entry{QStringLiteral("0007"), true, QStringLiteral("old-usb"), QStringLiteral("0b5e1f2a"), {}};
        plan.removable = {{entry, std::nullopt}};
    }
    // The sequence without its efibootmgr -B, run as pkexec's chain runs it without our runner: sh's "&&".
    ProcessResult run_backups() const
    {
        CommandSequence steps = dead_entries_sequence(plan, place, true);
        EXPECT_EQ(steps.last().argv.value(0), QStringLiteral("efibootmgr"));
        steps.removeLast();
        return run_process(pkexec_step(steps).argv.mid(1));
    }
};

TEST(DeadEntriesBackup, TheRealCpSavesEachVariableByteForByteWithItsTimes)
{
    StandIn tree;
    const ProcessResult ran = tree.run_backups();
    ASSERT_EQ(ran.outcome, ProcessResult::Outcome::Exited);
    ASSERT_EQ(ran.code, 0) << ran.err.toStdString();
    for (const QString &name : {QStringLiteral("Boot0007"), QStringLiteral("BootOrder")}) {
        const QString source = tree.place.efivars + QLatin1Char('/') + name + GUID;
        const QString saved = tree.place.folder + QLatin1Char('/') + name + GUID;
        EXPECT_EQ(read_file(saved), read_file(source)) << name.toStdString();
        EXPECT_EQ(QFileInfo(saved).lastModified(), QFileInfo(source).lastModified()) << name.toStdString();
    }
}

// A second removal within the same second would name the same folder: its
// mkdir fails, and the earlier backup stays as it was.
TEST(DeadEntriesBackup, AnExistingBackupFolderIsNeverWrittenInto)
{
    StandIn tree;
    ASSERT_EQ(tree.run_backups().code, 0);
    write_file(tree.place.efivars + QStringLiteral("/Boot0007") + GUID, QByteArray::fromHex("07000000ffff"));
    const ProcessResult again = tree.run_backups();
    EXPECT_NE(again.code, 0);
    EXPECT_TRUE(again.err.contains(QStringLiteral("File exists"))) << again.err.toStdString();
    EXPECT_EQ(read_file(tree.place.folder + QStringLiteral("/Boot0007") + GUID), ENTRY_BYTES);
}

// The way back the confirmation gives, with the real dd: the whole file in one
// piece where no variable of that name is, and a refusal where one is.
TEST(DeadEntriesBackup, TheRestoreWritesTheSavedVariableOnlyWhereNoneIs)
{
    StandIn tree;
    ASSERT_EQ(tree.run_backups().code, 0);
    const QString variable = tree.place.efivars + QStringLiteral("/Boot0007") + GUID;
    ASSERT_TRUE(QFile::remove(variable));
    const QStringList restore = restore_entry_argv(tree.place, QStringLiteral("0007"));
    const ProcessResult written = run_process(restore);
    ASSERT_EQ(written.code, 0) << written.err.toStdString();
    EXPECT_EQ(read_file(variable), ENTRY_BYTES);

    write_file(variable, QByteArray::fromHex("07000000ffff"));
    const ProcessResult refused = run_process(restore);
    EXPECT_NE(refused.code, 0);
    EXPECT_EQ(read_file(variable), QByteArray::fromHex("07000000ffff"));
}

} // namespace

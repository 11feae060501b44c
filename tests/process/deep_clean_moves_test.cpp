// The deep clean's own mkdir and mv vectors, run with the host's real tools on
// a temporary tree that stands in for /: whatever the backup folder already
// holds from earlier runs is kept under a numbered name, never replaced.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "actions/deep_clean_plan.h"
#include "exec/process.h"
#include "support/qt_printers.h"

namespace {

struct RealMoves : ::testing::Test {
    QTemporaryDir root;

    QString at(const QString &fixed_path) const { return root.path() + fixed_path; }

    void put(const QString &fixed_path, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(at(fixed_path)).path());
        QFile file(at(fixed_path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << fixed_path.toStdString();
        file.write(content);
    }

    QByteArray read(const QString &fixed_path) const
    {
        QFile file(at(fixed_path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Runs the clean's mkdir and mv steps with every absolute path moved under
    // the temporary root; grub-install and update-grub are left out.
    void run_moves(const QStringList &foreign, OldGrub old_grub)
    {
        for (const CommandStep &step : deep_clean_sequence(foreign, QStringLiteral("/boot/efi"), old_grub)) {
            if (step.argv.front() != QLatin1String("mkdir") && step.argv.front() != QLatin1String("mv"))
                continue;
            QStringList argv;
            for (const QString &arg : step.argv)
                argv << (arg.startsWith(QLatin1Char('/')) ? at(arg) : arg);
            const ProcessResult result = run_process(argv);
            ASSERT_EQ(result.outcome, ProcessResult::Outcome::Exited) << step.description.toStdString();
            ASSERT_EQ(result.code, 0) << step.description.toStdString() << ": " << result.err.toStdString();
        }
    }

    // Every file under the backup folder, relative to it, with its content.
    QStringList backup_tree() const
    {
        const QString base = at(DEEP_CLEAN_BACKUP) + QLatin1Char('/');
        QStringList files;
        QDirIterator it(base, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files << path.mid(base.size()) + QLatin1Char('=') + QString::fromUtf8(read(path.mid(root.path().size())));
        }
        files.sort();
        return files;
    }
};

// A failed grub-install left a half-built /boot/grub; each retry sets aside
// what is there and keeps every earlier copy, the original among them.
TEST_F(RealMoves, RetriesKeepEveryEarlierBootGrubAndTheNewestAtItsUsualPlace)
{
    put(QStringLiteral("/boot/grub/grub.cfg"), "original menu");
    put(QStringLiteral("/boot/grub/fonts/unicode.pf2"), "original font");
    run_moves({}, OldGrub::Present);
    put(QStringLiteral("/boot/grub/x86_64-efi/core.efi"), "half built");
    run_moves({}, OldGrub::Present);
    put(QStringLiteral("/boot/grub/grub.cfg"), "third menu");
    run_moves({}, OldGrub::Present);

    EXPECT_FALSE(QFileInfo::exists(at(QStringLiteral("/boot/grub"))));
    EXPECT_EQ(backup_tree(), (QStringList{
                                 "boot-grub-old.~1~/fonts/unicode.pf2=original font",
                                 "boot-grub-old.~1~/grub.cfg=original menu",
                                 "boot-grub-old.~2~/x86_64-efi/core.efi=half built",
                                 "boot-grub-old/grub.cfg=third menu",
                             }));
}

TEST_F(RealMoves, ScriptQuarantinedTwiceUnderOneNameKeepsBothCopies)
{
    const QStringList foreign{QStringLiteral("/etc/grub.d/06_bootrepair"), QStringLiteral("/etc/grub.d/-f *'x'")};
    put(QStringLiteral("/etc/grub.d/06_bootrepair"), "first");
    put(QStringLiteral("/etc/grub.d/-f *'x'"), "odd first");
    put(QStringLiteral("/boot/grub/grub.cfg"), "menu");
    run_moves(foreign, OldGrub::Present);
    put(QStringLiteral("/etc/grub.d/06_bootrepair"), "second");
    put(QStringLiteral("/etc/grub.d/-f *'x'"), "odd second");
    run_moves(foreign, OldGrub::Absent);

    EXPECT_EQ(backup_tree(), (QStringList{
                                 "-f *'x'.~1~=odd first",
                                 "-f *'x'=odd second",
                                 "06_bootrepair.~1~=first",
                                 "06_bootrepair=second",
                                 "boot-grub-old/grub.cfg=menu",
                             }));
}

// A foreign script that happens to be called boot-grub-old meets the folder of
// that name: neither is lost, whichever comes first.
TEST_F(RealMoves, ScriptNamedLikeTheOldGrubFolderLosesNothing)
{
    put(QStringLiteral("/boot/grub/grub.cfg"), "menu one");
    run_moves({}, OldGrub::Present);
    put(QStringLiteral("/etc/grub.d/boot-grub-old"), "script");
    put(QStringLiteral("/boot/grub/grub.cfg"), "menu two");
    run_moves({QStringLiteral("/etc/grub.d/boot-grub-old")}, OldGrub::Present);

    EXPECT_EQ(backup_tree(), (QStringList{
                                 "boot-grub-old.~1~/grub.cfg=menu one",
                                 "boot-grub-old.~2~=script",
                                 "boot-grub-old/grub.cfg=menu two",
                             }));
}

} // namespace

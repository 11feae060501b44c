#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "actions/portable_install_plan.h"
#include "exec/privileged_plan.h"
#include "exec/process.h"

// The fstab rewrite checked with the host's real GNU sed, on a copy in a
// temporary folder: the expression is built exactly as the switch builds it,
// only the file name at the end of the vector is the copy's.
namespace {

const QString NEW_UUID = QStringLiteral("5A3C-19EF");

struct Line {
    const char *before;
    const char *after; // nullptr: the line stays as it is
};

const Line LINES[] = {
    {"# /etc/fstab: static file system information.", nullptr},
    {"UUID=0b6c2f6e-3c1d-4f4a-9a53-6c1f2e3d4b5a /               ext4    errors=remount-ro 0       1", nullptr},
    {"UUID=1234-ABCD  /boot/efi  vfat  umask=0077  0  1", "UUID=5A3C-19EF  /boot/efi  vfat  umask=0077  0  1"},
    {"#UUID=1234-ABCD /boot/efi vfat", nullptr},
    {"# UUID=1234-ABCD /boot/efi vfat umask=0077 0 1", nullptr},
    {"UUID=9999-0000 /boot/efi2 vfat defaults 0 2", nullptr},
    {"  UUID=1234-ABCD /boot/efi vfat umask=0077 0 1", nullptr},
    {"\tUUID=1234-ABCD\t/boot/efi\tvfat\tumask=0077\t0\t1", nullptr},
    {"UUID=1234-ABCD /boot/efi", nullptr},
    {"UUID=1234-ABCD /boot/efi/ vfat umask=0077 0 1", nullptr},
    {"UUID=1234-ABCD /mnt/boot/efi vfat umask=0077 0 1", nullptr},
    {"foo#bar /boot/efi vfat defaults 0 1", nullptr},
    {"PARTUUID=0a1b2c3d-01\t/boot/efi\tvfat\tumask=0077\t0\t1", "UUID=5A3C-19EF\t/boot/efi\tvfat\tumask=0077\t0\t1"},
    {"/dev/sda1 /boot/efi vfat umask=0077 0 1", "UUID=5A3C-19EF /boot/efi vfat umask=0077 0 1"},
    {"LABEL=EFI /boot/efi \tvfat defaults 0 1", "UUID=5A3C-19EF /boot/efi \tvfat defaults 0 1"},
    {"UUID=1234-ABCD /boot/efi ", "UUID=5A3C-19EF /boot/efi "},
    {"", nullptr},
    {"/swapfile none swap sw 0 0", nullptr},
};

QByteArray read_all(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "cannot read " << qPrintable(path);
    return file.readAll();
}

void write_all(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The switch's sed vector aimed at `copy` instead of /etc/fstab.
QStringList sed_vector_for(const QString &copy)
{
    CommandStep sed = esp_switch_sequence(NEW_UUID).at(1);
    EXPECT_EQ(sed.argv.first(), QStringLiteral("sed"));
    EXPECT_EQ(sed.argv.last(), QStringLiteral("/etc/fstab"));
    sed.argv.last() = copy;
    return sed.argv;
}

struct FstabRewrite : ::testing::TestWithParam<bool> {
    QTemporaryDir dir;

    // Runs the vector directly, or as the pkexec route hands it to `sh -c`.
    void rewrite(const QString &copy)
    {
        QStringList argv = sed_vector_for(copy);
        if (GetParam()) {
            argv = pkexec_step({{QStringLiteral("sed"), argv}}).argv;
            ASSERT_EQ(argv.first(), PKEXEC_PROGRAM);
            argv.removeFirst();
        }
        const ProcessResult result = run_process(argv);
        ASSERT_EQ(result.outcome, ProcessResult::Outcome::Exited) << qPrintable(result.failure);
        EXPECT_EQ(result.code, 0) << qPrintable(result.err);
    }
};

TEST_P(FstabRewrite, ChangesOnlyTheFirstFieldOfUncommentedBootEfiLines)
{
    QByteArray before;
    QByteArrayList expected;
    for (const Line &line : LINES) {
        before += QByteArray(line.before) + '\n';
        expected << QByteArray(line.after ? line.after : line.before);
    }
    const QString copy = dir.filePath(QStringLiteral("fstab"));
    write_all(copy, before);
    rewrite(copy);

    const QByteArray after = read_all(copy);
    ASSERT_TRUE(after.endsWith('\n'));
    const QByteArrayList lines = after.chopped(1).split('\n');
    ASSERT_EQ(lines.size(), expected.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1 << ": " << LINES[i].before;
}

TEST_P(FstabRewrite, KeepsAMissingFinalLineBreak)
{
    const QString copy = dir.filePath(QStringLiteral("fstab"));
    write_all(copy, "/dev/sda2 / ext4 defaults 0 1\nUUID=1234-ABCD /boot/efi vfat umask=0077 0 1");
    rewrite(copy);
    EXPECT_EQ(read_all(copy),
              QByteArray("/dev/sda2 / ext4 defaults 0 1\nUUID=5A3C-19EF /boot/efi vfat umask=0077 0 1"));
}

INSTANTIATE_TEST_SUITE_P(DirectAndThroughShell, FstabRewrite, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &param_info) {
                             return param_info.param ? "ThroughShell" : "Direct";
                         });

} // namespace

// The backup step run twice with the real cp, on copies: a second switch after a
// half-failed first one must not overwrite the only copy of the original.
TEST(FstabBackup, ASecondBackupKeepsTheFirstOne)
{
    QTemporaryDir dir;
    const QString fstab = dir.filePath(QStringLiteral("fstab"));
    const QString backup = dir.filePath(QStringLiteral("fstab.ostrel.bak"));
    QStringList cp = esp_switch_sequence(NEW_UUID).front().argv;
    ASSERT_EQ(cp.takeLast(), QStringLiteral("/etc/fstab.ostrel.bak"));
    ASSERT_EQ(cp.takeLast(), QStringLiteral("/etc/fstab"));
    cp << fstab << backup;

    write_all(fstab, "original\n");
    ASSERT_EQ(run_process(cp).code, 0);
    write_all(fstab, "rewritten\n");
    ASSERT_EQ(run_process(cp).code, 0);
    EXPECT_EQ(read_all(backup), QByteArray("rewritten\n"));
    EXPECT_EQ(read_all(backup + QStringLiteral(".~1~")), QByteArray("original\n"));
}

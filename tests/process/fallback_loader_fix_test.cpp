// The fallback-loader fix's script, run with the host's real sh, cp, mv, du
// and stat on a temporary folder that stands in for the mounted ESP.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "actions/fallback_loader_fix_plan.h"
#include "exec/process.h"
#include "support/qt_printers.h"
#include "support/scenario_machine.h"

namespace {

struct FallbackFix : ::testing::Test {
    QTemporaryDir esp;
    ScenarioMachine m;

    void SetUp() override
    {
        for (const char *tool : {"sh", "cp", "mv", "du", "cut", "sync", "mkdir"})
            m.link_real(QString::fromLatin1(tool));
        m.stub_script(QStringLiteral("stat"), "exec /usr/bin/stat \"$@\"\n");
    }

    void put(const QString &path, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(esp.filePath(path)).path());
        QFile file(esp.filePath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QByteArray read(const QString &path) const
    {
        QFile file(esp.filePath(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QStringList files_in(const QString &dir) const
    {
        return QDir(esp.filePath(dir)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    ProcessResult run()
    {
        m.use();
        const CommandSequence commands = fallback_fix_sequence(esp.path());
        EXPECT_EQ(commands.size(), 1);
        EXPECT_TRUE(commands.first().writes_boot_path);
        return run_process(commands.first().argv);
    }

    void a_shim_install()
    {
        put(QStringLiteral("EFI/ubuntu/shimx64.efi"), "MZ shim");
        put(QStringLiteral("EFI/ubuntu/grubx64.efi"), "MZ grub");
        put(QStringLiteral("EFI/ubuntu/mmx64.efi"), "MZ mok");
        put(QStringLiteral("EFI/ubuntu/grub.cfg"), "search.fs_uuid 3b1f root\n");
        put(QStringLiteral("EFI/ubuntu/BOOTX64.CSV"), "shimx64.efi,ubuntu\n");
    }
};

TEST_F(FallbackFix, MintsLoaderGoesInAndWhatEfiBootHeldIsKeptNumbered)
{
    a_shim_install();
    put(QStringLiteral("EFI/BOOT/BOOTX64.EFI"), "MZ Windows Boot Manager");
    put(QStringLiteral("EFI/BOOT/BOOTX64.EFI.ostrel-new"), "half of an earlier copy");
    ProcessResult result = run();
    ASSERT_EQ(result.code, 0) << result.err.toStdString();
    EXPECT_EQ(read("EFI/BOOT/BOOTX64.EFI"), "MZ shim");
    EXPECT_EQ(read("EFI/BOOT/grubx64.efi"), "MZ grub");
    EXPECT_EQ(read("EFI/BOOT/mmx64.efi"), "MZ mok");
    EXPECT_EQ(read("EFI/BOOT/grub.cfg"), "search.fs_uuid 3b1f root\n");
    EXPECT_EQ(files_in("EFI/BOOT"), (QStringList{"BOOTX64.EFI", "grub.cfg", "grubx64.efi", "mmx64.efi"}));
    EXPECT_EQ(read("EFI/BOOT-kept-by-ostrel-1/BOOTX64.EFI"), "MZ Windows Boot Manager");
    EXPECT_TRUE(result.out.startsWith(QStringLiteral("Kept what EFI/BOOT held in EFI/BOOT-kept-by-ostrel-1.\n")))
        << result.out.toStdString();
    EXPECT_EQ(files_in("EFI/ubuntu").size(), 5);

    // Again: the first copy stays as it was, the second gets the next number.
    result = run();
    ASSERT_EQ(result.code, 0) << result.err.toStdString();
    EXPECT_EQ(read("EFI/BOOT-kept-by-ostrel-1/BOOTX64.EFI"), "MZ Windows Boot Manager");
    EXPECT_EQ(read("EFI/BOOT-kept-by-ostrel-2/BOOTX64.EFI"), "MZ shim");
}

TEST_F(FallbackFix, WithoutShimGrubIsTheFallbackLoaderAndANewFolderIsMade)
{
    put(QStringLiteral("EFI/ubuntu/grubx64.efi"), "MZ grub");
    const ProcessResult result = run();
    ASSERT_EQ(result.code, 0) << result.err.toStdString();
    EXPECT_EQ(files_in("EFI/BOOT"), QStringList{"BOOTX64.EFI"});
    EXPECT_EQ(read("EFI/BOOT/BOOTX64.EFI"), "MZ grub");
    EXPECT_FALSE(QFileInfo::exists(esp.filePath("EFI/BOOT-kept-by-ostrel-1")));
}

TEST_F(FallbackFix, NothingChangesWithoutMintsLoaderOrRoomForIt)
{
    put(QStringLiteral("EFI/BOOT/BOOTX64.EFI"), "MZ Windows Boot Manager");
    ProcessResult result = run();
    EXPECT_EQ(result.code, 1);
    EXPECT_TRUE(result.err.contains(QStringLiteral("holds neither shimx64.efi nor grubx64.efi: press 4 first; nothing "
                                                   "was changed")))
        << result.err.toStdString();

    a_shim_install();
    // The ESP's room as stat -f tells it: one block of 512 bytes.
    m.stub_script(QStringLiteral("stat"),
                  "if [ \"$1\" = -f ]; then echo '1 512'; else exec /usr/bin/stat \"$@\"; fi\n");
    result = run();
    EXPECT_EQ(result.code, 1);
    EXPECT_TRUE(result.err.contains(QStringLiteral("the ESP has 512 bytes free")));
    for (const QString &dir : {QStringLiteral("EFI/BOOT")})
        EXPECT_EQ(files_in(dir), QStringList{"BOOTX64.EFI"});
    EXPECT_EQ(read("EFI/BOOT/BOOTX64.EFI"), "MZ Windows Boot Manager");
    EXPECT_FALSE(QFileInfo::exists(esp.filePath("EFI/BOOT-kept-by-ostrel-1")));
}

} // namespace

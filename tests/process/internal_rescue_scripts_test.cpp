// The scripts the repair from outside runs as root, run here with the host's
// real /bin/sh (and the real findmnt where it reads the internal system's
// fstab) on a temporary tree that stands in for the mounted internal system;
// the tools that would mount or ask about real devices answer as stubs.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "actions/internal_rescue_plan.h"
#include "exec/process.h"
#include "support/qt_printers.h"
#include "support/scenario_machine.h"

namespace {

// As Ubuntu's and Mint's installers write them.
const QByteArray FSTAB_WITH_ESP = "# /etc/fstab: static file system information.\n"
                                  "UUID=3b1f6c2e-7a44-4d0e-9a51-0c0ffee00001 /               ext4    "
                                  "errors=remount-ro 0       1\n"
                                  "# /boot/efi was on /dev/sda1 during installation\n"
                                  "UUID=1A2B-3C4D  /boot/efi       vfat    umask=0077      0       1\n"
                                  "/swapfile                                 none            swap    sw              0 "
                                  "      0\n";
const QByteArray FSTAB_WITH_BOOT = "UUID=0f9e8d7c-1111-4222-8333-944455566677 /boot ext4 defaults 0 2\n"
                                   "/dev/mapper/vgmint-root /               ext4    errors=remount-ro 0       1\n"
                                   "UUID=1A2B-3C4D  /boot/efi       vfat    umask=0077      0       1\n";
const QByteArray FSTAB_WITHOUT_ESP =
    "UUID=3b1f6c2e-7a44-4d0e-9a51-0c0ffee00001 /               ext4    errors=remount-ro 0       1\n";

struct RescueScripts : ::testing::Test {
    QTemporaryDir tree;
    ScenarioMachine m;
    CommandSequence commands;

    void SetUp() override
    {
        commands = internal_rescue_sequence({QStringLiteral("/dev/sda2"), QStringLiteral("ext4"), {}, 0, {}, {}},
                                            {QStringLiteral("/dev/sdb")}, tree.path());
    }

    void put(const QString &path, const QByteArray &content, bool executable = false)
    {
        QDir().mkpath(QFileInfo(tree.filePath(path)).path());
        QFile file(tree.filePath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        if (executable)
            file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    }

    void a_mint_with(const QByteArray &fstab)
    {
        put(QStringLiteral("usr/sbin/grub-install"), "#!/bin/sh\n", true);
        put(QStringLiteral("usr/sbin/update-grub"), "#!/bin/sh\n", true);
        put(QStringLiteral("etc/debian_version"), "12.8\n");
        put(QStringLiteral("etc/fstab"), fstab);
    }

    const CommandStep &step(const char *description) const
    {
        for (const CommandStep &s : commands) {
            if (s.description == QLatin1String(description))
                return s;
        }
        ADD_FAILURE() << "no step " << description;
        return commands.first();
    }

    ProcessResult run(const CommandStep &s)
    {
        m.use();
        return run_process(s.argv);
    }
};

TEST_F(RescueScripts, TheTreeCheckPassesOnlyAMintWithGrubAndAnEspInItsFstab)
{
    m.link_real(QStringLiteral("findmnt"));
    const struct {
        const char *what;
        void (*spoil)(RescueScripts &);
        int code;
        QString err;
    } cases[] = {
        {"a Mint with GRUB", [](RescueScripts &) {}, 0, {}},
        {"no grub-install", [](RescueScripts &t) { QFile::remove(t.tree.filePath("usr/sbin/grub-install")); }, 1,
         "ostrel: the mounted system has no /usr/sbin/grub-install: it is not a Mint with GRUB; nothing was "
         "installed\n"},
        {"update-grub not executable",
         [](RescueScripts &t) {
             QFile(t.tree.filePath("usr/sbin/update-grub")).setPermissions(QFileDevice::ReadOwner);
         },
         1,
         "ostrel: the mounted system has no /usr/sbin/update-grub: it is not a Mint with GRUB; nothing was "
         "installed\n"},
        {"not Debian-family", [](RescueScripts &t) { QFile::remove(t.tree.filePath("etc/debian_version")); }, 1,
         "ostrel: the mounted system has no /etc/debian_version: it is not a Mint; nothing was installed\n"},
        {"no /boot/efi in its fstab", [](RescueScripts &t) { t.put("etc/fstab", FSTAB_WITHOUT_ESP); }, 1,
         "ostrel: the mounted system's /etc/fstab names no /boot/efi, so its ESP is not known; nothing was "
         "installed\n"},
        {"no fstab at all", [](RescueScripts &t) { QFile::remove(t.tree.filePath("etc/fstab")); }, 1,
         "ostrel: the mounted system's /etc/fstab names no /boot/efi, so its ESP is not known; nothing was "
         "installed\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        a_mint_with(FSTAB_WITH_ESP);
        c.spoil(*this);
        const ProcessResult result = run(step("Check that it is a Mint with GRUB and an ESP in its fstab"));
        EXPECT_EQ(result.code, c.code);
        EXPECT_TRUE(result.err.endsWith(c.err)) << result.err.toStdString();
    }
}

TEST_F(RescueScripts, ASeparateBootIsMountedFromTheInternalFstabAndNoneIsNoFailure)
{
    m.link_real(QStringLiteral("findmnt"));
    m.stub(QStringLiteral("mount"));
    a_mint_with(FSTAB_WITH_BOOT);
    ProcessResult result = run(step("Mount its /boot, if its fstab has one"));
    EXPECT_EQ(result.code, 0) << result.err.toStdString();
    EXPECT_EQ(m.calls_of(QStringLiteral("mount")), (QList<QStringList>{{"mount", "--fstab", tree.filePath("etc/fstab"),
                                                                        "--target-prefix", tree.path(), "/boot"}}));

    m.forget_calls();
    put(QStringLiteral("etc/fstab"), FSTAB_WITH_ESP);
    result = run(step("Mount its /boot, if its fstab has one"));
    EXPECT_EQ(result.code, 0) << result.err.toStdString();
    EXPECT_EQ(result.out, QStringLiteral("Its /etc/fstab has no /boot of its own: /boot is on its root.\n"));
    EXPECT_TRUE(m.calls_of(QStringLiteral("mount")).isEmpty());
}

TEST_F(RescueScripts, TheEspCheckRefusesAnEspOnTheRunningOrAUsbDriveAndWhatIsUnknown)
{
    const QString esp_at = tree.filePath(QStringLiteral("boot/efi"));
    const struct {
        const char *what;
        const char *source; // nullptr: nothing mounted there
        const char *fstype;
        const char *parent;
        const char *tran;
        int code;
        QString said;
    } cases[] = {
        {"internal SATA", "/dev/sda1", "vfat", "sda", "sata", 0,
         "The internal system's ESP: /dev/sda1 on /dev/sda (sata).\n"},
        {"on the running system's drive", "/dev/sdb1", "vfat", "sdb", "usb", 1,
         "ostrel: the internal system's /etc/fstab mounts /dev/sdb1, on /dev/sdb, the drive this system runs from "
         "or a removable one: GRUB is not installed there\n"},
        {"on another USB drive", "/dev/sdc1", "vfat", "sdc", "usb", 1,
         "ostrel: the internal system's /etc/fstab mounts /dev/sdc1, on the USB drive /dev/sdc: GRUB is not "
         "installed there\n"},
        {"not FAT", "/dev/sda3", "ext4", "sda", "sata", 1,
         "ostrel: /dev/sda3 at /boot/efi is ext4, not an ESP (vfat); nothing was installed\n"},
        {"drive unknown", "/dev/sda1", "vfat", "", "", 1,
         "ostrel: lsblk did not tell which drive /dev/sda1 is on; nothing was installed\n"},
        {"nothing mounted", nullptr, "", "", "", 1, "ostrel: nothing is mounted at " + esp_at + "\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScenarioMachine machine;
        if (c.source) {
            machine.answer(QStringLiteral("findmnt"), {"-n", "-o", "SOURCE", "--mountpoint", esp_at},
                           QByteArray(c.source) + "\n");
            machine.answer(QStringLiteral("findmnt"), {"-n", "-o", "FSTYPE", "--mountpoint", esp_at},
                           QByteArray(c.fstype) + "\n");
        } else {
            // findmnt's answer when nothing is mounted there: no line, status 1.
            machine.stub(QStringLiteral("findmnt"), {}, {}, 1);
        }
        machine.answer(QStringLiteral("lsblk"), {"-n", "-d", "-o", "PKNAME", QString::fromLatin1(c.source)},
                       QByteArray(c.parent) + "\n");
        machine.answer(QStringLiteral("lsblk"), {"-n", "-d", "-o", "TRAN", "/dev/" + QString::fromLatin1(c.parent)},
                       QByteArray(c.tran) + "\n");
        machine.use();
        const ProcessResult result = run_process(step("Check that its ESP is on an internal drive").argv);
        EXPECT_EQ(result.code, c.code) << result.err.toStdString();
        EXPECT_EQ(c.code == 0 ? result.out : result.err, c.said);
    }
}

TEST_F(RescueScripts, TheUnmountTakesDownTheWholeTreeOnlyWhenSomethingIsMounted)
{
    m.stub(QStringLiteral("umount"));
    m.stub(QStringLiteral("mountpoint"));
    ProcessResult result = run(commands.last());
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(m.calls_of(QStringLiteral("mountpoint")), (QList<QStringList>{{"mountpoint", "-q", tree.path()}}));
    EXPECT_EQ(m.calls_of(QStringLiteral("umount")), (QList<QStringList>{{"umount", "-R", tree.path()}}));

    // After a mount that failed: nothing to unmount, and no second failure.
    m.forget_calls();
    m.stub(QStringLiteral("mountpoint"), {}, {}, 32);
    result = run(commands.last());
    EXPECT_EQ(result.code, 0);
    EXPECT_TRUE(m.calls_of(QStringLiteral("umount")).isEmpty());
}

} // namespace

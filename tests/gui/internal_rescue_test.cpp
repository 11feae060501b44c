// Button 4 from the USB Mint or a live session: the internal Mint is found on
// the drives the captures of tests/fixtures/rescue show, confirmed with every
// command, and repaired inside it through one pkexec; its unmount runs
// whatever happened before.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QPushButton>

#include "actions/internal_rescue_plan.h"
#include "exec/shell_quote.h"
#include "guards/live_session_guard.h"
#include "probe/internal_systems.h"
#include "probe/live_session.h"
#include "support/block_devices.h"
#include "support/confirmed_commands.h"
#include "support/efivars_listing.h"
#include "support/fixture_file.h"
#include "support/lsblk_listing.h"
#include "support/scenario_machine.h"
#include "support/window_driver.h"

namespace {

const QStringList ANCESTRY{"-J", "-s", "-o", "PATH,TYPE,TRAN,SUBSYSTEMS"};
const QStringList MOUNTS{"-J", "-o", "TARGET,SOURCE,FSTYPE"};

struct RescueMachine {
    ScenarioMachine m;
    QString r; // the mount point under the machine's root

    RescueMachine()
    {
        r = m.root_path(RESCUE_MOUNT_POINT);
        m.link_real(QStringLiteral("sh"));
        m.stub_script(QStringLiteral("pkexec"), PKEXEC_RUNS_ITS_PROGRAM);
        m.make_dir(QStringLiteral("/sys/firmware/efi"));
        write_efivars_without_dumps(m);
        answer_disks_without_bitlocker(m);
        for (const char *tool : {"mkdir", "mount", "umount", "mountpoint", "chroot"})
            m.stub(QString::fromLatin1(tool));
        m.answer(QStringLiteral("findmnt"), MOUNTS,
                 tool_output_fixture(QStringLiteral("rescue/unlocked/findmnt.json")));
    }

    // The USB system of the captures, with the drives of `state` ("unlocked", "locked").
    void usb_system_with(const char *state)
    {
        const QString folder = QStringLiteral("rescue/") + QLatin1String(state);
        answer_mount(m, QStringLiteral("/"), QStringLiteral("/dev/sdd2"));
        m.answer(QStringLiteral("lsblk"), DEVICE_LISTING_ARGV.mid(1),
                 tool_output_fixture(folder + QStringLiteral("/listing.json")));
        for (const QString &file : QDir(QStringLiteral(OSTREL_SOURCE_DIR "/tests/fixtures/") + folder)
                                       .entryList({QStringLiteral("ancestry-*.json")})) {
            // "mapper_sdb3_crypt" is /dev/mapper/sdb3_crypt: only the folder's "/" became "_".
            QString dev = file.mid(9).chopped(5);
            if (dev.startsWith(QLatin1String("mapper_")))
                dev[6] = QLatin1Char('/');
            m.answer(QStringLiteral("lsblk"), ANCESTRY + QStringList{QStringLiteral("/dev/") + dev},
                     tool_output_fixture(folder + QLatin1Char('/') + file));
        }
    }

    // The golden machine's USB system: its own root on sdb2, the internal Mint on sda2.
    void plain_usb_system()
    {
        answer_mount(m, QStringLiteral("/"), QStringLiteral("/dev/sdb2"));
        answer_partition(m, QStringLiteral("/dev/sdb2"), QStringLiteral("/dev/sdb"), QStringLiteral("usb"));
        answer_partition(m, QStringLiteral("/dev/sda2"), QStringLiteral("/dev/sda"), QStringLiteral("sata"));
        m.answer(QStringLiteral("lsblk"), DEVICE_LISTING_ARGV.mid(1),
                 tool_output_fixture(QStringLiteral("diagnose/usb-mounts-internal-esp/lsblk.json")));
    }

    // What the mounts would show: the internal Mint's tree, and its ESP on the internal SATA drive.
    void mounted_tree_is_a_mint()
    {
        for (const char *tool : {"usr/sbin/grub-install", "usr/sbin/update-grub"}) {
            m.write_file(RESCUE_MOUNT_POINT + QLatin1Char('/') + QLatin1String(tool), "#!/bin/sh\n");
            QFile(m.root_path(RESCUE_MOUNT_POINT + QLatin1Char('/') + QLatin1String(tool)))
                .setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }
        m.write_file(RESCUE_MOUNT_POINT + QStringLiteral("/etc/debian_version"), "12.8\n");
        m.answer(QStringLiteral("findmnt"), {"-n", "-o", "SOURCE", "--mountpoint", r + "/boot/efi"}, "/dev/sda1\n");
        m.answer(QStringLiteral("findmnt"), {"-n", "-o", "FSTYPE", "--mountpoint", r + "/boot/efi"}, "vfat\n");
        m.answer(QStringLiteral("lsblk"), {"-n", "-d", "-o", "PKNAME", "/dev/sda1"}, "sda\n");
        m.answer(QStringLiteral("lsblk"), {"-n", "-d", "-o", "TRAN", "/dev/sda"}, "sata\n");
    }

    QString press_four(Ostrel &window, const QString &last = {})
    {
        settle();
        const QString before = log_text(window);
        action_button(window, 4)->click();
        if (!last.isEmpty()) {
            EXPECT_TRUE(wait_for_log(window, last, std::chrono::milliseconds(20'000)));
            EXPECT_TRUE(wait_idle(window));
        }
        settle();
        return log_text(window).mid(before.size());
    }

    // The calls the tools that change the machine received, as root.
    QStringList changing_calls() const
    {
        QStringList calls;
        for (const QStringList &call : m.calls()) {
            if (QStringList{"mkdir", "mount", "umount", "chroot"}.contains(call.value(0)))
                calls << render_argv(call);
        }
        return calls;
    }
};

struct InternalRescue : ::testing::Test, RescueMachine {};

// The golden machine's listing from its USB system with the internal drive's
// devices taken out: a machine whose only Linux is the running one.
QByteArray without_internal_drive()
{
    QJsonObject listing =
        QJsonDocument::fromJson(tool_output_fixture(QStringLiteral("diagnose/usb-mounts-internal-esp/lsblk.json")))
            .object();
    QJsonArray kept;
    const QJsonArray devices = listing.value(QLatin1String("blockdevices")).toArray();
    for (qsizetype i = 0; i < devices.size(); ++i) {
        if (!devices.at(i).toObject().value(QLatin1String("path")).toString().startsWith(QLatin1String("/dev/sda")))
            kept.append(devices.at(i));
    }
    listing.insert(QStringLiteral("blockdevices"), kept);
    return QJsonDocument(listing).toJson();
}

TEST_F(InternalRescue, FromTheUsbMintTheConfirmedCommandsRunInsideTheInternalMintThroughOnePkexec)
{
    plain_usb_system();
    mounted_tree_is_a_mint();
    m.use();
    Ostrel window(m.machine(1000));
    DialogAnswers answers;
    answers.enter();
    const QString log = press_four(window, QStringLiteral("[ OK ]"));

    ASSERT_EQ(answers.seen().size(), 1);
    const SeenDialog &confirmation = answers.seen()[0];
    EXPECT_EQ(confirmation.kind, QStringLiteral("question"));
    EXPECT_EQ(confirmation.title, rescue_title());
    EXPECT_TRUE(confirmation.text.contains(QStringLiteral(
        "You are running the system on /dev/sdb2 (usb), not the internal Mint. This repairs the internal Mint from "
        "here:\n\n    /dev/sda2 -- ext4 (sata)\n\n")))
        << confirmation.text.toStdString();
    const QList<QStringList> elevated = m.calls_of(QStringLiteral("pkexec"));
    ASSERT_EQ(elevated.size(), 1);
    EXPECT_EQ(elevated_commands(elevated.first()).commands, shown_commands(confirmation));
    EXPECT_EQ(changing_calls(),
              (QStringList{"mkdir -p " + r, "mount /dev/sda2 " + r,
                           "mount --fstab " + r + "/etc/fstab --target-prefix " + r + " /boot",
                           "mount --fstab " + r + "/etc/fstab --target-prefix " + r + " /boot/efi",
                           "mount --bind --make-slave /dev " + r + "/dev",
                           "mount --bind --make-slave /proc " + r + "/proc",
                           "mount --bind --make-slave /sys " + r + "/sys",
                           "mount --bind --make-slave /sys/firmware/efi/efivars " + r + "/sys/firmware/efi/efivars",
                           "mount --bind --make-slave /run " + r + "/run",
                           "chroot " + r + " grub-install --efi-directory=/boot/efi --bootloader-id=ubuntu",
                           "chroot " + r + " update-grub", "umount -R " + r}));
    EXPECT_TRUE(log.contains(QStringLiteral("The internal system's ESP: /dev/sda1 on /dev/sda (sata).")))
        << log.toStdString();
}

TEST_F(InternalRescue, AFailingGrubInstallInsideStillEndsWithTheUnmount)
{
    plain_usb_system();
    mounted_tree_is_a_mint();
    m.stub_script(QStringLiteral("chroot"),
                  "if [ \"$2\" = grub-install ]; then echo 'grub-install: error: efibootmgr failed to register the "
                  "boot entry: No space left on device.' >&2; exit 1; fi\n");
    for (const uid_t uid : {uid_t(0), uid_t(1000)}) {
        SCOPED_TRACE(uid);
        m.forget_calls();
        m.use();
        Ostrel window(m.machine(uid));
        DialogAnswers answers;
        answers.enter();
        const QString log = press_four(window, QStringLiteral("findmnt -R /run/ostrel/internal\n"));
        const QStringList calls = changing_calls();
        ASSERT_GE(calls.size(), 2);
        EXPECT_EQ(calls.mid(calls.size() - 2),
                  (QStringList{"chroot " + r + " grub-install --efi-directory=/boot/efi --bootloader-id=ubuntu",
                               "umount -R " + r}));
        EXPECT_TRUE(log.contains(QStringLiteral("[ !! ] Finished, but with errors"))) << log.toStdString();
        EXPECT_TRUE(log.endsWith(rescue_failed_note())) << log.toStdString();
    }
}

TEST_F(InternalRescue, SeveralSystemsAreOfferedLargestFirstAndTheChosenOneIsRepaired)
{
    usb_system_with("unlocked");
    m.use();
    Ostrel window(m.machine(1000));
    DialogAnswers answers;
    const QString lv = QStringLiteral("/dev/mapper/vgmint-root on /dev/sdb3 -- ext4, ") +
                       QLocale::c().formattedDataSize(650'117'120, 1, QLocale::DataSizeIecFormat) +
                       QStringLiteral(" (sata)");
    answers.type(lv).press(QMessageBox::No);
    press_four(window);
    ASSERT_EQ(answers.seen().size(), 2);
    EXPECT_EQ(answers.seen()[0].kind, QStringLiteral("input"));
    EXPECT_EQ(answers.seen()[0].title, rescue_pick_title());
    EXPECT_EQ(answers.seen()[0].text, rescue_pick_prompt());
    EXPECT_TRUE(
        answers.seen()[1].text.contains(QStringLiteral("  $ mount /dev/mapper/vgmint-root ") + r + QLatin1Char('\n')))
        << answers.seen()[1].text.toStdString();
    EXPECT_TRUE(m.calls_of(QStringLiteral("pkexec")).isEmpty());
}

TEST_F(InternalRescue, ACancelledChoiceAsksNothingMoreAndRunsNothing)
{
    usb_system_with("unlocked");
    m.use();
    Ostrel window(m.machine(1000));
    DialogAnswers cancelled;
    cancelled.cancel_input();
    press_four(window);
    EXPECT_EQ(cancelled.seen().size(), 1);
    EXPECT_EQ(cancelled.unexpected(), 0);
    EXPECT_TRUE(m.calls_of(QStringLiteral("pkexec")).isEmpty());
}

TEST_F(InternalRescue, NothingRunsWhenTheInternalMintCannotBeToldOrItsMountPointIsTaken)
{
    const struct {
        const char *what;
        void (*machine)(RescueMachine &);
        QString (*text)(const RescueMachine &);
    } cases[] = {
        {"a locked LUKS partition", [](RescueMachine &t) { t.usb_system_with("locked"); },
         [](const RescueMachine &) { return rescue_locked_message({"/dev/sdb3"}); }},
        {"no Linux system on the internal drive",
         [](RescueMachine &t) {
             t.plain_usb_system();
             t.m.answer(QStringLiteral("lsblk"), DEVICE_LISTING_ARGV.mid(1), without_internal_drive());
         },
         [](const RescueMachine &) { return rescue_none_message(); }},
        {"drives lsblk could not place (an Arch laptop's)",
         [](RescueMachine &t) {
             answer_mount(t.m, QStringLiteral("/"), QStringLiteral("/dev/sdb1"));
             answer_partition(t.m, QStringLiteral("/dev/sdb1"), QStringLiteral("/dev/sdb"), QStringLiteral("usb"));
             t.m.answer(QStringLiteral("lsblk"), DEVICE_LISTING_ARGV.mid(1),
                        lsblk_f_as_json(tool_output_fixture(QStringLiteral("bitlocker/bitlocker_nvme_asus.txt"))));
         },
         [](const RescueMachine &) {
             return rescue_unreadable_message({"/dev/nvme0n1p9", "/dev/mapper/root"});
         }},
        {"a drive lsblk could not place",
         [](RescueMachine &t) {
             t.plain_usb_system();
             t.m.answer(QStringLiteral("lsblk"), ANCESTRY + QStringList{"/dev/sda2"}, {});
         },
         [](const RescueMachine &) { return rescue_unreadable_message({"/dev/sda2"}); }},
        {"the drives not listed",
         [](RescueMachine &t) {
             t.plain_usb_system();
             t.m.answer(QStringLiteral("lsblk"), DEVICE_LISTING_ARGV.mid(1), "{\"blockdevices\": []}\n");
         },
         [](const RescueMachine &) {
             return rescue_listing_failed_message(QStringLiteral("lsblk listed no devices"));
         }},
        {"a start in legacy BIOS mode",
         [](RescueMachine &t) {
             t.plain_usb_system();
             QDir(t.m.root_path(QStringLiteral("/sys/firmware/efi"))).removeRecursively();
         },
         [](const RescueMachine &) { return rescue_not_uefi_message(); }},
        {"the mount point in use",
         [](RescueMachine &t) {
             t.plain_usb_system();
             t.m.answer(QStringLiteral("findmnt"), MOUNTS,
                        R"({"filesystems": [{"target": "/", "source": "/dev/sdb2", "fstype": "ext4", "children": [)"
                        R"({"target": ")" +
                            t.r.toUtf8() + R"(", "source": "/dev/sda2", "fstype": "ext4"}]}]})");
         },
         [](const RescueMachine &t) { return rescue_in_use_message({t.r + QStringLiteral(" (/dev/sda2)")}); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        RescueMachine t;
        c.machine(t);
        t.m.use();
        Ostrel window(t.m.machine(1000));
        settle();
        const QString before = log_text(window);
        DialogAnswers answers;
        answers.press(QMessageBox::Ok);
        t.press_four(window);
        ASSERT_EQ(answers.seen().size(), 1);
        EXPECT_EQ(answers.seen()[0].kind, QStringLiteral("critical"));
        EXPECT_EQ(answers.seen()[0].text, c.text(t));
        for (const QStringList &call : t.m.calls())
            EXPECT_TRUE(is_read_only_query(call)) << call.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(log_text(window), before);
    }
}

// A live session's "/" is an overlay in memory (casper mounts "/cow" there):
// button 4 repairs the internal Mint from it, 5, 7 and 8 install nothing.
TEST_F(InternalRescue, ALiveSessionIsOutsideTooAndItsOwnGrubIsNeverInstalled)
{
    answer_mount(m, QStringLiteral("/"), QStringLiteral("/cow"));
    m.answer(QStringLiteral("findmnt"), ROOT_FILE_SYSTEM_TYPE_ARGV.mid(1), "overlay\n");
    m.answer(QStringLiteral("findmnt"), {"-n", "-o", "TARGET", "/boot/efi"}, "/boot/efi\n");
    m.make_dir(QStringLiteral("/boot/efi"));
    answer_mount(m, QStringLiteral("/boot/efi"), QStringLiteral("/dev/sda1"));
    answer_partition(m, QStringLiteral("/dev/sda1"), QStringLiteral("/dev/sda"), QStringLiteral("sata"));
    answer_partition(m, QStringLiteral("/dev/sda2"), QStringLiteral("/dev/sda"), QStringLiteral("sata"));
    answer_partition(m, QStringLiteral("/dev/sdb2"), QStringLiteral("/dev/sdb"), QStringLiteral("usb"));
    m.answer(QStringLiteral("lsblk"), DEVICE_LISTING_ARGV.mid(1),
             tool_output_fixture(QStringLiteral("diagnose/usb-mounts-internal-esp/lsblk.json")));
    m.stub(QStringLiteral("grub-install"));
    m.use();
    Ostrel window(m.machine(1000));
    {
        DialogAnswers answers;
        answers.press(QMessageBox::No);
        press_four(window);
        ASSERT_EQ(answers.seen().size(), 1);
        EXPECT_EQ(answers.seen()[0].title, rescue_title());
        EXPECT_TRUE(answers.seen()[0].text.startsWith(QStringLiteral("This will run:\n\n  $ mkdir -p ") + r +
                                                      QStringLiteral("\n  $ mount /dev/sda2 ") + r + QLatin1Char('\n')))
            << answers.seen()[0].text.toStdString();
        EXPECT_TRUE(
            answers.seen()[0].text.contains(QStringLiteral("You are running a live session, not the internal Mint.")));
    }

    for (const int button : {5, 7, 8}) {
        SCOPED_TRACE(button);
        DialogAnswers refused;
        refused.press(QMessageBox::Ok);
        action_button(window, button)->click();
        settle();
        ASSERT_EQ(refused.seen().size(), 1);
        EXPECT_EQ(refused.seen()[0].text, live_session_refusal(action_button(window, button)->text()));
    }
    EXPECT_TRUE(m.calls_of(QStringLiteral("pkexec")).isEmpty());
    EXPECT_TRUE(m.calls_of(QStringLiteral("grub-install")).isEmpty());
}

} // namespace

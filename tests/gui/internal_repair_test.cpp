#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <QPushButton>

#include "actions/internal_repair_plan.h"
#include "exec/tool_query.h"
#include "probe/block_device_list.h"
#include "support/block_devices.h"
#include "support/confirmed_commands.h"
#include "support/efivars_listing.h"
#include "support/lsblk_listing.h"
#include "support/scenario_machine.h"
#include "support/window_driver.h"

namespace {

const QString OK_NOTICE = QStringLiteral("\n[ OK ] Changes written, process complete.\n\n");
const QString ERROR_NOTICE =
    QStringLiteral("\n[ !! ] Finished, but with errors -- review the log above before rebooting.\n\n");
const QString NEXT_STEP =
    QStringLiteral("Internal GRUB repaired and menu rebuilt.\n\nNEXT STEP: reboot, verify the menu looks correct,\n"
                   "then boot into the external Mint and press button 5\nto restore its portable boot loader.\n");
const QString COMMANDS = QStringLiteral(
    "This will run:\n\n  $ grub-install --efi-directory=/boot/efi --bootloader-id=ubuntu\n  $ update-grub\n\n");

QString post_upgrade_text(const QString &root_dev, const QString &root_tran, const QString &esp_dev,
                          const QString &esp_tran)
{
    return COMMANDS +
           QStringLiteral("Run this from the INTERNAL Mint with the external drive connected (so all systems "
                          "appear in the rebuilt menu).\n\nDetected:\n    Running system:  ") +
           root_dev + "  (" + root_tran + ")\n    ESP:             " + esp_dev + "  (" + esp_tran +
           QStringLiteral(")\n\nThis will:\n  1. Reinstall GRUB to the internal ESP\n  2. Rebuild the boot menu\n\n"
                          "AFTER rebooting and verifying the internal menu is clean,\nboot into the external Mint "
                          "and press button 5 to restore\nits portable self-boot loader.\n\nProceed?");
}

const QString REINSTALL_TEXT =
    COMMANDS + QStringLiteral("Run this while booted into your INTERNAL Mint.\n\nDetected:\n"
                              "    Running system:  /dev/sda2  (sata)\n    ESP:             /dev/sda1  (sata)\n\n"
                              "It reinstalls GRUB's EFI binary to the ESP at /boot/efi and refreshes the NVRAM "
                              "'ubuntu' entry so the internal drive boots on its own again. Then the menu is "
                              "rebuilt.\n\nProceed?");

// The probes of button 8, in the order they run: the ESP, then the running
// system's device and transport, then the ESP's device and transport.
const QList<QStringList> POST_UPGRADE_FINDMNT = {
    {"findmnt", "-n", "-o", "TARGET", "/boot/efi"},
    {"findmnt", "-n", "-v", "-o", "SOURCE", "/"},
    {"findmnt", "-n", "-v", "-o", "SOURCE", "/boot/efi"},
};

QList<QStringList> transport_queries(const QString &root_dev, const QString &esp_dev)
{
    return {{"lsblk", "-J", "-s", "-o", "PATH,TYPE,TRAN,SUBSYSTEMS", root_dev},
            {"lsblk", "-J", "-s", "-o", "PATH,TYPE,TRAN,SUBSYSTEMS", esp_dev}};
}

// The same, then the question whether a partition is BitLocker, which the
// buttons ask only once nothing refuses them.
QList<QStringList> guarded_queries(const QString &root_dev, const QString &esp_dev)
{
    return transport_queries(root_dev, esp_dev) +
           QList<QStringList>{QStringList{"lsblk"} + BLOCK_DEVICE_COLUMNS_ARGV.mid(1)};
}

struct InternalRepair : ::testing::Test {
    ScenarioMachine m;

    void SetUp() override
    {
        m.link_real(QStringLiteral("sh"));
        m.make_dir(QStringLiteral("/sys/firmware/efi"));
        write_efivars_without_dumps(m);
        answer_disks_without_bitlocker(m);
        m.make_dir(QStringLiteral("/boot/efi"));
        m.stub(QStringLiteral("grub-install"), "Installation finished. No error reported.\n");
        m.stub(QStringLiteral("update-grub"), "done\n");
        m.stub_script(QStringLiteral("pkexec"), PKEXEC_RUNS_ITS_PROGRAM);
    }

    // A machine whose root and ESP sit on `root_dev` and `esp_dev`, partitions
    // of `disk` ("/dev/sda"), attached by `tran` ("" when lsblk prints none).
    void machine_on(const QString &disk, const QString &root_dev, const QString &esp_dev, const QString &tran,
                    bool esp_mounted = true)
    {
        if (esp_mounted) {
            m.answer(QStringLiteral("findmnt"), {"-n", "-o", "TARGET", "/boot/efi"}, "/boot/efi\n");
            answer_mount(m, QStringLiteral("/boot/efi"), esp_dev);
        }
        answer_mount(m, QStringLiteral("/"), root_dev);
        answer_partition(m, root_dev, disk, tran);
        answer_partition(m, esp_dev, disk, tran);
    }

    QString run_to_end(Ostrel &window, int button, DialogAnswers &answers, const QString &last)
    {
        settle();
        const QString before = log_text(window);
        action_button(window, button)->click();
        EXPECT_TRUE(wait_for_log(window, last));
        EXPECT_TRUE(wait_idle(window));
        EXPECT_EQ(answers.unexpected(), 0);
        return log_text(window).mid(before.size());
    }
};

TEST_F(InternalRepair, PostUpgradeOnInternalSataAsRootRunsBothStepsAndEndsWithTheNextStep)
{
    machine_on(QStringLiteral("/dev/sda"), QStringLiteral("/dev/sda2"), QStringLiteral("/dev/sda1"), "sata");
    m.use();
    Ostrel window(m.machine(0));
    DialogAnswers answers;
    answers.enter();
    const QString log = run_to_end(window, 8, answers, QStringLiteral("to restore its portable boot loader."));

    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen()[0].kind, QStringLiteral("question"));
    EXPECT_EQ(answers.seen()[0].title, QStringLiteral("Post-upgrade GRUB repair"));
    EXPECT_EQ(answers.seen()[0].text, post_upgrade_text("/dev/sda2", "sata", "/dev/sda1", "sata"));
    EXPECT_EQ(m.calls_of(QStringLiteral("findmnt")), POST_UPGRADE_FINDMNT);
    EXPECT_EQ(m.calls_of(QStringLiteral("lsblk")), guarded_queries("/dev/sda2", "/dev/sda1"));
    EXPECT_EQ(log, QStringLiteral("\n### Reinstall GRUB to internal ESP\n"
                                  "$ grub-install --efi-directory=/boot/efi --bootloader-id=ubuntu\n"
                                  "Installation finished. No error reported.\n[exit status 0]\n"
                                  "\n### Rebuild boot menu\n$ update-grub\ndone\n[exit status 0]\n") +
                       OK_NOTICE + NEXT_STEP);
    EXPECT_TRUE(m.calls_of(QStringLiteral("pkexec")).isEmpty());
}

TEST_F(InternalRepair, PostUpgradeOnInternalNvmeAsUserGoesThroughOnePkexecCall)
{
    machine_on(QStringLiteral("/dev/nvme0n1"), QStringLiteral("/dev/nvme0n1p2"), QStringLiteral("/dev/nvme0n1p1"),
               "nvme");
    m.use();
    Ostrel window(m.machine(1000));
    DialogAnswers answers;
    answers.press(QMessageBox::Yes);
    const QString log = run_to_end(window, 8, answers, QStringLiteral("to restore its portable boot loader."));

    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen()[0].text, post_upgrade_text("/dev/nvme0n1p2", "nvme", "/dev/nvme0n1p1", "nvme"));
    EXPECT_EQ(m.calls_of(QStringLiteral("lsblk")), guarded_queries("/dev/nvme0n1p2", "/dev/nvme0n1p1"));
    EXPECT_EQ(m.calls_of(QStringLiteral("pkexec")),
              (QList<QStringList>{chain_call(
                  m, {{"grub-install", "--efi-directory=/boot/efi", "--bootloader-id=ubuntu"}, {"update-grub"}})}));
    EXPECT_TRUE(
        log.startsWith(QStringLiteral("\n### As root (pkexec): Reinstall GRUB to internal ESP; Rebuild boot menu\n")));
    EXPECT_TRUE(log.endsWith(OK_NOTICE + NEXT_STEP));
}

TEST_F(InternalRepair, PostUpgradeFailureShowsTheErrorNoticeWithoutTheNextStep)
{
    machine_on(QStringLiteral("/dev/sda"), QStringLiteral("/dev/sda2"), QStringLiteral("/dev/sda1"), "sata");
    m.stub(QStringLiteral("grub-install"), {}, "grub-install: error: cannot find EFI directory.\n", 1);
    m.use();
    Ostrel window(m.machine(0));
    DialogAnswers answers;
    answers.enter();
    const QString log = run_to_end(window, 8, answers, QStringLiteral("[ !! ]"));
    EXPECT_TRUE(log.endsWith(QStringLiteral("[exit status 0]\n") + ERROR_NOTICE)) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("NEXT STEP")));
}

TEST_F(InternalRepair, FromUsbButtonEightRefusesWithItsOwnWords)
{
    machine_on(QStringLiteral("/dev/sdb"), QStringLiteral("/dev/sdb2"), QStringLiteral("/dev/sdb1"), "usb");
    m.use();
    Ostrel window(m.machine(0));
    settle();
    const QString before = log_text(window);
    DialogAnswers answers;
    answers.press(QMessageBox::Ok);
    action_button(window, 8)->click();
    settle();
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen()[0].kind, QStringLiteral("critical"));
    EXPECT_EQ(answers.seen()[0].title, QStringLiteral("Ostrel vers " OSTREL_VERSION));
    EXPECT_EQ(answers.seen()[0].text,
              QStringLiteral("You appear to be booted from a USB drive (/dev/sdb2).\n\nButton 8 is meant to repair the "
                             "INTERNAL drive's GRUB after an upgrade. Boot into the internal Mint first, then run this "
                             "action.\n\nTo restore the external drive's portable loader, use button 5 instead.\n\n"
                             "To repair the internal Mint from here, press button 4: it repairs it through a chroot."));
    // All four probes ran before the refusal.
    EXPECT_EQ(m.calls_of(QStringLiteral("lsblk")), transport_queries("/dev/sdb2", "/dev/sdb1"));
    EXPECT_TRUE(m.calls_of(QStringLiteral("grub-install")).isEmpty());
    EXPECT_EQ(log_text(window), before);
    EXPECT_EQ(answers.unexpected(), 0);
}

TEST_F(InternalRepair, UnknownTransportGoesOnAndShowsAQuestionMark)
{
    machine_on(QStringLiteral("/dev/sdc"), QStringLiteral("/dev/sdc2"), QStringLiteral("/dev/sdc1"), "");
    m.use();
    Ostrel window(m.machine(0));
    settle();
    const QString before = log_text(window);
    DialogAnswers answers;
    answers.press(QMessageBox::No);
    action_button(window, 8)->click();
    settle();
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen()[0].text, post_upgrade_text("/dev/sdc2", "?", "/dev/sdc1", "?"));
    EXPECT_EQ(log_text(window), before);
    EXPECT_TRUE(m.calls_of(QStringLiteral("grub-install")).isEmpty());
}

QString usb_refusal(const QString &root)
{
    return QStringLiteral("You appear to be booted from a USB drive (") + root +
           QStringLiteral(").\n\nButton 8 is meant to repair the INTERNAL drive's GRUB after an upgrade. Boot into the "
                          "internal Mint first, then run this action.\n\nTo restore the external drive's portable "
                          "loader, use button 5 instead.\n\nTo repair the internal Mint from here, press button 4: "
                          "it repairs it through a chroot.");
}

// Button 8 on the machine layouts of tests/fixtures/layouts: the running
// system is seen through its file system, volume group, encryption or array
// down to the disks, and refused when any of them can be pulled out.
TEST(InternalRepairLayouts, RefusesEveryRemovableStackAndNamesWhatTheSystemLiesOn)
{
    struct Case {
        const char *layout;
        const char *esp;
        const char *esp_disk;
        const char *esp_tran;
        const char *kind;
        QString text;
    };
    const Case cases[] = {
        {"btrfs-usb", "/dev/sdb1", "/dev/sdb", "usb", "critical", usb_refusal("/dev/sdb2")},
        {"lvm-on-luks-usb", "/dev/sdb1", "/dev/sdb", "usb", "critical",
         usb_refusal("/dev/mapper/vgmint-root on /dev/sdb3")},
        // The captured machine's /boot/efi was /dev/sdf1 for the layouts without an ESP of their own.
        {"lvm-span", "/dev/sdf1", "/dev/sdf", "sata", "critical",
         usb_refusal("/dev/mapper/vgspan-root on /dev/sde1, /dev/sdg1")},
        {"mmc-238", "/dev/mmcblk0p1", "/dev/mmcblk0", "mmc", "critical",
         post_upgrade_card_refusal(QStringLiteral("/dev/mmcblk0p2"))},
        {"lvm", "/dev/sda1", "/dev/sda", "sata", "question",
         post_upgrade_text("/dev/mapper/vgcap-root on /dev/sda2", "sata", "/dev/sda1", "sata")},
        {"luks", "/dev/sdb1", "/dev/sdb", "sata", "question",
         post_upgrade_text("/dev/mapper/capcrypt on /dev/sdb2", "sata", "/dev/sdb1", "sata")},
        {"md-raid1", "/dev/sdf1", "/dev/sdf", "sata", "question",
         post_upgrade_text("/dev/md0 on /dev/sdc1, /dev/sdd1", "sata", "/dev/sdf1", "sata")},
        {"btrfs", "/dev/sda1", "/dev/sda", "sata", "question",
         post_upgrade_text("/dev/sda2", "sata", "/dev/sda1", "sata")},
        {"virtio-238", "/dev/vda1", "/dev/vda", "virtio", "question",
         post_upgrade_text("/dev/vda2", "virtio", "/dev/vda1", "virtio")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.layout);
        ScenarioMachine m;
        m.link_real(QStringLiteral("sh"));
        m.stub(QStringLiteral("grub-install"));
        answer_layout_with_esp(m, QString::fromLatin1(c.layout), QString::fromLatin1(c.esp),
                               QString::fromLatin1(c.esp_disk), QString::fromLatin1(c.esp_tran));
        write_efivars_without_dumps(m);
        answer_disks_without_bitlocker(m);
        m.use();
        Ostrel window(m.machine(0));
        settle();
        DialogAnswers answers;
        answers.press(QMessageBox::Ok).press(QMessageBox::No);
        action_button(window, 8)->click();
        settle();
        ASSERT_EQ(answers.seen().size(), 1);
        EXPECT_EQ(answers.seen()[0].kind, QString::fromLatin1(c.kind));
        EXPECT_EQ(answers.seen()[0].text, c.text);
        EXPECT_TRUE(m.calls_of(QStringLiteral("grub-install")).isEmpty());
    }
}

TEST_F(InternalRepair, ReinstallInternalAsRootEndsWithTheSuccessNoticeAlone)
{
    machine_on(QStringLiteral("/dev/sda"), QStringLiteral("/dev/sda2"), QStringLiteral("/dev/sda1"), "sata");
    m.use();
    Ostrel window(m.machine(0));
    DialogAnswers answers;
    answers.enter();
    const QString log = run_to_end(window, 4, answers, QStringLiteral("[ OK ]"));
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen()[0].text, REINSTALL_TEXT);
    EXPECT_EQ(log, QStringLiteral("\n### grub-install (internal ESP)\n"
                                  "$ grub-install --efi-directory=/boot/efi --bootloader-id=ubuntu\n"
                                  "Installation finished. No error reported.\n[exit status 0]\n"
                                  "\n### update-grub\n$ update-grub\ndone\n[exit status 0]\n") +
                       OK_NOTICE);
    EXPECT_EQ(m.calls_of(QStringLiteral("lsblk")), guarded_queries("/dev/sda2", "/dev/sda1"));
}

const QString NO_ESP_4 = QStringLiteral(
    "No ESP is mounted at /boot/efi. Mount your EFI System Partition there first (check with 'lsblk -f'), then retry.");
const QString NO_ESP_8 = QStringLiteral(
    "No ESP is mounted at /boot/efi.\n\nMake sure you are booted into the INTERNAL Mint and that the EFI System "
    "Partition is mounted, then retry.");

// Both buttons refuse with their own wording and run nothing else.
void expect_no_esp_refusals(ScenarioMachine &m, const QList<QStringList> &findmnt_calls)
{
    Ostrel window(m.machine(0));
    settle();
    const QString before = log_text(window);
    DialogAnswers answers;
    answers.press(QMessageBox::Ok).press(QMessageBox::Ok);
    action_button(window, 4)->click();
    action_button(window, 8)->click();
    settle();
    ASSERT_EQ(answers.seen().size(), 2);
    EXPECT_EQ(answers.seen()[0].kind, QStringLiteral("critical"));
    EXPECT_EQ(answers.seen()[0].title, QStringLiteral("Ostrel vers " OSTREL_VERSION));
    EXPECT_EQ(answers.seen()[0].text, NO_ESP_4);
    EXPECT_EQ(answers.seen()[1].kind, QStringLiteral("critical"));
    EXPECT_EQ(answers.seen()[1].title, QStringLiteral("Ostrel vers " OSTREL_VERSION));
    EXPECT_EQ(answers.seen()[1].text, NO_ESP_8);
    EXPECT_EQ(answers.unexpected(), 0);
    EXPECT_EQ(log_text(window), before);
    EXPECT_EQ(m.calls(), findmnt_calls);
}

TEST_F(InternalRepair, NoEspMountedMakesBothButtonsRefuse)
{
    machine_on(QStringLiteral("/dev/sda"), QStringLiteral("/dev/sda2"), QStringLiteral("/dev/sda1"), "sata", false);
    m.use();
    // Button 4 first looks whether it runs from outside the internal Mint.
    const QStringList asked = {"findmnt", "-n", "-o", "TARGET", "/boot/efi"};
    expect_no_esp_refusals(m, {{"findmnt", "-n", "-v", "-o", "SOURCE", "/"},
                               {"lsblk", "-J", "-s", "-o", "PATH,TYPE,TRAN,SUBSYSTEMS", "/dev/sda2"},
                               asked,
                               asked});
}

TEST_F(InternalRepair, WithoutFindmntAPlainBootEfiFolderIsNoEsp)
{
    // "/boot/efi" exists under the machine's root but nothing is mounted on it.
    m.stub(QStringLiteral("lsblk"));
    m.use();
    expect_no_esp_refusals(m, {});
}

} // namespace

TEST_F(InternalRepair, AHangingDiskQueryRefusesInsteadOfLettingAnUnknownAnswerPass)
{
    // A USB system, which button 8 refuses; its lsblk hangs, as on a dying disk,
    // and a time-out must not turn that into the "?" that lets the action go on.
    machine_on(QStringLiteral("/dev/sdb"), QStringLiteral("/dev/sdb2"), QStringLiteral("/dev/sdb1"), "usb");
    m.stub_script(QStringLiteral("lsblk"), "exec /bin/sleep 30\n");
    m.use();
    // Long enough for the stubs that do answer, even under a sanitizer on a busy machine.
    const auto saved = query_timeout();
    set_query_timeout(std::chrono::milliseconds(3000));
    Ostrel window(m.machine(0));
    settle();
    const QString before = log_text(window);
    DialogAnswers answers;
    answers.press(QMessageBox::Ok);
    QElapsedTimer clock;
    clock.start();
    action_button(window, 8)->click();
    settle();
    set_query_timeout(saved);
    EXPECT_LT(clock.elapsed(), 10'000);
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen()[0].kind, QStringLiteral("critical"));
    EXPECT_EQ(answers.seen()[0].title, app_title());
    EXPECT_TRUE(answers.seen()[0].text.startsWith(
        QStringLiteral("The query \"lsblk -J -s -o PATH,TYPE,TRAN,SUBSYSTEMS /dev/sdb2\" did not answer within 3 "
                       "seconds.")))
        << answers.seen()[0].text.toStdString();
    EXPECT_TRUE(answers.seen()[0].text.contains(QStringLiteral("Nothing was changed.")));
    EXPECT_TRUE(m.calls_of(QStringLiteral("grub-install")).isEmpty());
    EXPECT_EQ(log_text(window), before);
}

// The buttons that change how the machine starts check two things just before
// they ask: whether Windows is encrypted with BitLocker (every such
// confirmation then warns), and whether the firmware's NVRAM has room for the
// "ubuntu" entry that grub-install rewrites (buttons 4, 7 and 8 refuse when
// crash dumps fill it and no room is shown). Both run on the real window and
// its real dialogs; answering No, or a refusal, runs nothing that changes the
// machine.

#include <gtest/gtest.h>

#include <functional>

#include <QPushButton>

#include "guards/bitlocker_warning.h"
#include "guards/nvram_guard.h"
#include "probe/bitlocker.h"
#include "probe/efivars_space.h"
#include "support/block_devices.h"
#include "support/efivars_listing.h"
#include "support/fixture_file.h"
#include "support/lsblk_listing.h"
#include "support/scenario_machine.h"
#include "support/window_driver.h"

namespace {

const QString BITLOCKER = bitlocker_warning(BitLockerScan::found({"/dev/nvme0n1p3"}));

// Every tool the buttons may run as root records its calls; dpkg owns every
// script; pkexec runs its command as the real one does after authentication.
void internal_machine(ScenarioMachine &m)
{
    m.link_real(QStringLiteral("sh"));
    m.stub_script(QStringLiteral("pkexec"), PKEXEC_RUNS_ITS_PROGRAM);
    for (const char *tool : {"mkdir", "mv", "rm", "grub-install", "update-grub", "cp", "sed", "umount", "mount"})
        m.stub(QString::fromUtf8(tool));
    m.stub_script(QStringLiteral("dpkg"), "shift\nfor p in \"$@\"; do printf 'grub-common: %s\\n' \"$p\"; done\n");
    for (const char *script : {"00_header", "10_linux", "README"})
        m.write_file(QStringLiteral("/etc/grub.d/") + QString::fromUtf8(script), "#!/bin/sh\n");
    m.write_file(QStringLiteral("/boot/grub/grub.cfg"), "menuentry 'Linux Mint' {}\n");
    m.make_dir(QStringLiteral("/boot/efi"));
    m.stub(QStringLiteral("efibootmgr"), tool_output_fixture(QStringLiteral("efibootmgr/windows_and_mint.txt")));
}

// Mint on an internal SATA disk (a captured LVM layout), its ESP /dev/sda1.
void internal_mint(ScenarioMachine &m)
{
    internal_machine(m);
    answer_layout_with_esp(m, QStringLiteral("lvm"), QStringLiteral("/dev/sda1"), QStringLiteral("/dev/sda"),
                           QStringLiteral("sata"));
}

// Mint on a USB stick whose own ESP /dev/sdb1 is mounted: button 5 installs.
void usb_mint_own_esp(ScenarioMachine &m)
{
    internal_machine(m);
    answer_layout_with_esp(m, QStringLiteral("usb"), QStringLiteral("/dev/sdb1"), QStringLiteral("/dev/sdb"),
                           QStringLiteral("usb"));
}

// Mint on a USB stick that mounts the internal ESP: button 5 first switches /etc/fstab.
void usb_mint_internal_esp(ScenarioMachine &m)
{
    internal_machine(m);
    answer_layout_with_esp(m, QStringLiteral("usb"), QStringLiteral("/dev/sda1"), QStringLiteral("/dev/sda"),
                           QStringLiteral("sata"));
}

// What only reads: the probes, dpkg's survey and the efibootmgr listing.
bool changes_nothing(const QStringList &call)
{
    const QString tool = call.value(0);
    if (tool == QLatin1String("findmnt") || tool == QLatin1String("lsblk") || tool == QLatin1String("dpkg"))
        return true;
    return tool == QLatin1String("efibootmgr") && (call.size() == 1 || call.value(1) == QLatin1String("-v"));
}

struct ButtonCase {
    int button;
    std::function<void(ScenarioMachine &)> machine;
    std::optional<QString> typed; // button 6's boot order
};

void PrintTo(const ButtonCase &c, std::ostream *os)
{
    *os << "button" << c.button;
}

const ButtonCase BUTTONS[] = {
    {4, internal_mint, std::nullopt},
    {5, usb_mint_own_esp, std::nullopt},
    {6, internal_mint, QStringLiteral("0001,0000")},
    {7, internal_mint, std::nullopt},
    {8, internal_mint, std::nullopt},
};

struct BitLockerMachine : ::testing::TestWithParam<ButtonCase> {};

TEST_P(BitLockerMachine, TheRealConfirmationWarnsAndNoRunsNothing)
{
    const ButtonCase &c = GetParam();
    ScenarioMachine m;
    c.machine(m);
    write_efivars_without_dumps(m);
    answer_disks_with_bitlocker(m);
    m.use();
    Ostrel window(m.machine(1000));
    settle();
    const QString before = log_text(window);

    DialogAnswers answers;
    if (c.typed)
        answers.type(*c.typed);
    answers.press(QMessageBox::No);
    action_button(window, c.button)->click();
    ASSERT_TRUE(wait_until([&] { return answers.all_used(); }));
    settle();

    EXPECT_EQ(answers.unexpected(), 0);
    const SeenDialog &question = answers.seen().last();
    EXPECT_EQ(question.kind, QStringLiteral("question"));
    EXPECT_TRUE(question.text.endsWith(QStringLiteral("\n\n") + BITLOCKER + QStringLiteral("\n\nProceed?")))
        << question.text.toStdString();
    EXPECT_EQ(question.text.count(QStringLiteral("BitLocker:")), 1);
    for (const QStringList &call : m.calls())
        EXPECT_TRUE(changes_nothing(call)) << call.join(QLatin1Char(' ')).toStdString();
    // Button 6 logs the listing it showed; the others log nothing.
    if (c.button != 6) {
        EXPECT_EQ(log_text(window), before);
    }
}

INSTANTIATE_TEST_SUITE_P(ButtonsFourToEight, BitLockerMachine, ::testing::ValuesIn(BUTTONS),
                         [](const ::testing::TestParamInfo<ButtonCase> &param_info) {
                             return "button" + std::to_string(param_info.param.button);
                         });

// Button 5's first press only points /etc/fstab at the USB drive's own ESP and
// remounts /boot/efi: no loader, firmware entry or boot order changes, so it
// has no BitLocker warning; its second press does.
TEST(BitLockerMachineButtonFive, TheFstabSwitchChangesNoBootPathAndDoesNotWarn)
{
    ScenarioMachine m;
    usb_mint_internal_esp(m);
    answer_disks_with_bitlocker(m);
    m.use();
    Ostrel window(m.machine(1000));
    settle();
    DialogAnswers answers;
    answers.press(QMessageBox::No);
    action_button(window, 5)->click();
    settle();
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen()[0].title, QStringLiteral("Fix ESP configuration?"));
    EXPECT_FALSE(answers.seen()[0].text.contains(QStringLiteral("BitLocker")));
    for (const QStringList &call : m.calls())
        EXPECT_TRUE(changes_nothing(call)) << call.join(QLatin1Char(' ')).toStdString();
}

// Buttons 4, 7 and 8 on the internal Mint whose NVRAM holds a captured
// machine's thirty crash dumps: the error dialog says what to do, and nothing
// runs, not even the BitLocker question.
TEST(NvramFullOfCrashDumps, ButtonsFourSevenAndEightRefuseAndRunNothing)
{
    for (const int button : {4, 7, 8}) {
        SCOPED_TRACE(button);
        ScenarioMachine m;
        internal_mint(m);
        write_efivars_with_dumps(m);
        answer_disks_with_bitlocker(m);
        m.use();
        Ostrel window(m.machine(0));
        settle();
        const QString before = log_text(window);
        DialogAnswers answers;
        answers.press(QMessageBox::Ok);
        action_button(window, button)->click();
        settle();

        ASSERT_EQ(answers.seen().size(), 1);
        EXPECT_EQ(answers.seen()[0].kind, QStringLiteral("critical"));
        EXPECT_EQ(answers.seen()[0].text, *judge_nvram_room(survey_efivars(m.machine(0).root)).refusal);
        EXPECT_TRUE(answers.seen()[0].text.startsWith(
            QStringLiteral("The firmware's NVRAM holds 30 crash dumps that Linux saved there (dump-type0-..., 30.1 "
                           "KiB in all), and the firmware does not say how much room is left.")));
        EXPECT_TRUE(
            answers.seen()[0].text.contains(QStringLiteral("\n    sudo rm /sys/firmware/efi/efivars/dump-type0-*\n")));
        EXPECT_EQ(answers.unexpected(), 0);
        for (const QStringList &call : m.calls()) {
            EXPECT_TRUE(changes_nothing(call)) << call.join(QLatin1Char(' ')).toStdString();
            EXPECT_NE(call, QStringList{"lsblk"} + BLOCK_DEVICE_COLUMNS_ARGV.mid(1));
        }
        EXPECT_TRUE(m.calls_of(QStringLiteral("pkexec")).isEmpty());
        EXPECT_TRUE(m.calls_of(QStringLiteral("grub-install")).isEmpty());
        EXPECT_EQ(log_text(window), before);
        // The crash dumps are still there: Ostrel only shows the command.
        EXPECT_EQ(survey_efivars(m.machine(0).root).dumps, 30);
    }
}

// A machine whose efivarfs cannot be read is not taken for one with room:
// the confirmation says that the NVRAM was not checked.
TEST(NvramFullOfCrashDumps, AnUnreadNvramIsSaidInTheConfirmation)
{
    ScenarioMachine m;
    internal_mint(m);
    answer_disks_without_bitlocker(m);
    m.use();
    Ostrel window(m.machine(0));
    settle();
    DialogAnswers answers;
    answers.press(QMessageBox::No);
    action_button(window, 4)->click();
    settle();
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_TRUE(answers.seen()[0].text.endsWith(
        QStringLiteral("\n\nNVRAM: whether the firmware's NVRAM has room for the \"ubuntu\" entry that grub-install "
                       "writes could not be checked (/sys/firmware/efi/efivars does not exist).\n\nProceed?")))
        << answers.seen()[0].text.toStdString();
    EXPECT_TRUE(m.calls_of(QStringLiteral("grub-install")).isEmpty());
}

} // namespace

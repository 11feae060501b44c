// Buttons 4 and 7 install GRUB under the id "ubuntu", as button 8 does: from a
// running system on a disk that can be pulled out button 7 refuses before
// anything runs, and elsewhere both show what they detected and run what they
// showed.

#include <gtest/gtest.h>

#include <tuple>

#include <QPushButton>
#include <QRegularExpression>

#include "actions/deep_clean_plan.h"
#include "actions/internal_repair_plan.h"
#include "exec/shell_quote.h"
#include "support/block_devices.h"
#include "support/confirmed_commands.h"
#include "support/scenario_machine.h"
#include "support/window_driver.h"

namespace {

// A machine layout of tests/fixtures/layouts as "/" with the ESP at /boot/efi,
// as the dialogs should name both.
struct Setup {
    const char *name;
    const char *layout; // nullptr: a disk whose transport lsblk does not tell
    const char *esp;
    const char *esp_disk;
    const char *esp_tran;
    ShownDevice root_shown;
    ShownDevice esp_shown;
    const char *mmc_type; // the card's "type" attribute in sysfs, nullptr: none
};

void PrintTo(const Setup &s, std::ostream *os)
{
    *os << s.name;
}

// The internal ESP mounted on the USB system is what Mint's installer leaves.
const Setup REMOVABLE[] = {
    {"usb_lvm_on_luks_internal_esp",
     "lvm-on-luks-usb",
     "/dev/sda1",
     "/dev/sda",
     "sata",
     {"/dev/mapper/vgmint-root on /dev/sdb3", "usb"},
     {"/dev/sda1", "sata"},
     nullptr},
    {"sd_card",
     "mmc-238",
     "/dev/mmcblk0p1",
     "/dev/mmcblk0",
     "mmc",
     {"/dev/mmcblk0p2", "mmc"},
     {"/dev/mmcblk0p1", "mmc"},
     "SD\n"},
};

const Setup INTERNAL[] = {
    {"lvm_sata",
     "lvm",
     "/dev/sda1",
     "/dev/sda",
     "sata",
     {"/dev/mapper/vgcap-root on /dev/sda2", "sata"},
     {"/dev/sda1", "sata"},
     nullptr},
    {"virtio",
     "virtio-238",
     "/dev/vda1",
     "/dev/vda",
     "virtio",
     {"/dev/vda2", "virtio"},
     {"/dev/vda1", "virtio"},
     nullptr},
    {"unknown_transport", nullptr, "/dev/sdc1", "/dev/sdc", "", {"/dev/sdc2", "?"}, {"/dev/sdc1", "?"}, nullptr},
    // Soldered eMMC is the machine's internal drive, though lsblk calls it "mmc" as it does a card.
    {"soldered_emmc",
     "mmc-238",
     "/dev/mmcblk0p1",
     "/dev/mmcblk0",
     "mmc",
     {"/dev/mmcblk0p2", "mmc"},
     {"/dev/mmcblk0p1", "mmc"},
     "MMC\n"},
};

// Each tool either button may run as root records its calls; pkexec runs its
// command as the real one does after authentication. dpkg owns every script.
void prepare(ScenarioMachine &m, const Setup &s)
{
    m.link_real(QStringLiteral("sh"));
    m.stub_script(QStringLiteral("pkexec"), PKEXEC_RUNS_ITS_PROGRAM);
    for (const char *tool : {"mkdir", "mv", "rm", "grub-install", "update-grub"})
        m.stub(QString::fromUtf8(tool));
    m.stub_script(QStringLiteral("dpkg"), "shift\nfor p in \"$@\"; do printf 'grub-common: %s\\n' \"$p\"; done\n");
    for (const char *script : {"00_header", "10_linux", "README"})
        m.write_file(QStringLiteral("/etc/grub.d/") + QString::fromUtf8(script), "#!/bin/sh\n");
    m.write_file(QStringLiteral("/boot/grub/grub.cfg"), "menuentry 'Linux Mint' {}\n");
    m.make_dir(QStringLiteral("/boot/efi"));
    if (s.mmc_type)
        m.write_file(QStringLiteral("/sys/block/mmcblk0/device/type"), s.mmc_type);
    if (s.layout) {
        answer_layout_with_esp(m, QString::fromLatin1(s.layout), QString::fromLatin1(s.esp),
                               QString::fromLatin1(s.esp_disk), QString::fromLatin1(s.esp_tran));
    } else {
        m.make_dir(QStringLiteral("/sys/firmware/efi"));
        m.answer(QStringLiteral("findmnt"), {"-n", "-o", "TARGET", "/boot/efi"}, "/boot/efi\n");
        answer_mount(m, QStringLiteral("/"), s.root_shown.name);
        answer_mount(m, QStringLiteral("/boot/efi"), QString::fromLatin1(s.esp));
        answer_partition(m, s.root_shown.name, QString::fromLatin1(s.esp_disk), QString::fromLatin1(s.esp_tran));
        answer_partition(m, QString::fromLatin1(s.esp), QString::fromLatin1(s.esp_disk),
                         QString::fromLatin1(s.esp_tran));
    }
    m.use();
}

using Case = std::tuple<int, Setup>;

std::string case_name(const ::testing::TestParamInfo<Case> &param)
{
    return "button" + std::to_string(std::get<0>(param.param)) + "_" + std::get<1>(param.param).name;
}

struct RefusedOnRemovableSystem : ::testing::TestWithParam<Case> {};

TEST_P(RefusedOnRemovableSystem, ErrorDialogNamesTheSystemAndNothingPrivilegedRuns)
{
    const auto &[button, setup] = GetParam();
    ScenarioMachine m;
    prepare(m, setup);
    Ostrel window(m.machine(1000));
    settle();
    const QString before = log_text(window);

    DialogAnswers answers;
    answers.press(QMessageBox::Ok);
    action_button(window, button)->click();
    settle();

    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen()[0].kind, QStringLiteral("critical"));
    EXPECT_EQ(answers.seen()[0].title, app_title());
    EXPECT_EQ(answers.seen()[0].text, deep_clean_refusal(setup.root_shown));
    EXPECT_TRUE(
        answers.seen()[0].text.contains(QLatin1Char('"') + action_button(window, button)->text() + QLatin1Char('"')));
    EXPECT_EQ(answers.unexpected(), 0);
    // Only the disk queries ran: no pkexec, no grub-install, not even the package survey.
    for (const QStringList &call : m.calls())
        EXPECT_TRUE(is_read_only_query(call)) << call.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(log_text(window), before);
}

// Button 4 repairs the internal Mint from such a system instead (internal_rescue_test).
INSTANTIATE_TEST_SUITE_P(ButtonSeven, RefusedOnRemovableSystem,
                         ::testing::Combine(::testing::Values(7), ::testing::ValuesIn(REMOVABLE)), case_name);

struct RunsOnOtherSystem : ::testing::TestWithParam<Case> {};

TEST_P(RunsOnOtherSystem, ConfirmationShowsWhatWasDetectedAndExactlyItsCommandsRunAsRoot)
{
    const auto &[button, setup] = GetParam();
    ScenarioMachine m;
    prepare(m, setup);
    Ostrel window(m.machine(1000));
    settle();

    DialogAnswers answers;
    answers.press(QMessageBox::Yes);
    action_button(window, button)->click();
    ASSERT_TRUE(wait_for_log(window, QStringLiteral("[ OK ]"))) << log_text(window).toStdString();
    ASSERT_TRUE(wait_idle(window));

    ASSERT_EQ(answers.seen().size(), 1);
    const QString text = answers.seen()[0].text;
    EXPECT_EQ(answers.seen()[0].kind, QStringLiteral("question"));
    EXPECT_TRUE(text.contains(QStringLiteral("\n\nDetected:\n    Running system:  ") + setup.root_shown.name +
                              QStringLiteral("  (") + setup.root_shown.transport +
                              QStringLiteral(")\n    ESP:             ") + setup.esp_shown.name +
                              QStringLiteral("  (") + setup.esp_shown.transport + QStringLiteral(")\n\n")))
        << text.toStdString();
    const QStringList shown = dollar_lines(text);
    const QList<QStringList> elevated = m.calls_of(QStringLiteral("pkexec"));
    ASSERT_EQ(elevated.size(), 1);
    EXPECT_EQ(elevated_commands(elevated.first()).commands, shown);
    EXPECT_EQ(run_as_root(m), shown);
    EXPECT_TRUE(shown.contains(QStringLiteral("grub-install --efi-directory=/boot/efi --bootloader-id=ubuntu")));
}

INSTANTIATE_TEST_SUITE_P(ButtonsFourAndSeven, RunsOnOtherSystem,
                         ::testing::Combine(::testing::Values(4, 7), ::testing::ValuesIn(INTERNAL)), case_name);

} // namespace

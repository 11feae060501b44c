#include <gtest/gtest.h>

#include <functional>

#include <QFile>
#include <QPushButton>

#include "exec/chain_protocol.h"
#include "exec/shell_quote.h"
#include "support/block_devices.h"
#include "support/confirmed_commands.h"
#include "support/fixture_file.h"
#include "support/scenario_machine.h"
#include "support/window_driver.h"

// For every changing button, what ran as root is exactly what the
// confirmation listed: the "$" lines of the dialog, in order, are the
// renderings of the calls that the recording stubs saw inside the pkexec call.

namespace {

struct Case {
    const char *name;
    int button;
    std::function<void(ScenarioMachine &)> machine;
    std::function<void(DialogAnswers &)> answers;
};

// The running system on `root_dev`, its ESP on `esp_dev`, both partitions of `disk` ("/dev/sda").
void system_on(ScenarioMachine &m, const QString &disk, const QString &root_dev, const QString &esp_dev,
               const QString &tran)
{
    m.answer(QStringLiteral("findmnt"), {"-n", "-o", "TARGET", "/boot/efi"}, "/boot/efi\n");
    answer_mount(m, QStringLiteral("/boot/efi"), esp_dev);
    answer_mount(m, QStringLiteral("/"), root_dev);
    answer_partition(m, root_dev, disk, tran);
    answer_partition(m, esp_dev, disk, tran);
}

void internal_machine(ScenarioMachine &m)
{
    system_on(m, QStringLiteral("/dev/sda"), QStringLiteral("/dev/sda2"), QStringLiteral("/dev/sda1"), "sata");
}

// A USB system whose ESP has a /dev/disk/by-id name (as udev named a USB card
// reader's partition, as tests/fixtures/debconf/README says), and whose
// GRUB package asks Ubuntu's questions.
void usb_machine(ScenarioMachine &m)
{
    system_on(m, QStringLiteral("/dev/sdb"), QStringLiteral("/dev/sdb2"), QStringLiteral("/dev/sdb1"), "usb");
    m.write_file(QStringLiteral("/dev/sdb1"), {});
    m.make_dir(QStringLiteral("/dev/disk/by-id"));
    QFile::link(QStringLiteral("../../sdb1"),
                m.root_path(QStringLiteral("/dev/disk/by-id/usb-Generic-_SD_MMC_20120501030900000-0:0-part1")));
    m.link_real(QStringLiteral("grep"));
    m.stub(QStringLiteral("debconf-show"), tool_output_fixture(QStringLiteral("debconf/ubuntu2204-debconf-show.txt")));
    m.stub(QStringLiteral("debconf-set-selections"));
}

// A USB system that mounts the internal drive's ESP: button 5 offers the fstab switch.
void usb_machine_with_internal_esp(ScenarioMachine &m)
{
    m.answer(QStringLiteral("findmnt"), {"-n", "-o", "TARGET", "/boot/efi"}, "/boot/efi\n");
    answer_mount(m, QStringLiteral("/boot/efi"), QStringLiteral("/dev/sda1"));
    answer_mount(m, QStringLiteral("/"), QStringLiteral("/dev/sdb2"));
    answer_partition(m, QStringLiteral("/dev/sdb2"), QStringLiteral("/dev/sdb"), QStringLiteral("usb"));
    answer_partition(m, QStringLiteral("/dev/sda1"), QStringLiteral("/dev/sda"), QStringLiteral("sata"));
    answer_disk_listing(m, QStringLiteral("/dev/sdb"),
                        "/dev/sdb\n/dev/sdb1 vfat 5A3C-19EF\n/dev/sdb2 ext4 0b6c2f6e-3c1d-4f4a-9a53-6c1f2e3d4b5a\n");
}

void grub_scripts(ScenarioMachine &m)
{
    internal_machine(m);
    m.write_file(QStringLiteral("/etc/grub.d/10_linux"), "#!/bin/sh\n");
    m.write_file(QStringLiteral("/etc/grub.d/06_bootrepair"), "#!/bin/sh\n");
    m.write_file(QStringLiteral("/boot/grub/grub.cfg"), "menuentry 'Linux Mint' {}\n");
    // Owns 10_linux only.
    m.stub_script(QStringLiteral("dpkg"), "for p in \"$@\"; do case $p in *06_bootrepair) echo \"dpkg-query: no path "
                                          "found matching pattern $p\" >&2; exit 1 ;; esac; done\n");
}

void yes(DialogAnswers &answers)
{
    answers.press(QMessageBox::Yes);
}

// What the recording stubs see of a confirmed command: the command itself,
// or for the shell script that sets the GRUB package's answers the two
// debconf tools it runs on this machine.
QStringList calls_of_command(const QString &command)
{
    if (command.startsWith(QLatin1String("/bin/sh -c ")))
        return {QStringLiteral("debconf-show grub-efi-amd64"), QStringLiteral("debconf-set-selections")};
    return {command};
}

} // namespace

TEST(RootCommands, WhatRanAsRootIsExactlyWhatTheConfirmationListed)
{
    const Case cases[] = {
        {"3 rebuild menu", 3, internal_machine, yes},
        {"4 reinstall internal", 4, internal_machine, yes},
        {"5 fstab switch", 5, usb_machine_with_internal_esp, yes},
        {"5 portable install with the boot-order restore", 5, usb_machine, yes},
        {"6 boot order", 6, internal_machine,
         [](DialogAnswers &answers) { answers.type(QStringLiteral("0001,0000")).press(QMessageBox::Yes); }},
        {"7 deep clean", 7, grub_scripts, yes},
        {"8 post-upgrade repair", 8, internal_machine, yes},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScenarioMachine m;
        m.link_real(QStringLiteral("sh"));
        m.make_dir(QStringLiteral("/sys/firmware/efi"));
        m.make_dir(QStringLiteral("/etc/grub.d"));
        m.stub_script(QStringLiteral("pkexec"), PKEXEC_RUNS_ITS_PROGRAM);
        for (const char *tool : {"grub-install", "update-grub", "cp", "sed", "umount", "mount", "mkdir", "mv"})
            m.stub(QString::fromLatin1(tool));
        m.stub_script(QStringLiteral("efibootmgr"), "[ $# -eq 0 ] && exec /bin/cat " OSTREL_SOURCE_DIR
                                                    "/tests/fixtures/efibootmgr/windows_and_mint.txt\nexit 0\n");
        c.machine(m);
        m.use();
        Ostrel window(m.machine(1000));
        settle();
        DialogAnswers answers;
        c.answers(answers);
        action_button(window, c.button)->click();
        ASSERT_TRUE(wait_for_log(window, QStringLiteral("[ OK ] Changes written")));
        ASSERT_TRUE(wait_idle(window));

        const auto confirmation = std::find_if(answers.seen().begin(), answers.seen().end(),
                                               [](const SeenDialog &d) { return d.kind == QLatin1String("question"); });
        ASSERT_NE(confirmation, answers.seen().end());
        const QList<QStringList> calls = m.calls();
        const auto elevated = std::find_if(calls.begin(), calls.end(), [](const QStringList &call) {
            return call.first() == QLatin1String("pkexec");
        });
        ASSERT_NE(elevated, calls.end());
        EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                                [](const QStringList &call) { return call.first() == QLatin1String("pkexec"); }),
                  1)
            << "one password for the whole action";
        // pkexec ran the installed chain runner, by its path, with the
        // confirmation's commands, stopping at the first failure.
        const QStringList commands = shown_commands(*confirmation);
        EXPECT_EQ(elevated->value(1), m.root_path(CHAIN_PROGRAM_PATH));
        const ElevatedCommands handed = elevated_commands(*elevated);
        EXPECT_EQ(handed.commands, commands);
        EXPECT_TRUE(handed.stops_at_failure);
        QStringList as_root;
        for (auto call = elevated + 1; call != calls.end(); ++call)
            as_root << render_argv(*call);
        // Button 5's switch checks the new mount with the user's own rights afterwards.
        if (c.button == 5 && as_root.size() > 5 && as_root.contains(QStringLiteral("umount /boot/efi")))
            as_root = as_root.mid(0, 5);
        QStringList expected;
        for (const QString &command : commands)
            expected << calls_of_command(command);
        EXPECT_EQ(as_root, expected);
    }
}

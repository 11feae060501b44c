#include <gtest/gtest.h>

#include <QPushButton>

#include "support/scenario_machine.h"
#include "support/window_driver.h"

namespace {

struct Inspections : ::testing::Test {
    ScenarioMachine m;
    void SetUp() override
    {
        m.make_dir(QStringLiteral("/sys/firmware/efi"));
        m.stub(QStringLiteral("lsblk"),
               "NAME   FSTYPE LABEL UUID      SIZE MOUNTPOINT\nsda                         64G\n");
        m.stub(QStringLiteral("efibootmgr"), "BootCurrent: 0001\nBootOrder: 0001,0000\n");
        m.stub(QStringLiteral("ls"), "drwx------ 3 root root 4096 Jan  1 00:00 ubuntu\n");
        m.stub(QStringLiteral("grep"), "menuentry 'Linux Mint' {\nsubmenu 'Advanced' {\n");
        // Nothing mounted at /boot/efi: findmnt fails for it, but not for "/".
        m.stub_script(QStringLiteral("findmnt"),
                      "if [ \"$1\" = /boot/efi ]; then exit 1; fi\n"
                      "echo 'TARGET SOURCE    FSTYPE OPTIONS'; echo '/      /dev/sda2 ext4   rw'\n");
        m.use();
    }
};

TEST_F(Inspections, DiagnoseRunsAllFiveCommandsWhateverTheirStatus)
{
    Ostrel window(m.machine(1000));
    settle();
    const QString before = log_text(window);
    DialogAnswers answers;
    action_button(window, 1)->click();
    EXPECT_FALSE(action_button(window, 2)->isEnabled());
    ASSERT_TRUE(wait_idle(window));

    EXPECT_EQ(m.calls(), (QList<QStringList>{
                             {"lsblk", "-f", "-o", "NAME,FSTYPE,LABEL,UUID,SIZE,MOUNTPOINT"},
                             {"efibootmgr", "-v"},
                             {"findmnt", "/boot/efi"},
                             {"ls", "-l", "/boot/efi/EFI"},
                             {"findmnt", "/"},
                         }));
    const QString added = log_text(window).mid(before.size());
    EXPECT_TRUE(added.startsWith(QStringLiteral("\n### Block devices and filesystems\n"
                                                "$ lsblk -f -o NAME,FSTYPE,LABEL,UUID,SIZE,MOUNTPOINT\n")));
    EXPECT_TRUE(
        added.contains(QStringLiteral("\n### Where is the ESP mounted?\n$ findmnt /boot/efi\n[exit status 1]\n"
                                      "\n### Which install owns EFI/ubuntu on this ESP?\n$ ls -l /boot/efi/EFI\n")));
    EXPECT_TRUE(added.endsWith(QStringLiteral("\n### Currently booted root filesystem\n$ findmnt /\n"
                                              "TARGET SOURCE    FSTYPE OPTIONS\n/      /dev/sda2 ext4   rw\n"
                                              "[exit status 0]\n")));
    EXPECT_FALSE(added.contains(QStringLiteral("[ OK ]")));
    EXPECT_TRUE(answers.seen().isEmpty()) << "read-only actions ask nothing";
}

TEST_F(Inspections, ShowMenuPassesThePatternAsOneArgument)
{
    Ostrel window(m.machine(1000));
    settle();
    const QString before = log_text(window);
    action_button(window, 2)->click();
    ASSERT_TRUE(wait_idle(window));
    EXPECT_EQ(m.calls(), (QList<QStringList>{{"grep", "-E", "^(menuentry|submenu)", "/boot/grub/grub.cfg"}}));
    EXPECT_EQ(log_text(window).mid(before.size()),
              QStringLiteral("\n### Menu entries in current grub.cfg\n"
                             "$ grep -E '^(menuentry|submenu)' /boot/grub/grub.cfg\n"
                             "menuentry 'Linux Mint' {\nsubmenu 'Advanced' {\n[exit status 0]\n"));
}

} // namespace

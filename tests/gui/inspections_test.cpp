#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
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

    // The five commands, then the summary's own read-only queries.
    EXPECT_EQ(m.calls(),
              (QList<QStringList>{
                  {"lsblk", "-f", "-o", "NAME,FSTYPE,LABEL,UUID,SIZE,MOUNTPOINT"},
                  {"efibootmgr", "-v"},
                  {"findmnt", "/boot/efi"},
                  {"ls", "-l", "/boot/efi/EFI"},
                  {"findmnt", "/"},
                  {"lsblk", "-J", "-b", "-o", "PATH,PKNAME,TYPE,TRAN,FSTYPE,UUID,PARTUUID,PARTTYPE,FSAVAIL,MOUNTPOINT"},
                  {"findmnt", "-J", "-o", "TARGET,SOURCE,FSTYPE"},
                  // "/" lies on no disk lsblk named: is it a live session?
                  {"findmnt", "-n", "-o", "FSTYPE", "/"},
                  {"efibootmgr", "-v"},
              }));
    const QString added = log_text(window).mid(before.size());
    EXPECT_TRUE(added.startsWith(QStringLiteral("\n### Block devices and filesystems\n"
                                                "$ lsblk -f -o NAME,FSTYPE,LABEL,UUID,SIZE,MOUNTPOINT\n")));
    EXPECT_TRUE(
        added.contains(QStringLiteral("\n### Where is the ESP mounted?\n$ findmnt /boot/efi\n[exit status 1]\n"
                                      "\n### Which install owns EFI/ubuntu on this ESP?\n$ ls -l /boot/efi/EFI\n")));
    // The fifth section ends where the summary begins.
    EXPECT_TRUE(added.contains(QStringLiteral("\n### Currently booted root filesystem\n$ findmnt /\n"
                                              "TARGET SOURCE    FSTYPE OPTIONS\n/      /dev/sda2 ext4   rw\n"
                                              "[exit status 0]\n\n### Summary\n")));
    EXPECT_EQ(added.count(QStringLiteral("### Summary")), 1);
    EXPECT_FALSE(added.contains(QStringLiteral("[ OK ]")));
    EXPECT_TRUE(answers.seen().isEmpty()) << "read-only actions ask nothing";
}

TEST_F(Inspections, SummaryFollowsTheSectionsInPlainWordsWithItsLooks)
{
    Ostrel window(m.machine(1000));
    settle();
    const QString before = log_text(window);
    action_button(window, 1)->click();
    ASSERT_TRUE(wait_idle(window));
    const QString added = log_text(window).mid(before.size());
    const QString summary = added.mid(added.indexOf(QStringLiteral("\n### Summary\n")));
    // This machine's findmnt answers nothing about /boot/efi, its efibootmgr
    // lists an order but no entry for Mint, it has no /etc/grub.d, and its
    // lsblk lists no device in JSON.
    EXPECT_EQ(summary, QStringLiteral("\n### Summary\nBooted through UEFI.\n"
                                      "No ESP is mounted at /boot/efi, so the boot loaders cannot be checked, and "
                                      "whether a drive has one was not checked (lsblk listed no block device).\n"
                                      "The firmware has no \"ubuntu\" entry for Mint on the internal drive, so it "
                                      "cannot start GRUB from there. → press 4 from the internal Mint (it creates the "
                                      "entry).\n"
                                      "Secure Boot is off (the firmware has no Secure Boot setting).\n"
                                      "The owners of the scripts in /etc/grub.d were not checked ([Errno 2] No such "
                                      "file or directory: '/etc/grub.d'), so no script is called foreign.\n"
                                      "Whether a partition is encrypted with BitLocker was not checked (lsblk listed "
                                      "no block device).\n"));
    const auto header = fragment_with(window, QStringLiteral("### Summary"));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->colour, QStringLiteral("#00539b"));
    const auto warning = fragment_with(window, QStringLiteral("No ESP is mounted"));
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->colour, QStringLiteral("#a40000"));
}

TEST_F(Inspections, SummaryIsComputedOffTheUiThread)
{
    // The summary's lsblk waits until the test releases it; meanwhile the UI
    // thread must go on running its event loop.
    const QString started = m.root_path(QStringLiteral("/started"));
    const QString release = m.root_path(QStringLiteral("/release"));
    m.stub_script(QStringLiteral("lsblk"), ("if [ \"$1\" = -J ]; then : > '" + started +
                                            "'; i=0\n"
                                            "  while [ ! -e '" +
                                            release +
                                            "' ] && [ $i -lt 100 ]; do i=$((i+1)); sleep 0.05; done\n"
                                            "  echo '{\"blockdevices\": []}'; fi\n")
                                               .toUtf8());
    m.link_real(QStringLiteral("sleep"));
    Ostrel window(m.machine(1000));
    settle();
    QElapsedTimer click_time;
    click_time.start();
    action_button(window, 1)->click();
    EXPECT_LT(click_time.elapsed(), 1000) << "the click returns at once";
    ASSERT_TRUE(wait_until([&] { return QFile::exists(started); }));
    // The query is running and the window answers: no summary yet, buttons off.
    settle();
    EXPECT_FALSE(log_text(window).contains(QStringLiteral("### Summary")));
    EXPECT_FALSE(action_button(window, 1)->isEnabled());
    QFile(release).open(QIODevice::WriteOnly);
    ASSERT_TRUE(wait_idle(window));
    EXPECT_TRUE(log_text(window).contains(QStringLiteral("\n### Summary\nBooted through UEFI.\n")));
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

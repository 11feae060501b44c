#include <gtest/gtest.h>

#include "actions/windows_menu_fix_plan.h"
#include "exec/privileged_plan.h"
#include "support/qt_printers.h"

namespace {

const QString WRITE_SCRIPT =
    QStringLiteral("umask 022; printf \"%s\\n\" \"$@\" > /etc/default/grub.d/zz-ostrel-windows-menu.cfg");
const QStringList FILE_HEAD{
    "# Written by Ostrel: update-grub runs os-prober (which adds Windows) and shows the menu.",
    "# To go back, delete this file, then rebuild the menu (button 3 in Ostrel, or sudo update-grub).",
    "GRUB_DISABLE_OS_PROBER=false", "GRUB_TIMEOUT_STYLE=menu"};

TEST(WindowsMenuFixPlan, WritesItsOwnFileThenRebuildsTheMenu)
{
    const struct {
        WindowsMenuFix fix;
        QList<QStringList> argv;
    } cases[] = {
        {{false, false}, {QStringList{"sh", "-c", WRITE_SCRIPT, "sh"} + FILE_HEAD, {"update-grub"}}},
        {{true, false},
         {QStringList{"sh", "-c", WRITE_SCRIPT, "sh"} + FILE_HEAD + QStringList{"GRUB_TIMEOUT=10"}, {"update-grub"}}},
        {{false, true},
         {{"mkdir", "-p", "/etc/default/grub.d"},
          QStringList{"sh", "-c", WRITE_SCRIPT, "sh"} + FILE_HEAD,
          {"update-grub"}}},
    };
    for (const auto &c : cases) {
        const CommandSequence steps = windows_menu_fix_sequence(c.fix);
        EXPECT_EQ(argv_list(steps), c.argv);
        // Nothing runs after a step that failed: no menu from a half-written file.
        for (qsizetype i = 1; i < steps.size(); ++i)
            EXPECT_TRUE(steps.at(i).only_after_success) << steps.at(i).description.toStdString();
        EXPECT_EQ(steps.last().description, QStringLiteral("Regenerate the boot menu"));
    }
}

// The confirmation shows the commands exactly as pkexec's shell runs them.
TEST(WindowsMenuFixPlan, ConfirmationShowsTheCommandsAndHowToGoBack)
{
    const WindowsMenuFix fix{true, false};
    const CommandSequence steps = windows_menu_fix_sequence(fix);
    EXPECT_EQ(confirmation_text(argv_list(steps), windows_menu_fix_explanation(fix)),
              QStringLiteral(
                  "This will run:\n\n"
                  "  $ sh -c 'umask 022; printf \"%s\\n\" \"$@\" > /etc/default/grub.d/zz-ostrel-windows-menu.cfg' sh "
                  "'# Written by Ostrel: update-grub runs os-prober (which adds Windows) and shows the menu.' "
                  "'# To go back, delete this file, then rebuild the menu (button 3 in Ostrel, or sudo update-grub).' "
                  "GRUB_DISABLE_OS_PROBER=false GRUB_TIMEOUT_STYLE=menu GRUB_TIMEOUT=10\n"
                  "  $ update-grub\n\n"
                  "Windows is on this machine, but the GRUB menu does not offer it. This writes "
                  "/etc/default/grub.d/zz-ostrel-windows-menu.cfg, a settings file of Ostrel's own that lets "
                  "update-grub run os-prober (which adds Windows to the menu) and shows the menu at boot for 10 "
                  "seconds, then rebuilds the menu. /etc/default/grub and the other settings files are not "
                  "changed.\n\nTo go back: delete /etc/default/grub.d/zz-ostrel-windows-menu.cfg (sudo rm "
                  "/etc/default/grub.d/zz-ostrel-windows-menu.cfg), then press 3.\n\nProceed?"));
    EXPECT_FALSE(windows_menu_fix_explanation({false, false}).contains(QLatin1String("10 seconds")));
}

TEST(WindowsMenuFixPlan, OnlyItsOwnUnchangedFileCountsAsOwn)
{
    EXPECT_TRUE(is_own_windows_menu_file(windows_menu_file_text({false, false})));
    EXPECT_TRUE(is_own_windows_menu_file(windows_menu_file_text({true, true})));
    EXPECT_FALSE(is_own_windows_menu_file(windows_menu_file_text({true, false}) + "GRUB_CMDLINE_LINUX=nomodeset\n"));
    EXPECT_FALSE(is_own_windows_menu_file(QStringLiteral("GRUB_DISABLE_OS_PROBER=false\n")));
    EXPECT_FALSE(is_own_windows_menu_file(QString()));
}

} // namespace

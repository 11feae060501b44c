#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "actions/windows_menu_fix_plan.h"
#include "exec/privileged_plan.h"
#include "exec/process.h"
#include "probe/boot_tools.h"
#include "support/fixture_file.h"
#include "support/qt_printers.h"

namespace {

const QString HEAD =
    QStringLiteral("# Written by Ostrel: update-grub runs os-prober (which adds Windows) and shows the menu.\n"
                   "# To go back, delete this file, then rebuild the menu (button 3 in Ostrel, or sudo update-grub).\n"
                   "GRUB_DISABLE_OS_PROBER=false\nGRUB_TIMEOUT_STYLE=menu\n");

GrubDefaultsFile settings_fixture(const QString &path, const QString &fixture)
{
    return {path, config_fixture(QStringLiteral("grub-defaults/") + fixture)};
}

// The fix's commands but update-grub, run by the real shells as pkexec's
// /bin/sh runs them, into a folder standing for /etc/default/grub.d (its
// name has a blank and a quote in it, for the quoting). The file is then
// read as update-grub would read it after the machine's own settings files.
TEST(WindowsMenuFile, IsWrittenExactlyAndTurnsOsProberOnAndTheMenuVisible)
{
    const struct {
        WindowsMenuFix fix;
        QString text;
        QList<GrubDefaultsFile> settings_before;
    } cases[] = {
        // Mint 22: os-prober on, the menu hidden for 0 seconds.
        {{true, true},
         HEAD + QStringLiteral("GRUB_TIMEOUT=10\n"),
         {settings_fixture(GRUB_DEFAULTS_FILE, QStringLiteral("ubuntu2404-grub")),
          settings_fixture(GRUB_DEFAULTS_DIR + QStringLiteral("/50_linuxmint.cfg"),
                           QStringLiteral("50_linuxmint.cfg"))}},
        // Debian 12: os-prober off, a 5-second menu.
        {{false, false}, HEAD, {settings_fixture(GRUB_DEFAULTS_FILE, QStringLiteral("debian12-grub"))}},
    };
    const mode_t saved_umask = ::umask(077);
    for (const auto &c : cases) {
        QTemporaryDir root;
        const QString dir = root.path() + QStringLiteral("/etc's default/grub.d");
        if (!c.fix.create_dir) {
            ASSERT_TRUE(QDir().mkpath(dir));
        }
        CommandSequence steps = windows_menu_fix_sequence(c.fix, dir);
        ASSERT_EQ(steps.last().argv, boot_tools::update_grub());
        steps.removeLast();
        const QStringList as_root = pkexec_step(steps).argv.mid(1); // what follows /usr/bin/pkexec
        const ProcessResult ran = run_process(as_root);
        ASSERT_EQ(ran.outcome, ProcessResult::Outcome::Exited);
        EXPECT_EQ(ran.code, 0) << ran.err.toStdString();

        QFile file(dir + QLatin1Char('/') + WINDOWS_MENU_FILE_NAME);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(text, windows_menu_file_text(c.fix));
        EXPECT_TRUE(is_own_windows_menu_file(text));
        // Readable by everyone, as Diagnose reads it without root.
        EXPECT_TRUE(file.permissions().testFlag(QFileDevice::ReadOther));
        EXPECT_FALSE(file.permissions().testFlag(QFileDevice::WriteOther));

        QList<GrubDefaultsFile> settings = c.settings_before;
        settings.append({GRUB_DEFAULTS_DIR + QLatin1Char('/') + WINDOWS_MENU_FILE_NAME, text});
        const GrubDefaults after = evaluate_grub_defaults(settings);
        EXPECT_EQ(os_prober_enabled(after), true);
        EXPECT_EQ(menu_hidden(after), false);
    }
    ::umask(saved_umask);
}

} // namespace

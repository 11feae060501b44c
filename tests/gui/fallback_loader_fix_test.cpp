#include <gtest/gtest.h>

#include <QFile>

#include "actions/fallback_loader_fix_plan.h"
#include "support/captured_state.h"
#include "support/confirmed_commands.h"
#include "support/scenario_machine.h"
#include "support/window_driver.h"

namespace {

QByteArray read(const ScenarioMachine &m, const QString &path)
{
    QFile file(m.root_path(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The captured internal Mint, its ESP at /boot/efi (GRUB alone in EFI/ubuntu),
// with Windows' copy of its boot manager as the fallback loader.
void internal_mint(ScenarioMachine &m)
{
    build_captured_state(m, QStringLiteral("healthy-internal"), true);
    m.answer(QStringLiteral("findmnt"), {"-J", "-o", "TARGET,SOURCE,FSTYPE"},
             captured_file(QStringLiteral("healthy-internal"), QStringLiteral("findmnt.json")));
    m.answer(QStringLiteral("findmnt"), {"-n", "-o", "TARGET", "/boot/efi"}, "/boot/efi\n");
    m.write_file(QStringLiteral("/boot/efi/EFI/BOOT/BOOTX64.EFI"), "MZ Windows Boot Manager");
    for (const char *tool : {"sh", "cp", "mv", "du", "cut", "sync", "mkdir", "stat"})
        m.link_real(QString::fromLatin1(tool));
    m.stub_script(QStringLiteral("pkexec"), PKEXEC_RUNS_ITS_PROGRAM);
}

TEST(FallbackLoaderFix, AskedForItCopiesMintsLoaderInAndKeepsWhatWasThere)
{
    for (const uid_t uid : {uid_t(0), uid_t(1000)}) {
        SCOPED_TRACE(uid);
        ScenarioMachine m;
        internal_mint(m);
        m.use();
        Ostrel window(m.machine(uid));
        settle();
        DialogAnswers answers;
        answers.press(QMessageBox::Yes);
        window.action_fallback_loader_fix();
        ASSERT_TRUE(wait_for_log(window, QStringLiteral("[ OK ]"))) << log_text(window).toStdString();
        ASSERT_TRUE(wait_idle(window));
        ASSERT_EQ(answers.seen().size(), 1);
        const SeenDialog &confirmation = answers.seen()[0];
        EXPECT_EQ(confirmation.title, fallback_fix_title());
        EXPECT_TRUE(confirmation.text.startsWith(
            QStringLiteral("This will run:\n\n  • Install Mint's loader as the ESP's fallback loader") +
            script_in_details_suffix() + QStringLiteral("\n\nYou asked for Mint's loader as the fallback loader.")))
            << confirmation.text.toStdString();
        if (uid != 0) {
            EXPECT_EQ(elevated_commands(m.calls_of(QStringLiteral("pkexec")).value(0)).commands,
                      shown_commands(confirmation));
        }
        EXPECT_EQ(read(m, QStringLiteral("/boot/efi/EFI/BOOT/BOOTX64.EFI")), QByteArray("MZ"));
        EXPECT_EQ(read(m, QStringLiteral("/boot/efi/EFI/BOOT-kept-by-ostrel-1/BOOTX64.EFI")),
                  QByteArray("MZ Windows Boot Manager"));
    }
}

TEST(FallbackLoaderFix, FromTheUsbSystemItIsRefusedAndNothingRuns)
{
    ScenarioMachine m;
    build_captured_state(m, QStringLiteral("usb-mounts-internal-esp"), true);
    m.stub_script(QStringLiteral("pkexec"), PKEXEC_RUNS_ITS_PROGRAM);
    m.use();
    Ostrel window(m.machine(1000));
    settle();
    DialogAnswers answers;
    answers.press(QMessageBox::Ok);
    window.action_fallback_loader_fix();
    settle();
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen()[0].kind, QStringLiteral("critical"));
    EXPECT_EQ(answers.seen()[0].text, QStringLiteral("This is not the internal Mint: run this from the internal Mint, "
                                                     "whose loader in EFI/ubuntu it copies."));
    EXPECT_TRUE(m.calls_of(QStringLiteral("pkexec")).isEmpty());
}

} // namespace

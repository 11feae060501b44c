// With Secure Boot on, buttons 4, 5, 7 and 8 refuse before anything runs when
// their grub-install would put in place loaders the firmware does not start;
// with its state unknown they go on and say so in the confirmation.

#include <gtest/gtest.h>

#include <tuple>

#include <QPushButton>
#include <QRegularExpression>

#include "exec/shell_quote.h"
#include "guards/secure_boot_guard.h"
#include "support/block_devices.h"
#include "support/confirmed_commands.h"
#include "support/scenario_machine.h"
#include "support/secure_boot_fixtures.h"
#include "support/window_driver.h"

namespace {

const char *const WINDOWS = "sbat-level-windows-2024.txt";

// Button 5 installs from the USB system onto its own ESP; the others run on
// the internal Mint. Every tool that could change the machine records its calls.
void prepare(ScenarioMachine &m, int button)
{
    m.link_real(QStringLiteral("sh"));
    m.stub_script(QStringLiteral("pkexec"), PKEXEC_RUNS_ITS_PROGRAM);
    for (const char *tool : {"mkdir", "mv", "rm", "grub-install", "update-grub", "efibootmgr"})
        m.stub(QString::fromUtf8(tool));
    m.stub_script(QStringLiteral("dpkg"), "shift\nfor p in \"$@\"; do printf 'grub-common: %s\\n' \"$p\"; done\n");
    for (const char *script : {"00_header", "10_linux"})
        m.write_file(QStringLiteral("/etc/grub.d/") + QString::fromUtf8(script), "#!/bin/sh\n");
    m.write_file(QStringLiteral("/boot/grub/grub.cfg"), "menuentry 'Linux Mint' {}\n");
    m.make_dir(QStringLiteral("/boot/efi"));
    if (button == 5)
        answer_layout_with_esp(m, QStringLiteral("lvm-on-luks-usb"), QStringLiteral("/dev/sdb1"),
                               QStringLiteral("/dev/sdb"), QStringLiteral("usb"));
    else
        answer_layout_with_esp(m, QStringLiteral("lvm"), QStringLiteral("/dev/sda1"), QStringLiteral("/dev/sda"),
                               QStringLiteral("sata"));
}

// The signed loaders as the machine holds them: nullptr for a package that is not installed.
struct Loaders {
    const char *name;
    const char *shim;
    const char *grub;
};

void PrintTo(const Loaders &l, std::ostream *os)
{
    *os << l.name;
}

using RefusalCase = std::tuple<int, Loaders>;

struct RefusedUnderSecureBoot : ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedUnderSecureBoot, ErrorDialogAndNothingRuns)
{
    const auto &[button, loaders] = GetParam();
    ScenarioMachine m;
    prepare(m, button);
    install_secure_boot_state(m, WINDOWS, loaders.shim, loaders.grub);
    m.use();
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
    const std::optional<QString> refusal = check_install_under_secure_boot(m.machine(1000).root, button).refusal;
    ASSERT_TRUE(refusal);
    EXPECT_EQ(answers.seen()[0].text, *refusal);
    EXPECT_TRUE(answers.seen()[0].text.startsWith(QStringLiteral("Secure Boot is on, ")));
    EXPECT_TRUE(answers.seen()[0].text.endsWith(QStringLiteral("then press ") + QString::number(button) +
                                                QStringLiteral(" again.\n\nNothing was changed.")));
    EXPECT_EQ(answers.unexpected(), 0);
    // Only the disk queries ran: no pkexec, no grub-install, no efibootmgr, no dpkg.
    for (const QStringList &call : m.calls())
        EXPECT_TRUE(is_read_only_query(call)) << call.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(log_text(window), before);
}

std::string refusal_name(const ::testing::TestParamInfo<RefusalCase> &param)
{
    return "button" + std::to_string(std::get<0>(param.param)) + "_" + std::get<1>(param.param).name;
}

INSTANTIATE_TEST_SUITE_P(
    ButtonsThatInstallGrub, RefusedUnderSecureBoot,
    ::testing::Combine(::testing::Values(4, 5, 7, 8),
                       ::testing::Values(Loaders{"packages_missing", nullptr, nullptr},
                                         Loaders{"shim_revoked", "shimx64-older.efi.qz", "grubx64.efi.signed.qz"},
                                         Loaders{"grub_revoked", "shimx64.efi.signed.qz", "grubx64-oldest.efi.qz"})),
    refusal_name);

struct GoesOnUnderSecureBoot : ::testing::TestWithParam<int> {};

// Unknown is not absent: the state that could not be read is told in the
// confirmation, and what it showed is what runs as root.
TEST_P(GoesOnUnderSecureBoot, UnknownStateIsToldInTheConfirmation)
{
    const int button = GetParam();
    ScenarioMachine m;
    prepare(m, button);
    install_secure_boot_state(m, WINDOWS, nullptr, nullptr);
    m.write_file(SECURE_BOOT_ON_VARIABLE_PATH, QByteArray("\x06\x00\x00\x00", 4));
    m.use();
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
    // Its own paragraph, after the action's explanation (other notes may follow it).
    EXPECT_TRUE(text.contains(
        QStringLiteral("\n\nWhether Secure Boot is on could not be read (the SecureBoot variable holds no value). If "
                       "it is on, this install puts in place a GRUB that the firmware does not start: the signed "
                       "boot loaders are not installed (shim-signed (/usr/lib/shim/shimx64.efi.signed is missing) and "
                       "grub-efi-amd64-signed (/usr/lib/grub/x86_64-efi-signed/grubx64.efi.signed is missing)).\n\n")))
        << text.toStdString();
    QStringList shown = dollar_lines(text);
    // Button 5's step that sets the GRUB package's answers is a shell script of
    // several lines, run by the shell itself: the portable install's tests pin it.
    shown.removeIf([](const QString &line) { return line.startsWith(QLatin1String("/bin/sh -c 'before=")); });
    EXPECT_EQ(run_as_root(m), shown);
    EXPECT_EQ(m.calls_of(QStringLiteral("grub-install")).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(ButtonsThatInstallGrub, GoesOnUnderSecureBoot, ::testing::Values(4, 5, 7, 8));

// Secure Boot on, Debian's current signed loaders, a level they pass: the
// confirmation is the usual one and the install runs.
TEST(SecureBootPasses, CurrentSignedLoadersRunWithTheUsualConfirmation)
{
    ScenarioMachine m;
    prepare(m, 4);
    install_secure_boot_state(m, WINDOWS, "shimx64.efi.signed.qz", "grubx64.efi.signed.qz");
    m.use();
    Ostrel window(m.machine(1000));
    settle();

    DialogAnswers answers;
    answers.press(QMessageBox::Yes);
    action_button(window, 4)->click();
    ASSERT_TRUE(wait_for_log(window, QStringLiteral("[ OK ]"))) << log_text(window).toStdString();
    ASSERT_TRUE(wait_idle(window));
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_FALSE(answers.seen()[0].text.contains(QStringLiteral("Secure Boot")))
        << answers.seen()[0].text.toStdString();
    EXPECT_EQ(m.calls_of(QStringLiteral("grub-install")),
              (QList<QStringList>{{"grub-install", "--efi-directory=/boot/efi", "--bootloader-id=ubuntu"}}));
}

} // namespace

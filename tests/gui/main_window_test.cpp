#include <gtest/gtest.h>

#include <QFile>

#include <stdexcept>
#include <thread>
#include <vector>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

#include "support/scenario_machine.h"
#include "support/window_driver.h"

namespace {

const QString FYI = QStringLiteral(
    "FYI: system upgrades on internal or external drives can reinstall GRUB and may require repair with this "
    "tool. If your menu looks wrong after an upgrade, use button 8.\n\n");

QString look(const std::optional<LogFragment> &fragment)
{
    if (!fragment)
        return QStringLiteral("missing");
    return QStringLiteral("%1 %2 %3")
        .arg(fragment->colour)
        .arg(fragment->point_size)
        .arg(fragment->bold ? "bold" : "plain");
}

} // namespace

TEST(MainWindow, HasTheTitleSizesButtonsAndPanels)
{
    ScenarioMachine m;
    m.use();
    Ostrel window(m.machine(0));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Ostrel vers " OSTREL_VERSION));
    EXPECT_EQ(window.size(), QSize(980, 640));
    EXPECT_EQ(window.minimumSize(), QSize(760, 480));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Ostrel"));
    EXPECT_EQ(qgetenv("RESOURCE_NAME"), QByteArray("ostrel"));

    const QStringList texts{"1. Diagnose (safe, read-only)",
                            "2. Show boot menu entries (grub.cfg)",
                            "3. Rebuild boot menu (update-grub)",
                            "4. Reinstall GRUB -> internal ESP",
                            "5. Make external drive self-booting",
                            "6. Change UEFI boot order",
                            "7. Deep clean GRUB (undo Boot-Repair mess)",
                            "8. Post-upgrade GRUB repair"};
    ASSERT_EQ(window.buttons().size(), 8);
    for (int i = 0; i < 8; ++i) {
        QPushButton *button = window.buttons()[i];
        EXPECT_EQ(button, action_button(window, i + 1));
        EXPECT_EQ(button->text(), texts[i]);
        const bool danger = i >= 3;
        const QColor enabled = button->palette().color(QPalette::Active, QPalette::ButtonText);
        const QColor disabled = button->palette().color(QPalette::Disabled, QPalette::ButtonText);
        EXPECT_EQ(enabled == QColor(QStringLiteral("#8b0000")), danger) << i + 1;
        EXPECT_NE(disabled, QColor(QStringLiteral("#8b0000"))) << "disabled button " << i + 1 << " must look disabled";
    }
    // Top to bottom in the panel.
    window.show();
    settle();
    for (int i = 1; i < 8; ++i)
        EXPECT_LT(window.buttons()[i - 1]->y(), window.buttons()[i]->y());

    auto *heading = window.findChild<QLabel *>(QStringLiteral("heading"));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text(), QStringLiteral("Actions"));
    EXPECT_TRUE(heading->font().bold());
    EXPECT_EQ(heading->font().pointSize(), 11);
    auto *note = window.findChild<QLabel *>(QStringLiteral("note"));
    EXPECT_EQ(note->text(),
              QStringLiteral(
                  "Red actions modify the system.\nEach one shows its command and\nasks for confirmation first."));
    auto *clear = window.findChild<QPushButton *>(QStringLiteral("clear_log"));
    EXPECT_EQ(clear->text(), QStringLiteral("Clear log"));
    EXPECT_FALSE(window.buttons().contains(clear));

    auto *logbox = window.findChild<QTextEdit *>(QStringLiteral("logbox"));
    EXPECT_TRUE(logbox->isReadOnly());
    EXPECT_EQ(logbox->lineWrapMode(), QTextEdit::WidgetWidth);
    EXPECT_EQ(logbox->font().family(), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(logbox->font().pointSize(), 9);
    EXPECT_EQ(logbox->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(QApplication::font().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(QApplication::font().pointSize(), 10);
}

TEST(MainWindow, StartupChecksOnABiosMachineWithoutToolsAsNormalUser)
{
    ScenarioMachine m;
    m.use();
    Ostrel window(m.machine(1000));
    EXPECT_EQ(log_text(window), QString()) << "start-up lines are posted, not written at once";
    settle();
    EXPECT_EQ(log_text(window), QStringLiteral("Running as normal user: actions that modify the system will\n"
                                               "ask for your password (pkexec) when you run them.\n\n"
                                               "WARNING: /sys/firmware/efi not found \u2014 this system appears to be\n"
                                               "booted in legacy BIOS mode, but this tool assumes UEFI.\n\n"
                                               "WARNING: 'grub-install' not found in PATH.\n"
                                               "WARNING: 'update-grub' not found in PATH.\n"
                                               "WARNING: 'efibootmgr' not found in PATH.\n"
                                               "WARNING: 'lsblk' not found in PATH.\n"
                                               "Ready. Start with action 1 (Diagnose).\n") +
                                    FYI);
    for (QPushButton *button : window.buttons())
        EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(look(fragment_with(window, QStringLiteral("Running as normal user"))), QStringLiteral("#777777 9 plain"));
    EXPECT_EQ(look(fragment_with(window, QStringLiteral("'lsblk' not found"))), QStringLiteral("#a05a00 9 bold"));
    EXPECT_EQ(look(fragment_with(window, QStringLiteral("Ready."))), QStringLiteral("#1a1a1a 12 bold"));
    EXPECT_EQ(look(fragment_with(window, QStringLiteral("FYI:"))), QStringLiteral("#2a2a2a 10 plain"));
}

TEST(MainWindow, StartupChecksAsRootOnAUefiMachineWithEveryTool)
{
    ScenarioMachine m;
    for (const char *tool : {"grub-install", "update-grub", "efibootmgr", "lsblk"})
        m.stub(QLatin1String(tool));
    m.make_dir(QStringLiteral("/sys/firmware/efi"));
    m.use();
    Ostrel window(m.machine(0));
    settle();
    EXPECT_EQ(log_text(window), QStringLiteral("Ready. Start with action 1 (Diagnose).\n") + FYI);
    EXPECT_TRUE(m.calls().isEmpty()) << "the checks only look for the tools";
}

TEST(MainWindow, StartupChecksReportOnlyTheMissingTools)
{
    ScenarioMachine m;
    m.stub(QStringLiteral("grub-install"));
    m.stub(QStringLiteral("lsblk"));
    m.make_dir(QStringLiteral("/sys/firmware/efi"));
    m.use();
    Ostrel window(m.machine(0));
    settle();
    EXPECT_EQ(log_text(window), QStringLiteral("WARNING: 'update-grub' not found in PATH.\n"
                                               "WARNING: 'efibootmgr' not found in PATH.\n"
                                               "Ready. Start with action 1 (Diagnose).\n") +
                                    FYI);
}

TEST(MainWindow, LogContinuesLinesKeepsTagsAndShowsTheEnd)
{
    ScenarioMachine m;
    m.use();
    Ostrel window(m.machine(0));
    window.show();
    settle();
    window.clear_log();
    EXPECT_EQ(log_text(window), QString());

    window.log(QStringLiteral("no break"));
    window.log(QStringLiteral(" -- continued\n"), QStringLiteral("err"));
    const struct {
        const char *tag;
        const char *look;
    } tags[] = {{"cmd", "#00539b 9 bold"},   {"out", " 9 plain"},         {"err", "#a40000 9 plain"},
                {"meta", "#777777 9 plain"}, {"warn", "#a05a00 9 bold"},  {"status", "#1a1a1a 12 bold"},
                {"fyi", "#2a2a2a 10 plain"}, {"done", "#0044cc 12 bold"}, {"ok", " 9 plain"}};
    for (const auto &tag : tags)
        window.log(QStringLiteral("[%1]\n").arg(QLatin1String(tag.tag)), QLatin1String(tag.tag));
    settle();
    EXPECT_TRUE(log_text(window).startsWith(QStringLiteral("no break -- continued\n[cmd]\n")));
    for (const auto &tag : tags)
        EXPECT_EQ(look(fragment_with(window, QStringLiteral("[%1]").arg(QLatin1String(tag.tag)))),
                  QLatin1String(tag.look))
            << tag.tag;

    auto *logbox = window.findChild<QTextEdit *>(QStringLiteral("logbox"));
    for (int i = 0; i < 300; ++i)
        window.log(QStringLiteral("line %1\n").arg(i));
    settle();
    QScrollBar *bar = logbox->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
    bar->setValue(0);
    window.log(QStringLiteral("after the user scrolled up\n"));
    settle();
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST(MainWindow, LogKeepsEachThreadsOrder)
{
    ScenarioMachine m;
    m.use();
    Ostrel window(m.machine(0));
    settle();
    window.clear_log();

    constexpr int per_thread = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&window, t] {
            for (int i = 0; i < per_thread; ++i)
                window.log(QStringLiteral("t%1 %2\n").arg(t).arg(i));
        });
    }
    window.log(QStringLiteral("ui first\n"));
    for (std::thread &thread : threads)
        thread.join();
    window.log(QStringLiteral("ui last\n"));
    settle();

    const QStringList lines = log_text(window).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4 * per_thread + 2);
    EXPECT_EQ(lines.back(), QStringLiteral("ui last"));
    int next[4] = {0, 0, 0, 0};
    for (const QString &line : lines) {
        if (!line.startsWith(QLatin1Char('t')))
            continue;
        const int t = line.mid(1, 1).toInt();
        EXPECT_EQ(line, QStringLiteral("t%1 %2").arg(t).arg(next[t]));
        ++next[t];
    }
}

TEST(MainWindow, APostedCallThatFailsEndsAloneAndTheWindowCarriesOn)
{
    ScenarioMachine m;
    m.use();
    Ostrel window(m.machine(0));
    settle();
    window.clear_log();
    window.post_queue()->post([] { throw std::runtime_error("cannot start efibootmgr"); });
    window.log(QStringLiteral("after\n"));
    settle();
    EXPECT_EQ(log_text(window), QStringLiteral("after\n"));
}

TEST(MainWindow, StartupChecksLookForTheGrubToolsWherePkexecWillFindThem)
{
    // Debian and Mint keep them in /usr/sbin, which a normal user's PATH lacks;
    // pkexec runs them with a PATH of its own that has it.
    for (const uid_t euid : {uid_t(1000), uid_t(0)}) {
        SCOPED_TRACE(euid);
        ScenarioMachine m;
        m.stub(QStringLiteral("efibootmgr"));
        m.stub(QStringLiteral("lsblk"));
        m.make_dir(QStringLiteral("/sys/firmware/efi"));
        for (const char *tool : {"/usr/sbin/grub-install", "/sbin/update-grub"}) {
            m.write_file(QLatin1String(tool), "#!/bin/sh\n");
            QFile::setPermissions(m.root_path(QLatin1String(tool)), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }
        m.use();
        Ostrel window(m.machine(euid));
        settle();
        const bool warned = log_text(window).contains(QStringLiteral("WARNING: 'grub-install' not found in PATH.\n"
                                                                     "WARNING: 'update-grub' not found in PATH.\n"));
        // As root, commands run straight from our own PATH, which holds neither.
        EXPECT_EQ(warned, euid == 0) << log_text(window).toStdString();
    }
}

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest/QTest>

#include "support/scenario_machine.h"
#include "support/window_driver.h"

namespace {

// HOME names a folder of the test's own while it lives: the dialog proposes
// the file there.
struct TemporaryHome {
    QTemporaryDir dir;
    bool had_home = qEnvironmentVariableIsSet("HOME");
    QByteArray old_home = qgetenv("HOME");

    TemporaryHome() { qputenv("HOME", QFile::encodeName(dir.path())); }
    ~TemporaryHome()
    {
        if (had_home)
            qputenv("HOME", old_home);
        else
            qunsetenv("HOME");
    }
};

QByteArray file_bytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll();
}

// What a folder holds, hidden files too; Qt's file dialog keeps its own
// settings in HOME's .config, which is not ours to count.
QStringList entries(const QString &dir)
{
    QStringList names = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    names.removeAll(QStringLiteral(".config"));
    return names;
}

struct LogSaveTest : ::testing::Test {
    ScenarioMachine m;
    TemporaryHome home;
    std::unique_ptr<Ostrel> window;

    void SetUp() override
    {
        ASSERT_TRUE(home.dir.isValid());
        m.use();
        window = std::make_unique<Ostrel>(m.machine(1000));
        window->show();
        settle();
        window->log(QStringLiteral("\n### caf\u00e9 \u2014 \u00fcber\n$ ls\n"), QStringLiteral("cmd"));
        window->log(QStringLiteral("a line without a final break"));
        settle();
    }

    QAction *save_action() const { return window->findChild<QAction *>(QStringLiteral("save_log")); }
};

} // namespace

TEST_F(LogSaveTest, CtrlSProposesADatedFileAtHomeAndSavesTheViewsText)
{
    ASSERT_NE(save_action(), nullptr);
    EXPECT_EQ(save_action()->text(), QStringLiteral("Save log\u2026"));
    EXPECT_EQ(save_action()->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));

    const QString path = home.dir.filePath(QStringLiteral("chosen.txt"));
    DialogAnswers answers;
    answers.choose_file(path);
    window->activateWindow();
    ASSERT_TRUE(wait_until([&] { return window->isActiveWindow(); }));
    // The dialog runs its own loop inside the key press and is answered there.
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(wait_until([&] { return answers.all_used(); }));
    settle();

    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen()[0].kind, QStringLiteral("file"));
    EXPECT_EQ(answers.seen()[0].title, QStringLiteral("Save log"));
    const QRegularExpression proposed(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(home.dir.path() + QLatin1Char('/')) +
                                            QStringLiteral("ostrel-log-\\d{4}-\\d\\d-\\d\\d-\\d{6}\\.txt")));
    EXPECT_TRUE(proposed.match(answers.seen()[0].text).hasMatch()) << answers.seen()[0].text.toStdString();
    EXPECT_EQ(answers.unexpected(), 0);

    EXPECT_EQ(file_bytes(path), log_text(*window).toUtf8());
    EXPECT_TRUE(file_bytes(path).endsWith("a line without a final break"));
    EXPECT_TRUE(file_bytes(path).contains("caf\xc3\xa9 \xe2\x80\x94 \xc3\xbc"
                                          "ber"));
    EXPECT_EQ(entries(home.dir.path()), QStringList{QStringLiteral("chosen.txt")}) << "no temporary file is left";
}

TEST_F(LogSaveTest, TheLogViewsMenuHasTheSaveBesideCopyAndSelectAll)
{
    const QString path = home.dir.filePath(QStringLiteral("from-menu.txt"));
    DialogAnswers answers;
    answers.choose_file(path);
    QStringList menu_entries;
    QTimer menu_driver;
    menu_driver.setInterval(10);
    QObject::connect(&menu_driver, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (menu == nullptr || !menu_entries.isEmpty())
            return;
        QAction *save = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->isSeparator())
                continue;
            menu_entries << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
            if (action->text() == QStringLiteral("Save log\u2026"))
                save = action;
        }
        if (save == nullptr) {
            menu->close();
            return;
        }
        // Chosen as a user would: highlighted, then Return.
        menu->setActiveAction(save);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    menu_driver.start();

    auto *logbox = window->findChild<QTextEdit *>(QStringLiteral("logbox"));
    QWidget *viewport = logbox->viewport();
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(20, 20), viewport->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(viewport, &request);
    ASSERT_TRUE(wait_until([&] { return answers.all_used(); }));
    settle();
    menu_driver.stop();

    EXPECT_EQ(menu_entries,
              (QStringList{QStringLiteral("Copy"), QStringLiteral("Select All"), QStringLiteral("Save log\u2026"),
                           QStringLiteral("Copy report"), QStringLiteral("Restart into Windows once\u2026"),
                           QStringLiteral("Start Mint by the fallback path\u2026"),
                           QStringLiteral("Remove dead firmware entries\u2026")}));
    EXPECT_EQ(file_bytes(path), log_text(*window).toUtf8());
}

TEST_F(LogSaveTest, CancellingTheDialogWritesNothing)
{
    DialogAnswers answers;
    answers.cancel_file();
    save_action()->trigger();
    settle();
    EXPECT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.unexpected(), 0);
    EXPECT_TRUE(entries(home.dir.path()).isEmpty());
}

TEST_F(LogSaveTest, APlaceThatCannotHoldTheFileGivesAnErrorAndNoFile)
{
    // A regular file cannot hold a folder, also for root.
    const QString plain = home.dir.filePath(QStringLiteral("plain"));
    QFile file(plain);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString path = plain + QStringLiteral("/log.txt");

    DialogAnswers answers;
    answers.choose_file(path).press(QMessageBox::Ok);
    save_action()->trigger();
    settle();

    ASSERT_EQ(answers.seen().size(), 2);
    EXPECT_EQ(answers.seen()[1].kind, QStringLiteral("critical"));
    EXPECT_EQ(answers.seen()[1].title, QStringLiteral("Ostrel vers " OSTREL_VERSION));
    const QString prefix = QStringLiteral("Could not save the log to %1:\n").arg(path);
    EXPECT_TRUE(answers.seen()[1].text.startsWith(prefix)) << answers.seen()[1].text.toStdString();
    EXPECT_GT(answers.seen()[1].text.size(), prefix.size()) << "the reason follows";
    EXPECT_EQ(answers.unexpected(), 0);
    EXPECT_EQ(entries(home.dir.path()), QStringList{QStringLiteral("plain")});
    EXPECT_EQ(QFileInfo(plain).size(), 0);
}

TEST_F(LogSaveTest, AReadOnlyFolderGivesAnErrorAndNoFile)
{
    const QString folder = home.dir.filePath(QStringLiteral("read-only"));
    ASSERT_TRUE(QDir().mkdir(folder));
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QFile probe(folder + QStringLiteral("/probe"));
    if (probe.open(QIODevice::WriteOnly)) {
        probe.close();
        probe.remove();
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        GTEST_SKIP() << "folder permissions do not stop this user's writes (root)";
    }
    const QString path = folder + QStringLiteral("/log.txt");

    DialogAnswers answers;
    answers.choose_file(path).press(QMessageBox::Ok);
    save_action()->trigger();
    settle();
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    ASSERT_EQ(answers.seen().size(), 2);
    EXPECT_EQ(answers.seen()[1].kind, QStringLiteral("critical"));
    EXPECT_TRUE(answers.seen()[1].text.startsWith(QStringLiteral("Could not save the log to %1:\n").arg(path)))
        << answers.seen()[1].text.toStdString();
    EXPECT_TRUE(entries(folder).isEmpty());
}

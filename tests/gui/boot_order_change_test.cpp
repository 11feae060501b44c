#include <gtest/gtest.h>

#include <QPushButton>

#include "probe/block_device_list.h"
#include "support/confirmed_commands.h"
#include "support/lsblk_listing.h"
#include "support/scenario_machine.h"
#include "support/window_driver.h"

namespace {

const QByteArray LISTING = "BootCurrent: 0001\nTimeout: 1 seconds\nBootOrder: 0001,0000,0003\n"
                           "Boot0000* Windows Boot Manager\nBoot0001* ubuntu\nBoot0003* UEFI: USB Drive\n";
const QString LISTING_LOG = QStringLiteral("\n### Current UEFI entries\n") + QString::fromUtf8(LISTING);
const QString PROMPT = QStringLiteral(
    "Current entries are shown in the log.\n\nEnter the new BootOrder as comma-separated 4-digit numbers,\n"
    "first = highest priority. Example:  0001,0000,0003");
const QString INVALID =
    QStringLiteral("That doesn't look like a valid BootOrder (expected comma-separated 4-digit hex numbers).");
const QString APP = QStringLiteral("Ostrel vers " OSTREL_VERSION);
// The read-only question whether a partition is BitLocker, asked before the confirmation.
const QStringList BITLOCKER_QUERY = QStringList{"lsblk"} + BLOCK_DEVICE_COLUMNS_ARGV.mid(1);

struct BootOrderChange : ::testing::Test {
    ScenarioMachine m;

    void SetUp() override
    {
        m.link_real(QStringLiteral("sh"));
        m.make_dir(QStringLiteral("/sys/firmware/efi"));
        answer_disks_without_bitlocker(m);
        m.stub_script(QStringLiteral("pkexec"), PKEXEC_RUNS_ITS_PROGRAM);
        // Lists without options, sets the order with -o, as the real tool does.
        m.write_file(QStringLiteral("/listing"), LISTING);
        m.stub_script(QStringLiteral("efibootmgr"),
                      "if [ \"$1\" = -o ]; then echo \"BootOrder: $2\"; exit 0; fi\n/bin/cat " +
                          m.root_path(QStringLiteral("/listing")).toUtf8() + "\n");
    }

    QString click(Ostrel &window)
    {
        settle();
        const QString before = log_text(window);
        action_button(window, 6)->click();
        settle();
        return log_text(window).mid(before.size());
    }
};

TEST_F(BootOrderChange, TypedOrdersAreCheckedBeforeAnythingIsAsked)
{
    const QString nbsp = QString(QChar(0x00A0));
    const QString fullwidth_digits =
        QString::fromUtf8("\xEF\xBC\x90\xEF\xBC\x90\xEF\xBC\x90\xEF\xBC\x91");          // ００００１
    const QString arabic_indic = QString::fromUtf8("\xD9\xA0\xD9\xA0\xD9\xA0\xD9\xA1"); // ٠٠٠١
    QString long_valid;
    for (int i = 0; i < 500; ++i)
        long_valid += (i ? QStringLiteral(", ") : QString()) + QStringLiteral("%1").arg(i, 4, 16, QLatin1Char('0'));
    const QString long_order = QString(long_valid).remove(QLatin1Char(' '));

    const struct {
        QString typed;
        std::optional<QString> order; // nullopt: refused
    } cases[] = {
        {"0001, 0000 ,0003", "0001,0000,0003"},
        {"0001", "0001"},
        {"000a,0001", "000a,0001"},
        {"BEEF,cafe,0F0f", "BEEF,cafe,0F0f"},
        {"  0001 , 0000  ", "0001,0000"},
        {"0001,0001", "0001,0001"}, // duplicates are efibootmgr's to judge
        {long_valid, long_order},
        {"1,0", std::nullopt},
        {"0001;0000", std::nullopt},
        {"0001,,0000", std::nullopt},
        {"0001,0000,", std::nullopt},
        {",0001", std::nullopt},
        {"00G1", std::nullopt},
        {"00001", std::nullopt},
        {"   ", std::nullopt},
        {"0001,\t0000", std::nullopt},
        {"0001\t", std::nullopt},
        {"0001," + nbsp + "0000", std::nullopt},
        {fullwidth_digits, std::nullopt},
        {arabic_indic, std::nullopt},
        {"-001", std::nullopt},
        {"0001-", std::nullopt},
        {"0001,-000", std::nullopt},
        {"0x01", std::nullopt},
        {long_valid + ",", std::nullopt},
    };

    m.use();
    Ostrel window(m.machine(0));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.left(40).toStdString());
        m.forget_calls();
        DialogAnswers answers;
        answers.type(c.typed).press(c.order ? QMessageBox::No : QMessageBox::Ok);
        const QString log = click(window);
        ASSERT_TRUE(wait_until([&] { return answers.all_used(); }));
        ASSERT_EQ(answers.seen().size(), 2);
        EXPECT_EQ(answers.unexpected(), 0);
        EXPECT_EQ(answers.seen()[0].kind, QStringLiteral("input"));
        EXPECT_EQ(answers.seen()[0].title, QStringLiteral("Change boot order"));
        EXPECT_EQ(answers.seen()[0].text, PROMPT);
        if (c.order) {
            EXPECT_EQ(answers.seen()[1].kind, QStringLiteral("question"));
            EXPECT_EQ(answers.seen()[1].title, QStringLiteral("Change UEFI boot order"));
            EXPECT_EQ(answers.seen()[1].text, QStringLiteral("This will run:\n\n  $ efibootmgr -o ") + *c.order +
                                                  QStringLiteral("\n\nProceed?"));
        } else {
            EXPECT_EQ(answers.seen()[1].kind, QStringLiteral("critical"));
            EXPECT_EQ(answers.seen()[1].title, APP);
            EXPECT_EQ(answers.seen()[1].text, INVALID);
        }
        // Either way only read-only queries ran and only the listing was logged.
        EXPECT_EQ(log, LISTING_LOG);
        const QList<QStringList> queries =
            c.order ? QList<QStringList>{{"efibootmgr"}, BITLOCKER_QUERY} : QList<QStringList>{{"efibootmgr"}};
        EXPECT_EQ(m.calls(), queries);
    }
}

TEST_F(BootOrderChange, AsRootSetsTheOrderDirectly)
{
    m.use();
    Ostrel window(m.machine(0));
    DialogAnswers answers;
    answers.type(QStringLiteral("0003, 0001")).enter();
    const QString log_start = click(window);
    ASSERT_TRUE(wait_for_log(window, QStringLiteral("[ OK ]")));
    ASSERT_TRUE(wait_idle(window));
    EXPECT_TRUE(log_start.startsWith(LISTING_LOG));
    EXPECT_TRUE(
        log_text(window).endsWith(LISTING_LOG + QStringLiteral("\n### efibootmgr -o\n$ efibootmgr -o 0003,0001\n"
                                                               "BootOrder: 0003,0001\n[exit status 0]\n"
                                                               "\n[ OK ] Changes written, process complete.\n\n")));
    EXPECT_EQ(m.calls(), (QList<QStringList>{{"efibootmgr"}, BITLOCKER_QUERY, {"efibootmgr", "-o", "0003,0001"}}));
    EXPECT_EQ(answers.unexpected(), 0);
}

TEST_F(BootOrderChange, AsUserSetsTheOrderThroughPkexec)
{
    m.use();
    Ostrel window(m.machine(1000));
    DialogAnswers answers;
    answers.type(QStringLiteral("000a,0001")).press(QMessageBox::Yes);
    click(window);
    ASSERT_TRUE(wait_for_log(window, QStringLiteral("[ OK ]")));
    ASSERT_TRUE(wait_idle(window));
    EXPECT_TRUE(
        m.unrooted(log_text(window))
            .endsWith(LISTING_LOG +
                      QStringLiteral(
                          "\n### As root (pkexec): efibootmgr -o\n$ /usr/bin/pkexec /usr/libexec/ostrel/ostrel-chain "
                          "300000 10000 run 3 efibootmgr -o 000a,0001\n"
                          "BootOrder: 000a,0001\n[exit status 0]\n"
                          "\n[ OK ] Changes written, process complete.\n\n")));
    EXPECT_EQ(m.calls(), (QList<QStringList>{{"efibootmgr"},
                                             BITLOCKER_QUERY,
                                             chain_call(m, {{"efibootmgr", "-o", "000a,0001"}}),
                                             {"efibootmgr", "-o", "000a,0001"}}));
}

TEST_F(BootOrderChange, CancelOrNothingTypedLeavesOnlyTheListing)
{
    m.use();
    Ostrel window(m.machine(1000));
    DialogAnswers answers;
    answers.cancel_input().type(QString());
    EXPECT_EQ(click(window), LISTING_LOG);
    EXPECT_EQ(click(window), LISTING_LOG);
    ASSERT_EQ(answers.seen().size(), 2);
    EXPECT_EQ(answers.unexpected(), 0);
    EXPECT_EQ(m.calls(), (QList<QStringList>{{"efibootmgr"}, {"efibootmgr"}}));
}

TEST_F(BootOrderChange, MissingOrFailingEfibootmgrIsAnErrorDialogAndNothingIsLogged)
{
    m.use();
    QFile::remove(m.bin_dir() + QStringLiteral("/efibootmgr"));
    Ostrel window(m.machine(1000));
    DialogAnswers answers;
    answers.press(QMessageBox::Ok).press(QMessageBox::Ok);
    EXPECT_EQ(click(window), QString());

    m.stub(QStringLiteral("efibootmgr"), "stray output\n", "\n  EFI variables are not supported on this system.\n\n",
           2);
    EXPECT_EQ(click(window), QString());
    ASSERT_EQ(answers.seen().size(), 2);
    EXPECT_EQ(answers.seen()[0].kind, QStringLiteral("critical"));
    EXPECT_EQ(answers.seen()[0].title, APP);
    EXPECT_EQ(answers.seen()[0].text, QStringLiteral("efibootmgr is not installed."));
    EXPECT_EQ(answers.seen()[1].kind, QStringLiteral("critical"));
    EXPECT_EQ(answers.seen()[1].title, APP);
    EXPECT_EQ(answers.seen()[1].text,
              QStringLiteral("efibootmgr failed:\nEFI variables are not supported on this system."));
    EXPECT_EQ(answers.unexpected(), 0);
}

} // namespace

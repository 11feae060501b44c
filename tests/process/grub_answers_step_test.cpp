#include <gtest/gtest.h>

#include <QFile>

#include "actions/grub_answers_step.h"
#include "exec/privileged_plan.h"
#include "exec/process.h"
#include "exec/shell_quote.h"
#include "support/fixture_file.h"
#include "support/scenario_machine.h"

namespace {

const QString USB_ESP = QStringLiteral("/dev/disk/by-id/usb-Generic-_SD_MMC_20120501030900000-0:0-part1");

// The step of button 5 run by the real /bin/sh and grep, against a
// debconf-show that prints a real listing and a debconf-set-selections that
// keeps what it reads.
struct AnswersStep : ::testing::Test {
    ScenarioMachine m;

    void SetUp() override
    {
        m.link_real(QStringLiteral("grep"));
        selections_exit(0);
        m.use();
    }

    void listing(const char *fixture)
    {
        m.stub(QStringLiteral("debconf-show"), tool_output_fixture(QString::fromUtf8(fixture)));
    }

    void selections_exit(int status)
    {
        m.stub_script(QStringLiteral("debconf-set-selections"),
                      "/bin/cat > " + shell_quote(m.root_path(QStringLiteral("/selections"))).toUtf8() + "\nexit " +
                          QByteArray::number(status) + "\n");
    }

    QByteArray selections() const
    {
        QFile file(m.root_path(QStringLiteral("/selections")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(not called)");
    }

    ProcessResult run(const CommandStep &step) const { return run_process(step.argv, {}); }
};

TEST_F(AnswersStep, SetsOnlyTheQuestionsThePackageHas)
{
    struct Case {
        const char *listing;
        std::optional<QString> esp_by_id;
        QByteArray selections;
    };
    const Case cases[] = {
        // Debian's package: no grub-efi/install_devices, and its own question for the fallback loader.
        {"debconf/debian12-debconf-show.txt", USB_ESP,
         "grub-efi-amd64 grub2/update_nvram boolean false\n"
         "grub-efi-amd64 grub2/force_efi_extra_removable boolean true\n"},
        // Ubuntu's (and Mint's): the ESPs to install to, and the opposite question.
        {"debconf/ubuntu2204-debconf-show.txt", USB_ESP,
         "grub-efi-amd64 grub2/update_nvram boolean false\n"
         "grub-efi-amd64 grub2/no_efi_extra_removable boolean false\n"
         "grub-efi-amd64 grub-efi/install_devices multiselect "
         "/dev/disk/by-id/usb-Generic-_SD_MMC_20120501030900000-0:0-part1\n"},
        // An ESP without a usable by-id name leaves the ESPs as they are.
        {"debconf/ubuntu2204-debconf-show.txt", std::nullopt,
         "grub-efi-amd64 grub2/update_nvram boolean false\n"
         "grub-efi-amd64 grub2/no_efi_extra_removable boolean false\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.listing);
        listing(c.listing);
        m.forget_calls();
        const ProcessResult result = run(grub_answers_step(c.esp_by_id));
        EXPECT_EQ(result.outcome, ProcessResult::Outcome::Exited);
        EXPECT_EQ(result.code, 0);
        EXPECT_EQ(selections(), c.selections);
        // The answers as they were come first in the log, then what is set.
        EXPECT_EQ(result.out, QStringLiteral("Answers of grub-efi-amd64 before the change:\n") +
                                  QString::fromUtf8(tool_output_fixture(QString::fromUtf8(c.listing))) +
                                  QStringLiteral("Setting:\n") + QString::fromUtf8(c.selections));
        EXPECT_EQ(result.err, QString());
        EXPECT_EQ(m.calls(), (QList<QStringList>{{"debconf-show", "grub-efi-amd64"}, {"debconf-set-selections"}}));
    }
}

// A package that has none of the questions (another GRUB package, or none):
// nothing is set, debconf-set-selections is not called, and the step says so.
TEST_F(AnswersStep, NothingToSetIsToldNotPassedOver)
{
    listing("debconf/debian12-not-installed-debconf-show.txt");
    const ProcessResult result = run(grub_answers_step(USB_ESP));
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.err, QStringLiteral("No answer of grub-efi-amd64 was set: debconf-show grub-efi-amd64 lists none "
                                         "of their questions.\n"));
    EXPECT_TRUE(grub_answers_none(result.err));
    EXPECT_FALSE(grub_answers_failed(result.err));
    EXPECT_EQ(selections(), QByteArray("(not called)"));
    EXPECT_EQ(m.calls(), (QList<QStringList>{{"debconf-show", "grub-efi-amd64"}}));
}

// A failure is told on standard error and still lets the commands after it run.
TEST_F(AnswersStep, AFailureIsReportedAndEndsWell)
{
    listing("debconf/ubuntu2204-debconf-show.txt");
    selections_exit(1);
    ProcessResult result = run(grub_answers_step(USB_ESP));
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.err, QStringLiteral("Setting the answers of grub-efi-amd64 failed: debconf-set-selections exited "
                                         "1.\n"));
    EXPECT_TRUE(grub_answers_failed(result.err));

    // Without debconf-show nothing is set: which questions exist is unknown.
    QFile::remove(m.tool_path(QStringLiteral("debconf-show")));
    QFile::remove(m.root_path(QStringLiteral("/selections")));
    m.forget_calls();
    result = run(grub_answers_step(USB_ESP));
    EXPECT_EQ(result.code, 0);
    EXPECT_TRUE(result.err.endsWith(QStringLiteral("Setting the answers of grub-efi-amd64 failed: debconf-show "
                                                   "exited 127.\n")))
        << qPrintable(result.err);
    EXPECT_EQ(selections(), QByteArray("(not called)"));
    EXPECT_TRUE(m.calls().isEmpty());
    EXPECT_EQ(result.out, QString());

    // Through pkexec the step is one link of the && chain: the next one still runs.
    selections_exit(1);
    listing("debconf/debian12-debconf-show.txt");
    CommandSequence chain{grub_answers_step(USB_ESP),
                          {QStringLiteral("next"), {QStringLiteral("/bin/echo"), QStringLiteral("next ran")}}};
    const CommandStep through_pkexec = pkexec_step(chain, QStringLiteral("/usr/bin/env"));
    result = run_process(through_pkexec.argv, {});
    EXPECT_EQ(result.code, 0);
    EXPECT_TRUE(result.out.endsWith(QStringLiteral("next ran\n"))) << qPrintable(result.out);
    EXPECT_TRUE(grub_answers_failed(result.err));
}

} // namespace

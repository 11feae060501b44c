#include <gtest/gtest.h>

#include "exec/chain_protocol.h"
#include "support/qt_printers.h"

using namespace std::chrono_literals;

TEST(ChainProtocol, ArgumentsCarryEveryCommandExactly)
{
    const CommandSequence commands{
        boot_path_step(QStringLiteral("writes the boot path"),
                       {QStringLiteral("grub-install"), QStringLiteral("--efi-directory=/boot/efi")}),
        {QStringLiteral("an argument that is the marker's word"),
         {QStringLiteral("echo"), QStringLiteral("boot-path")}},
        // Arguments that look like the list's own words, or hold blanks and line breaks.
        {QStringLiteral("hostile"),
         {QStringLiteral("mv"), QString(), QStringLiteral("run"), QStringLiteral("2"), QStringLiteral("a\nb 'c'"),
          QStringLiteral("run-after-success")},
         true},
        {QStringLiteral("after the one before"), {QStringLiteral("mount"), QStringLiteral("/boot/efi")}, false, true},
        {QStringLiteral("last"), {QStringLiteral("update-grub")}},
        clean_up_step(QStringLiteral("whatever happened"), {QStringLiteral("umount"), QStringLiteral("run-always")}),
    };
    const ChainPlan plan = chain_plan(commands, 300'000ms, 10'000ms);
    const std::optional<ChainPlan> parsed = parse_chain_arguments(chain_arguments(plan));
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->timeout, 300'000ms);
    EXPECT_EQ(parsed->kill_grace, 10'000ms);
    ASSERT_EQ(parsed->steps.size(), commands.size());
    for (qsizetype i = 0; i < commands.size(); ++i) {
        EXPECT_EQ(parsed->steps[i].argv, commands[i].argv);
        EXPECT_EQ(parsed->steps[i].only_after_success, commands[i].only_after_success);
        EXPECT_EQ(parsed->steps[i].only_after_previous, commands[i].only_after_previous);
        EXPECT_EQ(parsed->steps[i].writes_boot_path, commands[i].writes_boot_path);
        EXPECT_EQ(parsed->steps[i].always, commands[i].always_runs);
    }
}

// Through pkexec every command waits for the success of all before it, but
// for the clean-up, which runs whatever happened.
TEST(ChainProtocol, StoppingAtTheFirstFailureKeepsTheCleanUp)
{
    CommandStep mount{QStringLiteral("mount"), {QStringLiteral("mount")}};
    mount.only_after_success = true;
    const ChainPlan plan =
        chain_plan_stopping_at_failure({{QStringLiteral("first"), {QStringLiteral("mkdir")}},
                                        mount,
                                        clean_up_step(QStringLiteral("unmount"), {QStringLiteral("umount")})},
                                       1000ms, 10ms);
    ASSERT_EQ(plan.steps.size(), 3);
    EXPECT_FALSE(plan.steps[0].only_after_success);
    EXPECT_TRUE(plan.steps[1].only_after_success);
    EXPECT_FALSE(plan.steps[2].only_after_success);
    EXPECT_TRUE(plan.steps[2].always);
    EXPECT_EQ(chain_arguments(plan).mid(2),
              (QStringList{"run", "1", "mkdir", "run-after-success", "1", "mount", "run-always", "1", "umount"}));
}

TEST(ChainProtocol, ArgumentsThatAreNotSuchAListAreRefused)
{
    const QList<QStringList> refused{
        {},
        {QStringLiteral("300000")},
        {QStringLiteral("-1"), QStringLiteral("10")},
        {QStringLiteral("300000"), QStringLiteral("ten")},
        {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("run")},
        {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("run"), QStringLiteral("0")},
        {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("run"), QStringLiteral("2"), QStringLiteral("a")},
        {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("go"), QStringLiteral("1"), QStringLiteral("a")},
        {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("run"), QStringLiteral("-1"), QStringLiteral("a")},
        {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("boot-path")},
        {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("boot-path"), QStringLiteral("boot-path"),
         QStringLiteral("run"), QStringLiteral("1"), QStringLiteral("a")},
        // Time-outs outside their range.
        {QStringLiteral("0"), QStringLiteral("10000"), QStringLiteral("run"), QStringLiteral("1"), QStringLiteral("a")},
        {QStringLiteral("86400001"), QStringLiteral("1"), QStringLiteral("run"), QStringLiteral("1"),
         QStringLiteral("a")},
    };
    for (const QStringList &args : refused)
        EXPECT_FALSE(parse_chain_arguments(args).has_value()) << args.join(QLatin1Char(' ')).toStdString();
    // No command at all is a valid, empty sequence.
    EXPECT_TRUE(parse_chain_arguments({QStringLiteral("1"), QStringLiteral("1")})->steps.isEmpty());
}

TEST(ChainProtocol, ReportLinesRoundTrip)
{
    using Kind = ChainEvent::Kind;
    const ChainEvent events[] = {
        {Kind::Start, 0, 0, 0, 0, false, {}},
        {Kind::Exited, 3, -9, 4194304, 17, true, {}},
        {Kind::NotFound, 1, 0, 5, 6, false, {}},
        {Kind::TimedOut, 2, 0, 7, 8, false, {}},
        {Kind::Stuck, 2, 0, 7, 8, false, QStringLiteral("the child 12 was killed but has not ended")},
        {Kind::Failed, 4, 0, 1, 1, false, QStringLiteral("cannot start mv: Permission denied\nsecond line")},
        {Kind::Skipped, 5, 0, 9, 9, false, {}},
        {Kind::Waiting, 0, 0, 3, 0, false, {}},
        {Kind::Abandoned, 0, 0, 3, 0, false, QStringLiteral("still running 1800000 ms after its deadline")},
    };
    for (const ChainEvent &event : events) {
        const QByteArray line = chain_event_line(event);
        ASSERT_TRUE(line.endsWith('\n'));
        ASSERT_EQ(line.count('\n'), 1) << line.constData();
        const std::optional<ChainEvent> back = parse_chain_event(line.chopped(1));
        ASSERT_TRUE(back.has_value()) << line.constData();
        EXPECT_EQ(back->kind, event.kind);
        EXPECT_EQ(back->index, event.index);
        EXPECT_EQ(back->code, event.code);
        EXPECT_EQ(back->out_size, event.out_size);
        EXPECT_EQ(back->err_size, event.err_size);
        EXPECT_EQ(back->left_running, event.left_running);
        EXPECT_EQ(back->failure, QString(event.failure).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }
    for (const char *bad : {"", "start", "start 0 0 0 0", "begin 0 0 0 0 0 ", "exited x 0 0 0 0 ", "exited 0 0 -1 0 0 ",
                            "exited 0 0 0 0 2 "})
        EXPECT_FALSE(parse_chain_event(bad).has_value()) << bad;
}

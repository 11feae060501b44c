#include <gtest/gtest.h>

#include "exec/output_lines.h"
#include "support/qt_printers.h"

TEST(OutputLines, GivesWholeLinesAsTheyArriveAndTheRestAtTheEnd)
{
    OutputLines lines;
    EXPECT_EQ(lines.take("Installing for x86_64-efi"), QString());
    EXPECT_EQ(lines.take(" platform.\nInstallation fin"), QStringLiteral("Installing for x86_64-efi platform.\n"));
    // A CR LF cut between two pieces is still one line end; so is a lone CR.
    EXPECT_EQ(lines.take("ished.\r"), QString());
    EXPECT_EQ(lines.take("\na\rb\n"), QStringLiteral("Installation finished.\na\nb\n"));
    // A character cut between two pieces is put together again.
    EXPECT_EQ(lines.take("\xc3"), QString());
    EXPECT_EQ(lines.take("\xa9t\xc3\xa9"), QString());
    EXPECT_EQ(lines.finish(), QStringLiteral("\u00e9t\u00e9"));
    EXPECT_EQ(lines.dropped(), 0);
}

TEST(OutputLines, KeepsAtMostTheLimitAndCountsTheRest)
{
    const QByteArray line(1023, 'x');
    const QByteArray kib = line + '\n';
    struct Case {
        const char *name;
        QList<QByteArray> pieces;
        qint64 total;
    };
    const qint64 limit = OutputLines::LIMIT;
    const Case cases[] = {
        {"lines in small pieces", QList<QByteArray>(static_cast<qsizetype>(limit / 1024 + 100), kib),
         limit + 100 * 1024},
        {"one piece past the limit",
         {kib.repeated(static_cast<qsizetype>(limit / 1024 + 1))},
         (limit / 1024 + 1) * 1024},
        {"one line longer than the limit", {QByteArray(static_cast<qsizetype>(limit + 5), 'z')}, limit + 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        OutputLines lines;
        qint64 shown = 0;
        for (const QByteArray &piece : c.pieces)
            shown += lines.take(piece).size();
        shown += lines.finish().size();
        EXPECT_LE(shown, limit);
        EXPECT_GT(shown, limit - 1024);
        EXPECT_EQ(shown + lines.dropped(), c.total);
    }
    EXPECT_EQ(output_dropped_message(5, true),
              QStringLiteral("\n[5 more bytes of standard error were not shown: Ostrel keeps the first 4 MiB of each "
                             "command's output.]\n"));
}

#include <gtest/gtest.h>

#include <random>

#include "exec/privileged_plan.h"
#include "exec/process.h"

namespace {

// Pieces chosen for what shells treat specially, plus plain and non-ASCII text.
const QStringList PIECES{
    QString(),
    QStringLiteral(" "),
    QStringLiteral("\t"),
    QStringLiteral("\n"),
    QStringLiteral("'"),
    QStringLiteral("\""),
    QStringLiteral("$"),
    QStringLiteral("$HOME"),
    QStringLiteral("${x}"),
    QStringLiteral("`"),
    QStringLiteral("`id`"),
    QStringLiteral("$(id)"),
    QStringLiteral("\\"),
    QStringLiteral("!"),
    QStringLiteral("!!"),
    QStringLiteral("*"),
    QStringLiteral("?"),
    QStringLiteral("[a]"),
    QStringLiteral("~"),
    QStringLiteral("#"),
    QStringLiteral(";"),
    QStringLiteral("&"),
    QStringLiteral("&&"),
    QStringLiteral("|"),
    QStringLiteral("||"),
    QStringLiteral(">"),
    QStringLiteral("<"),
    QStringLiteral("("),
    QStringLiteral(")"),
    QStringLiteral("{"),
    QStringLiteral("}"),
    QStringLiteral("-"),
    QStringLiteral("--"),
    QStringLiteral("-n"),
    QStringLiteral("-e"),
    QStringLiteral("="),
    QStringLiteral("%"),
    QStringLiteral("a"),
    QStringLiteral("UUID=1234-ABCD"),
    QStringLiteral("/boot/efi"),
    QStringLiteral("\u00e9"),
    QStringLiteral("\u0416\u0443\u043a"),
    QStringLiteral("\u2014"),
    QStringLiteral("\U0001F600"),
    QStringLiteral("\\1"),
    QStringLiteral("s|^[^#[:space:]]+|x|"),
};

QString random_argument(std::mt19937 &random)
{
    std::uniform_int_distribution<int> length(0, 4);
    std::uniform_int_distribution<qsizetype> piece(0, PIECES.size() - 1);
    QString arg;
    for (int i = length(random); i > 0; --i)
        arg += PIECES[piece(random)];
    return arg;
}

// Each command prints a start mark and then its arguments, each ended by a NUL.
CommandStep printing_step(const QStringList &args)
{
    QStringList argv{QStringLiteral("printf"), QStringLiteral("%s\\0"), QStringLiteral("<start>")};
    argv += args;
    return {QStringLiteral("print"), argv};
}

QList<QStringList> split_records(const QByteArray &output)
{
    QList<QStringList> records;
    QList<QByteArray> fields = output.split('\0');
    fields.removeLast(); // after the final NUL
    for (const QByteArray &field : fields) {
        if (field == "<start>")
            records.append(QStringList());
        else if (!records.isEmpty())
            records.back().append(QString::fromUtf8(field));
    }
    return records;
}

QByteArray run_script_raw(const QString &shell, const QString &script)
{
    // Raw bytes: the decoding of the runner would turn CR into LF.
    ProcessOptions options;
    options.timeout = std::chrono::seconds(30);
    const ProcessResult r = run_process({QStringLiteral("sh"), QStringLiteral("-c"),
                                         QStringLiteral("exec %1 -c \"$0\" | od -An -v -tx1").arg(shell), script},
                                        options);
    EXPECT_EQ(r.outcome, ProcessResult::Outcome::Exited);
    return QByteArray::fromHex(r.out.simplified().remove(QLatin1Char(' ')).toLatin1());
}

} // namespace

TEST(QuotingRoundTrip, ShellsHandEachCommandExactlyItsArguments)
{
    const unsigned seed = 20261215;
    std::mt19937 random(seed);
    constexpr int total = 10'000;
    constexpr int per_script = 250;
    for (int batch = 0; batch < total / per_script; ++batch) {
        CommandSequence commands;
        QList<QStringList> expected;
        for (int i = 0; i < per_script; ++i) {
            QStringList args;
            std::uniform_int_distribution<int> count(0, 5);
            for (int n = count(random); n > 0; --n)
                args << random_argument(random);
            commands << printing_step(args);
            expected << args;
        }
        // Exactly the script the privileged path hands to `sh -c`.
        const QString script = pkexec_step(commands).argv.at(3);
        for (const QString &shell : {QStringLiteral("dash"), QStringLiteral("bash")}) {
            const QList<QStringList> got = split_records(run_script_raw(shell, script));
            ASSERT_EQ(got.size(), expected.size()) << shell.toStdString() << " seed " << seed << " batch " << batch;
            for (int i = 0; i < per_script; ++i)
                ASSERT_EQ(got[i], expected[i]) << shell.toStdString() << " seed " << seed << " batch " << batch
                                               << " command " << i << ": " << commands[i].argv.join(' ').toStdString();
        }
    }
}

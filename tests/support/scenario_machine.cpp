#include "support/scenario_machine.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "exec/chain_protocol.h"
#include "exec/privileged_plan.h"
#include "exec/shell_quote.h"

namespace {

// Every stub starts by appending its name and arguments, each ended by a NUL,
// and a record mark to calls.log, in one printf so that stubs running side by
// side cannot interleave their records.
QByteArray recording_prologue(const QString &log_path)
{
    return "#!/bin/sh\nprintf '%s\\0' \"${0##*/}\" \"$@\" \"$(printf '\\036')\" >> " + shell_quote(log_path).toUtf8() +
           "\n";
}

} // namespace

ScenarioMachine::ScenarioMachine()
{
    QDir(dir_.path()).mkpath(QStringLiteral("bin"));
    QDir(dir_.path()).mkpath(QStringLiteral("root"));
    QDir(dir_.path()).mkpath(QStringLiteral("fixtures"));
    // The real runner of root sequences, where the program runs it from.
    make_dir(QFileInfo(CHAIN_PROGRAM_PATH).path());
    QFile::link(QStringLiteral(OSTREL_CHAIN_PROGRAM), root_path(CHAIN_PROGRAM_PATH));
}

ScenarioMachine::~ScenarioMachine()
{
    if (in_use_)
        qputenv("PATH", saved_path_);
}

void ScenarioMachine::remove_installed_chain()
{
    QFile::remove(root_path(CHAIN_PROGRAM_PATH));
}

void ScenarioMachine::use()
{
    if (!in_use_)
        saved_path_ = qgetenv("PATH");
    in_use_ = true;
    qputenv("PATH", QFile::encodeName(bin_dir()));
}

QString ScenarioMachine::bin_dir() const
{
    return dir_.path() + QStringLiteral("/bin");
}

Machine ScenarioMachine::machine(uid_t euid) const
{
    Machine machine;
    machine.euid = [euid] { return euid; };
    machine.root = dir_.path() + QStringLiteral("/root");
    machine.pkexec = tool_path(QStringLiteral("pkexec"));
    return machine;
}

QString ScenarioMachine::tool_path(const QString &tool) const
{
    // pkexec is run by its fixed path, never found on PATH.
    if (tool == QLatin1String("pkexec"))
        return root_path(PKEXEC_PROGRAM);
    return bin_dir() + QLatin1Char('/') + tool;
}

void ScenarioMachine::write_tool(const QString &tool, const QByteArray &script)
{
    QDir().mkpath(QFileInfo(tool_path(tool)).path());
    QFile file(tool_path(tool));
    file.remove();
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write stub %s", qPrintable(tool));
    file.write(script);
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                        QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                        QFileDevice::ExeOther);
}

void ScenarioMachine::stub(const QString &tool, const QByteArray &out, const QByteArray &err, int status)
{
    const QString fixtures = dir_.path() + QStringLiteral("/fixtures/") + tool;
    auto save = [](const QString &path, const QByteArray &content) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content);
    };
    save(fixtures + QStringLiteral(".out"), out);
    save(fixtures + QStringLiteral(".err"), err);
    stub_script(tool, "/bin/cat " + shell_quote(fixtures + QStringLiteral(".out")).toUtf8() + "\n/bin/cat " +
                          shell_quote(fixtures + QStringLiteral(".err")).toUtf8() + " >&2\nexit " +
                          QByteArray::number(status) + "\n");
}

void ScenarioMachine::stub_script(const QString &tool, const QByteArray &body)
{
    write_tool(tool, recording_prologue(dir_.path() + QStringLiteral("/calls.log")) + body);
}

void ScenarioMachine::link_real(const QString &tool)
{
    const QString real = QStandardPaths::findExecutable(tool, {QStringLiteral("/usr/bin"), QStringLiteral("/bin"),
                                                               QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    if (real.isEmpty())
        qFatal("no real %s on this host", qPrintable(tool));
    QFile::remove(bin_dir() + QLatin1Char('/') + tool);
    QFile::link(real, bin_dir() + QLatin1Char('/') + tool);
}

void ScenarioMachine::answer(const QString &tool, const QStringList &args, const QByteArray &out)
{
    // A later answer to the same arguments replaces the earlier one.
    auto &answers = answers_[tool];
    answers.erase(std::remove_if(answers.begin(), answers.end(),
                                 [&](const auto &known) { return known.first == args; }),
                  answers.end());
    answers.append({args, out});
    write_answers(tool);
}

void ScenarioMachine::write_answers(const QString &tool)
{
    // A case statement over the whole argument line, rendered as the shell
    // would quote it, so arguments with blanks still match exactly.
    QByteArray body = "line=''\nfor a in \"$@\"; do line=\"$line|$a\"; done\ncase \"$line\" in\n";
    int index = 0;
    for (const auto &[args, out] : answers_[tool]) {
        const QString fixture = dir_.path() + QStringLiteral("/fixtures/%1.answer%2").arg(tool).arg(index++);
        QFile file(fixture);
        file.open(QIODevice::WriteOnly);
        file.write(out);
        file.close();
        QString pattern;
        for (const QString &arg : args)
            pattern += QLatin1Char('|') + arg;
        body += "  " + shell_quote(pattern).toUtf8() + ") /bin/cat " + shell_quote(fixture).toUtf8() + " ;;\n";
    }
    body += "esac\nexit 0\n";
    stub_script(tool, body);
}

void ScenarioMachine::make_dir(const QString &fixed_path)
{
    QDir().mkpath(root_path(fixed_path));
}

void ScenarioMachine::write_file(const QString &fixed_path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(root_path(fixed_path)).path());
    QFile file(root_path(fixed_path));
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(fixed_path));
    file.write(content);
}

QString ScenarioMachine::root_path(const QString &fixed_path) const
{
    return dir_.path() + QStringLiteral("/root") + fixed_path;
}

QString ScenarioMachine::unrooted(QString text) const
{
    return text.replace(root_path(QString()), QString());
}

QList<QStringList> ScenarioMachine::calls() const
{
    QFile file(dir_.path() + QStringLiteral("/calls.log"));
    QList<QStringList> calls;
    if (!file.open(QIODevice::ReadOnly))
        return calls;
    QStringList current;
    for (const QByteArray &field : file.readAll().split('\0')) {
        if (field == "\036") {
            calls.append(current);
            current.clear();
        } else {
            current.append(QString::fromUtf8(field));
        }
    }
    return calls;
}

QList<QStringList> ScenarioMachine::calls_of(const QString &tool) const
{
    QList<QStringList> matching;
    for (const QStringList &call : calls()) {
        if (call.value(0) == tool)
            matching.append(call);
    }
    return matching;
}

void ScenarioMachine::forget_calls()
{
    QFile::remove(dir_.path() + QStringLiteral("/calls.log"));
}

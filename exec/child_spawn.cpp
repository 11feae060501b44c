#include "exec/child_spawn.h"

#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include <QFile>

extern char **environ;

// Our environment with `overrides` put in place of the variables of the same name.
namespace {

std::vector<QByteArray> child_environment(const QList<QPair<QByteArray, QByteArray>> &overrides)
{
    std::vector<QByteArray> entries;
    for (char **entry = environ; *entry != nullptr; ++entry) {
        const QByteArray text(*entry);
        const bool replaced = std::any_of(overrides.begin(), overrides.end(),
                                          [&text](const auto &pair) { return text.startsWith(pair.first + '='); });
        if (!replaced)
            entries.push_back(text);
    }
    for (const auto &[name, value] : overrides)
        entries.push_back(name + '=' + value);
    return entries;
}

} // namespace

Spawned spawn(const QString &program, const QStringList &argv, const ChildOutputs &outputs,
              const QList<QPair<QByteArray, QByteArray>> &environment)
{
    std::vector<QByteArray> encoded;
    encoded.reserve(static_cast<size_t>(argv.size()));
    for (const QString &arg : argv)
        encoded.push_back(QFile::encodeName(arg));
    std::vector<char *> args;
    for (QByteArray &arg : encoded)
        args.push_back(arg.data());
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (outputs.out >= 0)
        posix_spawn_file_actions_adddup2(&actions, outputs.out, STDOUT_FILENO);
    if (outputs.err >= 0)
        posix_spawn_file_actions_adddup2(&actions, outputs.err, STDERR_FILENO);
    if (outputs.report >= 0)
        posix_spawn_file_actions_adddup2(&actions, outputs.report, 3);

    // The child starts with default signal handling and nothing blocked, whatever
    // the toolkit did to ours (an ignored SIGPIPE would otherwise be inherited),
    // and leads a session of its own, away from our terminal's signals.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSID);

    std::vector<QByteArray> env_entries = child_environment(environment);
    std::vector<char *> env;
    for (QByteArray &entry : env_entries)
        env.push_back(entry.data());
    env.push_back(nullptr);

    Spawned result;
    const QByteArray path = QFile::encodeName(program);
    result.error = posix_spawn(&result.pid, path.constData(), &actions, &attr, args.data(),
                               environment.isEmpty() ? environ : env.data());
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    return result;
}

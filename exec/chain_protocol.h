#pragma once

#include <chrono>
#include <optional>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "exec/command_step.h"

// As root, a sequence is handed whole to `ostrel-chain`, a small program of
// ours that runs its commands one after another in a session of its own. It
// does not need Ostrel: a window closed, a lost X server, a logout or a SIGKILL
// of Ostrel never stops a repair between two commands. The commands write
// straight into the chain's standard output and standard error; the chain tells
// on descriptor 3 when each command starts and how it ended, with the sizes the
// two outputs had then, so that Ostrel can give each command its own output.

inline const QString CHAIN_PROGRAM_PATH = QStringLiteral("/usr/libexec/ostrel/ostrel-chain");

// A command killed at its time-out gets this long to end before it is given up on.
inline constexpr std::chrono::milliseconds CHAIN_KILL_GRACE{10'000};
// How much longer than the time-out a command that writes the boot path is
// waited for (it is never killed); a real grub-install takes seconds.
inline constexpr std::chrono::milliseconds BOOT_PATH_PATIENCE{30 * 60'000};
// The time-outs the chain accepts: none kills every command at once, and far
// more than a day overflows a clock's time point.
inline constexpr std::chrono::milliseconds CHAIN_TIMEOUT_MIN{1};
inline constexpr std::chrono::milliseconds CHAIN_TIMEOUT_MAX{24 * 3'600'000};
inline constexpr std::chrono::milliseconds CHAIN_KILL_GRACE_MAX{3'600'000};

struct ChainStep {
    QStringList argv;
    bool only_after_success = false;
    bool only_after_previous = false;
    bool writes_boot_path = false; // waited for past the time-out, never killed
    bool always = false;           // runs whatever happened before it
};

struct ChainPlan {
    std::chrono::milliseconds timeout{0};
    std::chrono::milliseconds kill_grace{0};
    QList<ChainStep> steps;
};

// The chain's arguments (after its program name):
//   <timeout ms> <kill grace ms> then, for each command, "boot-path" for one
//   that writes the boot path, "run", "run-after-success",
//   "run-after-previous" or "run-always", the number of arguments, the
//   arguments.
QStringList chain_arguments(const ChainPlan &plan);
ChainPlan chain_plan(const CommandSequence &commands, std::chrono::milliseconds timeout,
                     std::chrono::milliseconds kill_grace);
// The same commands, each after the first run only when every one before it
// succeeded: a chain that stops at the first failure, as "a && b && c" does;
// a clean-up step still runs after it.
ChainPlan chain_plan_stopping_at_failure(const CommandSequence &commands, std::chrono::milliseconds timeout,
                                         std::chrono::milliseconds kill_grace);
// nullopt when the arguments are not exactly such a list, or a time-out is
// outside its range.
std::optional<ChainPlan> parse_chain_arguments(const QStringList &args);
// Why the two time-outs at the head of `args` are refused ("the time-out must
// be ..."); empty when they are numbers in their ranges or not numbers at all.
QString chain_time_limits_problem(const QStringList &args);

// One line of the chain's report.
struct ChainEvent {
    // Waiting: a command that writes the boot path passed the time-out and is
    // waited for; Abandoned: it still ran after BOOT_PATH_PATIENCE and was left.
    enum class Kind { Start, Exited, NotFound, TimedOut, Stuck, Failed, Skipped, Waiting, Abandoned };
    Kind kind = Kind::Failed;
    int index = 0;
    int code = 0;              // Exited: exit status or -signal
    qint64 out_size = 0;       // the standard output's size when the line was written
    qint64 err_size = 0;       // the same for the standard error
    bool left_running = false; // Exited: processes it started were still running
    QString failure;           // Failed and Stuck: what went wrong
};

// "<kind> <index> <code> <out size> <err size> <left running 0|1> <failure>\n"
QByteArray chain_event_line(const ChainEvent &event);
// A line without its line feed; nullopt when it is not a report line.
std::optional<ChainEvent> parse_chain_event(const QByteArray &line);

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One command of a sequence: the line shown in the log header and the argument
// vector, whose first element is looked up on PATH (no shell unless argv runs one).
struct CommandStep {
    QString description;
    QStringList argv;
    // Runs only when every earlier command of the sequence succeeded; otherwise
    // it is left out, and the log says so. Through pkexec every command is
    // chained with "&&", which has the same effect.
    bool only_after_success = false;
    // Runs only when the command just before it ran and succeeded: an edit
    // that its backup must precede, a mount that its unmount must precede.
    bool only_after_previous = false;
    // Runs whatever became of the commands before it: a failure, a time-out, a
    // command that could not be stopped. The clean-up of what the sequence set
    // up for itself (the unmounts after a chroot). Through pkexec only our chain
    // runner carries it; a sequence that holds one is not given to a shell.
    bool always_runs = false;
    // A long script of Ostrel's own (never a command the user must recognise):
    // the confirmation names the step by its description and shows the exact
    // command under "Show Details…", where it does not push Yes and No off a
    // small screen.
    bool script_in_details = false;
    // Writes the boot path (grub-install copying shim and GRUB onto the ESP,
    // the move of /boot/grub): never killed at the time-out, since a loader
    // half written would not start; it is waited for far longer instead.
    bool writes_boot_path = false;
    // How many bytes of each output stream the log shows; 0 for OutputLines'
    // 4 MiB. More for the one pkexec step that holds a whole chain.
    qint64 output_limit = 0;
};

using CommandSequence = QList<CommandStep>;

// A step that writes the boot path (CommandStep::writes_boot_path).
inline CommandStep boot_path_step(const QString &description, const QStringList &argv)
{
    CommandStep step{description, argv};
    step.writes_boot_path = true;
    return step;
}

// A step that runs only when every step before it succeeded (CommandStep::only_after_success).
inline CommandStep after_success_step(const QString &description, const QStringList &argv)
{
    CommandStep step{description, argv};
    step.only_after_success = true;
    return step;
}

// A step that runs whatever happened before it (CommandStep::always_runs).
inline CommandStep clean_up_step(const QString &description, const QStringList &argv)
{
    CommandStep step{description, argv};
    step.always_runs = true;
    return step;
}

inline bool has_clean_up(const CommandSequence &commands)
{
    for (const CommandStep &step : commands) {
        if (step.always_runs)
            return true;
    }
    return false;
}

// The argument vectors of a sequence, as a confirmation lists them.
inline QList<QStringList> argv_list(const CommandSequence &commands)
{
    QList<QStringList> vectors;
    vectors.reserve(commands.size());
    for (const CommandStep &step : commands)
        vectors << step.argv;
    return vectors;
}

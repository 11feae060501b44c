#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "app/fitted_message_box.h"
#include "app/main_window.h"
#include "exec/chain_protocol.h"
#include "exec/elevation.h"
#include "exec/privileged_plan.h"
#include "exec/which.h"

bool Ostrel::confirm(const QString &title, const QList<QStringList> &argv_list, const QString &extra)
{
    CommandSequence commands;
    for (const QStringList &argv : argv_list)
        commands.append({QString(), argv});
    return confirm(title, commands, extra);
}

bool Ostrel::confirm(const QString &title, const CommandSequence &commands, const QString &extra)
{
    const Confirmation confirmation = confirmation_of(commands, extra);
    FittedMessageBox box(QMessageBox::Question, title, confirmation.text, QMessageBox::NoButton, this);
    box.setTextFormat(Qt::PlainText);
    if (!confirmation.details.isEmpty())
        box.setDetailedText(confirmation.details);
    // One role for both keeps them in the order added, Yes then No, whatever
    // order the desktop's button layout would give the standard Yes and No.
    QPushButton *yes = box.addButton(tr("Yes"), QMessageBox::ActionRole);
    QPushButton *no = box.addButton(tr("No"), QMessageBox::ActionRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

void Ostrel::announce_done(bool all_ok)
{
    if (all_ok)
        log(done_ok_notice(), QStringLiteral("done"));
    else
        log(done_error_notice(), QStringLiteral("err"));
}

void Ostrel::run_privileged(const CommandSequence &commands, OnDone on_done)
{
    if (!on_done)
        on_done = [this](bool all_ok) { announce_done(all_ok); };
    run_privileged_reported(commands,
                            [on_done = std::move(on_done)](const SequenceReport &report) { on_done(report.all_ok); });
}

void Ostrel::run_privileged_reported(const CommandSequence &commands, OnReport on_report)
{
    // As root pkexec is never looked for.
    const bool is_root = machine_.is_root();
    const QString &pkexec = machine_.pkexec;
    const Elevation route = choose_elevation(is_root, !is_root && is_executable_file(pkexec));
    if (route == Elevation::Unavailable) {
        show_error(app_title(), no_pkexec_message());
        return;
    }
    bool started = false;
    if (route == Elevation::Direct) {
        const QString chain = chain_program();
        if (chain.isEmpty()) {
            show_error(app_title(), chain_missing_message(machine_.path(CHAIN_PROGRAM_PATH)));
            return;
        }
        started = runner_.run_supervised(chain, commands, noting_outcome(std::move(on_report)));
    } else {
        // A shell's "&&" cannot carry a clean-up that must run after a failure.
        const QString installed = machine_.path(CHAIN_PROGRAM_PATH);
        if (has_clean_up(commands) && !is_executable_file(installed)) {
            show_error(app_title(), chain_missing_message(installed));
            return;
        }
        started = runner_.run_sequence_reported({pkexec_route_step(commands)}, noting_outcome(std::move(on_report)));
    }
    // Set only when the runner took the sequence; sequence_ended() clears it.
    if (started)
        sequence_changes_system_ = true;
}

// Through pkexec, the installed chain runner (the one our polkit action names);
// a build run from its own folder has no such action and keeps the shell.
CommandStep Ostrel::pkexec_route_step(const CommandSequence &commands) const
{
    const QString installed = machine_.path(CHAIN_PROGRAM_PATH);
    if (is_executable_file(installed))
        return pkexec_chain_step(commands, installed, runner_.timeout(), machine_.pkexec);
    return pkexec_step(commands, machine_.pkexec);
}

// The runner installed with the program: by its Debian package's path, or, for
// an install under another prefix (`cmake --install`, /usr/local) or a build run
// from its own folder (scripts/run-app under sudo), beside the program.
QString Ostrel::chain_program() const
{
    const QString installed = machine_.path(CHAIN_PROGRAM_PATH);
    if (is_executable_file(installed) || !machine_.root.isEmpty())
        return is_executable_file(installed) ? installed : QString();
    const QString here = QCoreApplication::applicationDirPath();
    for (const QString &beside :
         {here + QStringLiteral("/../libexec/ostrel/ostrel-chain"), here + QStringLiteral("/ostrel-chain")}) {
        if (is_executable_file(beside))
            return QFileInfo(beside).canonicalFilePath();
    }
    return {};
}

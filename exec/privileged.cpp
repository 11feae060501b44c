#include <QMessageBox>
#include <QPushButton>

#include "app/main_window.h"
#include "exec/elevation.h"
#include "exec/privileged_plan.h"
#include "exec/which.h"

bool Ostrel::confirm(const QString &title, const QList<QStringList> &argv_list, const QString &extra)
{
    QMessageBox box(QMessageBox::Question, title, confirmation_text(argv_list, extra), QMessageBox::NoButton, this);
    box.setTextFormat(Qt::PlainText);
    // One role for both keeps them in the order added, Yes then No, whatever
    // order the desktop's button layout would give the standard Yes and No.
    QPushButton *yes = box.addButton(QStringLiteral("Yes"), QMessageBox::ActionRole);
    QPushButton *no = box.addButton(QStringLiteral("No"), QMessageBox::ActionRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

void Ostrel::announce_done(bool all_ok)
{
    if (all_ok)
        log(DONE_OK_NOTICE, QStringLiteral("done"));
    else
        log(DONE_ERROR_NOTICE, QStringLiteral("err"));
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
    const Elevation route = choose_elevation(is_root, !is_root && which(QStringLiteral("pkexec")));
    if (route == Elevation::Unavailable) {
        show_error(APP_TITLE, NO_PKEXEC_MESSAGE);
        return;
    }
    const CommandSequence to_run = route == Elevation::Direct ? commands : CommandSequence{pkexec_step(commands)};
    // Set only when the runner took the sequence; sequence_ended() clears it.
    if (runner_.run_sequence_reported(to_run, noting_outcome(std::move(on_report))))
        sequence_changes_system_ = true;
}

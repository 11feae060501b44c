#include "app/main_window.h"

#include <cstdio>

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include "app/close_request.h"
#include "app/fitted_message_box.h"
#include "app/log_file.h"

// Closing the window and quitting on a signal while commands change the
// system: the window stays until they have ended, then closes only after a
// success; a failure keeps it open with the log (saved, when no one watches).

void Ostrel::sequence_ended()
{
    running_step_.reset();
    elapsed_timer_->stop();
    progress_panel_->hide();
    sequence_changes_system_ = false;
    if (!close_when_done_)
        return;
    // Posted, so that what the completion callback logged is in the view first.
    if (ended_well())
        queue_->post([this] { close(); });
    else
        queue_->post([this] { stay_open_after_failure(); });
}

OnReport Ostrel::noting_outcome(OnReport on_report)
{
    return [this, on_report = std::move(on_report)](const SequenceReport &report) {
        changes_succeeded_ = report.all_ok;
        attention_needed_ = false;
        if (on_report)
            on_report(report);
    };
}

void Ostrel::log_attention(const QString &text, const QString &tag)
{
    attention_needed_ = true;
    log(text, tag);
}

void Ostrel::stay_open_after_failure()
{
    close_when_done_ = false;
    const StayReason reason = changes_succeeded_ ? StayReason::Warning : StayReason::Failure;
    QString saved_log;
    QString save_error;
    if (quit_requested_) {
        quit_requested_ = false;
        const QString dir = unattended_log_dir(qEnvironmentVariable("XDG_STATE_HOME"), QDir::homePath());
        saved_log = QDir(dir).filePath(log_file_name(QDateTime::currentDateTime()));
        if (!QDir().mkpath(dir))
            save_error = tr("cannot create the folder");
        else
            save_error = write_text_file_atomically(saved_log, logbox_->toPlainText() + stayed_open_note(reason));
        std::fputs(stayed_open_stderr_line(saved_log, save_error, reason).toLocal8Bit().constData(), stderr);
    }
    append_log(stayed_open_note(reason),
               reason == StayReason::Failure ? QStringLiteral("err") : QStringLiteral("warn"));
    FittedMessageBox box(reason == StayReason::Failure ? QMessageBox::Critical : QMessageBox::Warning, app_title(),
                         stayed_open_text(saved_log, save_error, reason), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool Ostrel::changing_commands_running() const
{
    return runner_.busy() && sequence_changes_system_;
}

void Ostrel::closeEvent(QCloseEvent *event)
{
    if (!changing_commands_running()) {
        event->accept();
        return;
    }
    event->ignore();
    const CommandStep running = running_step_.value_or(CommandStep{});
    FittedMessageBox box(QMessageBox::Warning, app_title(), close_while_running_text(running), QMessageBox::NoButton,
                         this);
    box.setTextFormat(Qt::PlainText);
    QPushButton *keep_open = box.addButton(keep_open_button(), QMessageBox::ActionRole);
    QPushButton *close_later = box.addButton(close_when_done_button(), QMessageBox::ActionRole);
    box.setDefaultButton(keep_open);
    box.setEscapeButton(keep_open);
    box.exec();
    if (box.clickedButton() != close_later) {
        // A close asked for earlier is taken back: the user wants to stay.
        if (close_when_done_)
            log(close_cancelled_note(), QStringLiteral("meta"));
        close_when_done_ = false;
        quit_requested_ = false;
        return;
    }
    if (!runner_.busy()) {
        // The commands ended while the question was open.
        if (ended_well())
            close();
        else
            stay_open_after_failure();
        return;
    }
    if (!close_when_done_)
        log(close_when_done_note(), QStringLiteral("meta"));
    close_when_done_ = true;
}

void Ostrel::request_quit(int signal_number)
{
    if (!changing_commands_running()) {
        QApplication::quit();
        return;
    }
    if (!close_when_done_)
        log(quit_requested_note(signal_number), QStringLiteral("warn"));
    close_when_done_ = true;
    quit_requested_ = true;
}

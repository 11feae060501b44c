#include "app/main_window.h"
#include "app/object_name.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include "app/progress_texts.h"

// The panel under the buttons that shows the running step, its number and
// its seconds.

// Under the note: the running command, how long it has run, and which of the
// sequence's commands it is. Hidden while nothing runs.
QWidget *Ostrel::build_progress_panel()
{
    progress_panel_ = new QWidget;
    set_object_name(progress_panel_, QStringLiteral("progress_panel"));
    // Its texts never widen the panel: the buttons alone set the column's width.
    progress_panel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto *layout = new QVBoxLayout(progress_panel_);
    layout->setContentsMargins(0, 12, 0, 0);
    layout->setSpacing(4);

    // A step's description holds file names ("Quarantine {name}"), which must
    // never be read as markup.
    progress_command_ = new QLabel;
    set_object_name(progress_command_, QStringLiteral("progress_command"));
    progress_command_->setTextFormat(Qt::PlainText);
    progress_command_->setWordWrap(true);
    layout->addWidget(progress_command_);

    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    progress_bar_ = new QProgressBar;
    set_object_name(progress_bar_, QStringLiteral("progress_bar"));
    // No range: a command's duration is unknown, so the bar only shows that it runs.
    progress_bar_->setRange(0, 0);
    progress_bar_->setTextVisible(false);
    row->addWidget(progress_bar_, 1);
    progress_step_ = new QLabel;
    set_object_name(progress_step_, QStringLiteral("progress_step"));
    progress_step_->setTextFormat(Qt::PlainText);
    row->addWidget(progress_step_);
    layout->addLayout(row);

    progress_elapsed_ = new QLabel;
    set_object_name(progress_elapsed_, QStringLiteral("progress_elapsed"));
    progress_elapsed_->setTextFormat(Qt::PlainText);
    layout->addWidget(progress_elapsed_);

    // The worker posts nothing while a command runs; this timer on the UI
    // thread keeps the seconds moving.
    elapsed_timer_ = new QTimer(this);
    elapsed_timer_->setInterval(200);
    connect(elapsed_timer_, &QTimer::timeout, this, &Ostrel::update_elapsed);

    progress_panel_->hide();
    return progress_panel_;
}

void Ostrel::update_elapsed()
{
    progress_elapsed_->setText(elapsed_text(step_clock_.elapsed() / 1000));
}

void Ostrel::step_started(int index, int count, const CommandStep &step)
{
    running_step_ = step;
    progress_command_->setText(step.description);
    progress_step_->setText(step_count_text(index, count));
    step_clock_.start();
    update_elapsed();
    progress_panel_->show();
    elapsed_timer_->start();
}

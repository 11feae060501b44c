#include "app/main_window.h"

#include <cstdio>
#include <exception>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "actions/deep_clean_plan.h"
#include "actions/internal_repair_plan.h"
#include "app/close_request.h"
#include "app/danger_colour.h"
#include "app/log_file.h"
#include "app/log_tags.h"
#include "app/progress_texts.h"
#include "app/startup_messages.h"
#include "exec/privileged_plan.h"
#include "exec/tool_query.h"
#include "exec/which.h"
#include "guards/guard_verdict.h"

namespace {

const QString MONO = QStringLiteral("DejaVu Sans Mono");

// Qt takes the X11 class hint once, when the first window is created: the
// instance from RESOURCE_NAME (main() passes Qt no -name option) and the class
// from the application name.
void set_class_hint()
{
    qputenv("RESOURCE_NAME", "ostrel");
    QCoreApplication::setApplicationName(QStringLiteral("Ostrel"));
}

void set_default_fonts()
{
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    const QFont mono(MONO, 10);
    for (const char *entry_class : {"QLineEdit", "QTextEdit", "QPlainTextEdit", "QSpinBox"})
        QApplication::setFont(mono, entry_class);
}

QFrame *padded_frame(int horizontal, int vertical, QLayout *layout)
{
    auto *frame = new QFrame;
    layout->setContentsMargins(horizontal, vertical, horizontal, vertical);
    frame->setLayout(layout);
    return frame;
}

void add_with_margins(QVBoxLayout *layout, QWidget *widget, int above, int below)
{
    // Layout spacing is zero; each widget carries its own space above and below.
    auto *holder = new QVBoxLayout;
    holder->setContentsMargins(0, above, 0, below);
    holder->addWidget(widget);
    layout->addLayout(holder);
}

} // namespace

Ostrel::Ostrel(Machine machine, QWidget *parent)
    : QWidget(parent), machine_(std::move(machine)), queue_(std::make_shared<PostQueue>(this)), runner_(*this)
{
    set_class_hint();
    set_default_fonts();
    setWindowTitle(APP_TITLE);
    resize(980, 640);
    setMinimumSize(760, 480);
    _build_ui();
    _startup_checks();
}

Ostrel::~Ostrel()
{
    // A sequence may still be running: from now on its posts are dropped.
    queue_->close();
}

void Ostrel::btn(const QString &text, void (Ostrel::*command)(), bool danger)
{
    auto *button = new QPushButton(text);
    button->setObjectName(QStringLiteral("action_%1").arg(buttons_.size() + 1));
    if (danger) {
        danger_buttons_.append(button);
        // A theme switched at run time changes the face the red must read on.
        button->installEventFilter(this);
        update_danger_text(button);
    }
    connect(button, &QPushButton::clicked, this, [this, command] { run_handler(command); });
    add_with_margins(actions_layout_, button, 3, 3);
    buttons_.append(button);
}

void Ostrel::update_danger_text(QPushButton *button)
{
    // Only the enabled looks are red, so a disabled button still looks disabled.
    // The face (Button) is not set here and so keeps following the theme.
    QPalette palette = button->palette();
    bool changed = false;
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        const QColor face = palette.color(group, QPalette::Button);
        const QColor text(colour_name(danger_text_colour({face.red(), face.green(), face.blue()})));
        if (palette.color(group, QPalette::ButtonText) != text || !palette.isBrushSet(group, QPalette::ButtonText)) {
            palette.setColor(group, QPalette::ButtonText, text);
            changed = true;
        }
    }
    // Setting the palette sends another PaletteChange, which then finds nothing to change.
    if (changed)
        button->setPalette(palette);
}

bool Ostrel::eventFilter(QObject *watched, QEvent *event)
{
    const bool palette_changed =
        event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange;
    if (palette_changed) {
        auto *button = qobject_cast<QPushButton *>(watched);
        if (button != nullptr && danger_buttons_.contains(button))
            update_danger_text(button);
    }
    return QWidget::eventFilter(watched, event);
}

void Ostrel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::PaletteChange && event->type() != QEvent::ApplicationPaletteChange)
        return;
    // Widgets under a style sheet keep the palette they were polished with, so
    // a theme switched at run time would not reach the panel's buttons: setting
    // the sheet again polishes them with the new one.
    if (actions_panel_ != nullptr)
        actions_panel_->setStyleSheet(actions_panel_->styleSheet());
    for (QPushButton *button : danger_buttons_)
        update_danger_text(button);
}

void Ostrel::run_handler(void (Ostrel::*command)())
{
    try {
        (this->*command)();
    } catch (const QueryTimedOut &timed_out) {
        // Refuse rather than go on with an unknown answer.
        show_error(APP_TITLE, timed_out.user_message());
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "ostrel: %s\n", failure.what());
    }
}

void Ostrel::_build_ui()
{
    actions_layout_ = new QVBoxLayout;
    actions_layout_->setSpacing(0);
    auto *left = padded_frame(10, 10, actions_layout_);
    left->setObjectName(QStringLiteral("actions_panel"));
    actions_panel_ = left;
    left->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // One style sheet for the panel: button texts aligned left.
    left->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 4px 8px; }"));

    auto *heading = new QLabel(QStringLiteral("Actions"));
    heading->setObjectName(QStringLiteral("heading"));
    QFont heading_font(QApplication::font().family(), 11);
    heading_font.setBold(true);
    heading->setFont(heading_font);
    heading->setAlignment(Qt::AlignLeft);
    add_with_margins(actions_layout_, heading, 0, 6);

    btn(QStringLiteral("1. Diagnose (safe, read-only)"), &Ostrel::action_diagnose);
    btn(QStringLiteral("2. Show boot menu entries (grub.cfg)"), &Ostrel::action_show_menu);
    btn(QStringLiteral("3. Rebuild boot menu (update-grub)"), &Ostrel::action_update_grub);
    btn(REINSTALL_INTERNAL_BUTTON, &Ostrel::action_reinstall_internal, true);
    btn(QStringLiteral("5. Make external drive self-booting"), &Ostrel::action_install_removable, true);
    btn(QStringLiteral("6. Change UEFI boot order"), &Ostrel::action_boot_order, true);
    btn(DEEP_CLEAN_BUTTON, &Ostrel::action_deep_clean, true);
    btn(QStringLiteral("8. Post-upgrade GRUB repair"), &Ostrel::action_post_upgrade, true);

    actions_layout_->addWidget(new QLabel(QString()));

    auto *clear = new QPushButton(QStringLiteral("Clear log"));
    clear->setObjectName(QStringLiteral("clear_log"));
    connect(clear, &QPushButton::clicked, this, &Ostrel::clear_log);
    add_with_margins(actions_layout_, clear, 3, 3);

    auto *note = new QLabel(
        QStringLiteral("Red actions modify the system.\nEach one shows its command and\nasks for confirmation first."));
    note->setObjectName(QStringLiteral("note"));
    note->setAlignment(Qt::AlignLeft);
    note->setStyleSheet(QStringLiteral("color: #555;"));
    add_with_margins(actions_layout_, note, 12, 0);
    actions_layout_->addWidget(build_progress_panel());
    actions_layout_->addStretch(1);

    logbox_ = new QTextEdit;
    logbox_->setObjectName(QStringLiteral("logbox"));
    logbox_->setReadOnly(true);
    logbox_->setLineWrapMode(QTextEdit::WidgetWidth);
    logbox_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    logbox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    logbox_->setFont(QFont(MONO, 9));
    // The tag colours are chosen for a light page; keep it light under dark themes.
    QPalette page = logbox_->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        page.setColor(group, QPalette::Base, Qt::white);
        page.setColor(group, QPalette::Text, Qt::black);
    }
    logbox_->setPalette(page);

    save_log_action_ = new QAction(SAVE_LOG_ACTION, this);
    save_log_action_->setObjectName(QStringLiteral("save_log"));
    save_log_action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    save_log_action_->setShortcutContext(Qt::WindowShortcut);
    connect(save_log_action_, &QAction::triggered, this, &Ostrel::save_log);
    addAction(save_log_action_);
    logbox_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(logbox_, &QWidget::customContextMenuRequested, this, &Ostrel::show_log_menu);

    auto *right_layout = new QVBoxLayout;
    right_layout->addWidget(logbox_);
    auto *right = padded_frame(4, 10, right_layout);
    right->setObjectName(QStringLiteral("log_panel"));

    auto *window_layout = new QHBoxLayout(this);
    window_layout->setContentsMargins(0, 0, 0, 0);
    window_layout->setSpacing(0);
    window_layout->addWidget(left);
    window_layout->addWidget(right, 1);
}

// Under the note: the running command, how long it has run, and which of the
// sequence's commands it is. Hidden while nothing runs.
QWidget *Ostrel::build_progress_panel()
{
    progress_panel_ = new QWidget;
    progress_panel_->setObjectName(QStringLiteral("progress_panel"));
    // Its texts never widen the panel: the buttons alone set the column's width.
    progress_panel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto *layout = new QVBoxLayout(progress_panel_);
    layout->setContentsMargins(0, 12, 0, 0);
    layout->setSpacing(4);

    // A step's description holds file names ("Quarantine {name}"), which must
    // never be read as markup.
    progress_command_ = new QLabel;
    progress_command_->setObjectName(QStringLiteral("progress_command"));
    progress_command_->setTextFormat(Qt::PlainText);
    progress_command_->setWordWrap(true);
    layout->addWidget(progress_command_);

    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    progress_bar_ = new QProgressBar;
    progress_bar_->setObjectName(QStringLiteral("progress_bar"));
    // No range: a command's duration is unknown, so the bar only shows that it runs.
    progress_bar_->setRange(0, 0);
    progress_bar_->setTextVisible(false);
    row->addWidget(progress_bar_, 1);
    progress_step_ = new QLabel;
    progress_step_->setObjectName(QStringLiteral("progress_step"));
    progress_step_->setTextFormat(Qt::PlainText);
    row->addWidget(progress_step_);
    layout->addLayout(row);

    progress_elapsed_ = new QLabel;
    progress_elapsed_->setObjectName(QStringLiteral("progress_elapsed"));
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

void Ostrel::_startup_checks()
{
    const bool uefi = QFileInfo(machine_.path(QStringLiteral("/sys/firmware/efi"))).isDir();
    for (const LogLine &line :
         startup_messages(machine_.is_root(), uefi, [this](const QString &tool) { return tool_available(tool); }))
        log(line.text, line.tag);
}

// The GRUB tools only ever run as root: through pkexec they are found on
// pkexec's own PATH, which has the sbin folders a normal user's PATH lacks.
bool Ostrel::tool_available(const QString &tool) const
{
    if (which(tool))
        return true;
    const bool root_only = tool == QLatin1String("grub-install") || tool == QLatin1String("update-grub");
    if (!root_only || machine_.is_root())
        return false;
    for (const QString &dir : PKEXEC_PATH.split(QLatin1Char(':'))) {
        if (QFileInfo(machine_.path(dir + QLatin1Char('/') + tool)).isExecutable())
            return true;
    }
    return false;
}

void Ostrel::log(const QString &text, const QString &tag)
{
    queue_->post([this, text, tag] { append_log(text, tag); });
}

void Ostrel::append_log(const QString &text, const QString &tag)
{
    QTextCursor cursor(logbox_->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text, log_tag_format(tag, logbox_->font()));
    // Every insertion shows the end, also when the user had scrolled up.
    logbox_->moveCursor(QTextCursor::End);
    logbox_->ensureCursorVisible();
    logbox_->verticalScrollBar()->setValue(logbox_->verticalScrollBar()->maximum());
}

void Ostrel::clear_log()
{
    logbox_->clear();
}

void Ostrel::save_log()
{
    const QString proposed = QDir::home().filePath(log_file_name(QDateTime::currentDateTime()));
    const QString path = QFileDialog::getSaveFileName(this, SAVE_LOG_DIALOG_TITLE, proposed, SAVE_LOG_FILTER);
    if (path.isEmpty())
        return;
    // The text as it is now: lines that arrived while the dialog was open are in it.
    const QString reason = write_text_file_atomically(path, logbox_->toPlainText());
    if (!reason.isEmpty())
        show_error(APP_TITLE, save_log_failed_text(path, reason));
}

// The view's own menu (Copy, Select All) with the save beneath it.
void Ostrel::show_log_menu(const QPoint &pos)
{
    // The menu looks for a link under the mouse in document coordinates.
    const QPoint in_document =
        pos + QPoint(logbox_->horizontalScrollBar()->value(), logbox_->verticalScrollBar()->value());
    const std::unique_ptr<QMenu> menu(logbox_->createStandardContextMenu(in_document));
    menu->setObjectName(QStringLiteral("log_menu"));
    menu->addSeparator();
    menu->addAction(save_log_action_);
    menu->exec(logbox_->viewport()->mapToGlobal(pos));
}

void Ostrel::set_buttons_enabled(bool enabled)
{
    for (QPushButton *button : buttons_)
        button->setEnabled(enabled);
}

// Message texts carry file names, device labels and tools' output: shown as
// plain text, a name such as "<font size=7>ALL DONE" cannot dress up as Ostrel's own words.
void Ostrel::inform(const QString &text)
{
    QMessageBox box(QMessageBox::Information, APP_TITLE, text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void Ostrel::show_error(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool Ostrel::refused(const GuardVerdict &verdict)
{
    if (verdict.refusal)
        show_error(APP_TITLE, *verdict.refusal);
    return verdict.refusal.has_value();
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

void Ostrel::sequence_ended()
{
    running_step_.reset();
    elapsed_timer_->stop();
    progress_panel_->hide();
    sequence_changes_system_ = false;
    if (!close_when_done_)
        return;
    // Posted, so that what the completion callback logged is in the view first.
    if (changes_succeeded_)
        queue_->post([this] { close(); });
    else
        queue_->post([this] { stay_open_after_failure(); });
}

OnReport Ostrel::noting_outcome(OnReport on_report)
{
    return [this, on_report = std::move(on_report)](const SequenceReport &report) {
        changes_succeeded_ = report.all_ok;
        if (on_report)
            on_report(report);
    };
}

void Ostrel::stay_open_after_failure()
{
    close_when_done_ = false;
    QString saved_log;
    QString save_error;
    if (quit_requested_) {
        quit_requested_ = false;
        const QString dir = unattended_log_dir(qEnvironmentVariable("XDG_STATE_HOME"), QDir::homePath());
        saved_log = QDir(dir).filePath(log_file_name(QDateTime::currentDateTime()));
        if (!QDir().mkpath(dir))
            save_error = QStringLiteral("cannot create the folder");
        else
            save_error = write_text_file_atomically(saved_log, logbox_->toPlainText() + stayed_open_note());
        std::fputs(stayed_open_stderr_line(saved_log, save_error).toLocal8Bit().constData(), stderr);
    }
    append_log(stayed_open_note(), QStringLiteral("err"));
    show_error(APP_TITLE, stayed_open_text(saved_log, save_error));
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
    QMessageBox box(QMessageBox::Warning, APP_TITLE, close_while_running_text(running), QMessageBox::NoButton, this);
    box.setTextFormat(Qt::PlainText);
    QPushButton *keep_open = box.addButton(KEEP_OPEN_BUTTON, QMessageBox::ActionRole);
    QPushButton *close_later = box.addButton(CLOSE_WHEN_DONE_BUTTON, QMessageBox::ActionRole);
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
        if (changes_succeeded_)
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

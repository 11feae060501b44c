#include "app/main_window.h"
#include "app/object_name.h"

#include <cstdio>
#include <exception>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "actions/dead_entries_plan.h"
#include "actions/deep_clean_plan.h"
#include "actions/fallback_loader_fix_plan.h"
#include "actions/internal_repair_plan.h"
#include "actions/portable_install_plan.h"
#include "actions/windows_once_plan.h"
#include "app/danger_colour.h"
#include "app/fitted_message_box.h"
#include "app/log_file.h"
#include "app/startup_messages.h"
#include "diagnosis/forum_report.h"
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
    setWindowTitle(app_title());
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
    set_object_name(button, QStringLiteral("action_%1").arg(buttons_.size() + 1));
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
        const Rgb red = danger_text_colour({face.red(), face.green(), face.blue()});
        const QColor text(red.r, red.g, red.b);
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
        show_error(app_title(), timed_out.user_message());
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "ostrel: %s\n", failure.what());
    }
}

void Ostrel::_build_ui()
{
    actions_layout_ = new QVBoxLayout;
    actions_layout_->setSpacing(0);
    auto *left = padded_frame(10, 10, actions_layout_);
    set_object_name(left, QStringLiteral("actions_panel"));
    actions_panel_ = left;
    left->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // One style sheet for the panel: button texts aligned left.
    left->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 4px 8px; }"));

    auto *heading = new QLabel(tr("Actions"));
    set_object_name(heading, QStringLiteral("heading"));
    QFont heading_font(QApplication::font().family(), 11);
    heading_font.setBold(true);
    heading->setFont(heading_font);
    heading->setAlignment(Qt::AlignLeft);
    add_with_margins(actions_layout_, heading, 0, 6);

    btn(tr("1. Diagnose (safe, read-only)"), &Ostrel::action_diagnose);
    btn(tr("2. Show boot menu entries (grub.cfg)"), &Ostrel::action_show_menu);
    btn(tr("3. Rebuild boot menu (update-grub)"), &Ostrel::action_update_grub);
    btn(reinstall_internal_button(), &Ostrel::action_reinstall_internal, true);
    btn(portable_install_button(), &Ostrel::action_install_removable, true);
    btn(tr("6. Change UEFI boot order"), &Ostrel::action_boot_order, true);
    btn(deep_clean_button(), &Ostrel::action_deep_clean, true);
    btn(post_upgrade_button(), &Ostrel::action_post_upgrade, true);

    actions_layout_->addWidget(new QLabel(QString()));

    auto *clear = new QPushButton(tr("Clear log"));
    set_object_name(clear, QStringLiteral("clear_log"));
    connect(clear, &QPushButton::clicked, this, &Ostrel::clear_log);
    add_with_margins(actions_layout_, clear, 3, 3);

    auto *note =
        new QLabel(tr("Red actions modify the system.\nEach one shows its command and\nasks for confirmation first."));
    set_object_name(note, QStringLiteral("note"));
    note->setAlignment(Qt::AlignLeft);
    note->setStyleSheet(QStringLiteral("color: #555;"));
    add_with_margins(actions_layout_, note, 12, 0);
    actions_layout_->addWidget(build_progress_panel());
    actions_layout_->addStretch(1);

    logbox_ = new QTextEdit;
    set_object_name(logbox_, QStringLiteral("logbox"));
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

    save_log_action_ = new QAction(save_log_action_text(), this);
    set_object_name(save_log_action_, QStringLiteral("save_log"));
    save_log_action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    save_log_action_->setShortcutContext(Qt::WindowShortcut);
    connect(save_log_action_, &QAction::triggered, this, &Ostrel::save_log);
    addAction(save_log_action_);
    copy_report_action_ = new QAction(copy_report_label(), this);
    set_object_name(copy_report_action_, QStringLiteral("copy_report"));
    connect(copy_report_action_, &QAction::triggered, this, [this] { run_handler(&Ostrel::copy_report); });
    windows_once_action_ = new QAction(windows_once_action(), this);
    set_object_name(windows_once_action_, QStringLiteral("windows_once"));
    connect(windows_once_action_, &QAction::triggered, this,
            [this] { run_handler(&Ostrel::action_restart_into_windows_once); });
    fallback_fix_action_ = new QAction(fallback_fix_action(), this);
    set_object_name(fallback_fix_action_, QStringLiteral("fallback_fix"));
    connect(fallback_fix_action_, &QAction::triggered, this,
            [this] { run_handler(&Ostrel::action_fallback_loader_fix); });
    dead_entries_action_ = new QAction(dead_entries_action(), this);
    set_object_name(dead_entries_action_, QStringLiteral("dead_entries"));
    connect(dead_entries_action_, &QAction::triggered, this,
            [this] { run_handler(&Ostrel::action_remove_dead_entries); });
    logbox_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(logbox_, &QWidget::customContextMenuRequested, this, &Ostrel::show_log_menu);

    auto *right_layout = new QVBoxLayout;
    right_layout->addWidget(logbox_);
    auto *right = padded_frame(4, 10, right_layout);
    set_object_name(right, QStringLiteral("log_panel"));

    auto *window_layout = new QHBoxLayout(this);
    window_layout->setContentsMargins(0, 0, 0, 0);
    window_layout->setSpacing(0);
    window_layout->addWidget(left);
    window_layout->addWidget(right, 1);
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

void Ostrel::set_buttons_enabled(bool enabled)
{
    for (QPushButton *button : buttons_)
        button->setEnabled(enabled);
}

// Message texts carry file names, device labels and tools' output: shown as
// plain text, a name such as "<font size=7>ALL DONE" cannot dress up as Ostrel's own words.
void Ostrel::inform(const QString &text)
{
    FittedMessageBox box(QMessageBox::Information, app_title(), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void Ostrel::show_error(const QString &title, const QString &text)
{
    FittedMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool Ostrel::refused(const GuardVerdict &verdict)
{
    if (verdict.refusal)
        show_error(app_title(), *verdict.refusal);
    return verdict.refusal.has_value();
}

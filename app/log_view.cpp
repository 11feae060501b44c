#include "app/main_window.h"
#include "app/object_name.h"

#include <memory>

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>

#include "app/log_file.h"
#include "app/log_tags.h"

// The log view: every line goes through the post queue, in order; the view
// keeps its end in sight; the log is saved from its menu.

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
    const QString path = QFileDialog::getSaveFileName(this, save_log_dialog_title(), proposed, save_log_filter());
    if (path.isEmpty())
        return;
    // The text as it is now: lines that arrived while the dialog was open are in it.
    const QString reason = write_text_file_atomically(path, logbox_->toPlainText());
    if (!reason.isEmpty())
        show_error(app_title(), save_log_failed_text(path, reason));
}

// The view's own menu (Copy, Select All) with the save beneath it.
void Ostrel::show_log_menu(const QPoint &pos)
{
    // The menu looks for a link under the mouse in document coordinates.
    const QPoint in_document =
        pos + QPoint(logbox_->horizontalScrollBar()->value(), logbox_->verticalScrollBar()->value());
    const std::unique_ptr<QMenu> menu(logbox_->createStandardContextMenu(in_document));
    set_object_name(menu.get(), QStringLiteral("log_menu"));
    menu->addSeparator();
    menu->addAction(save_log_action_);
    menu->addAction(copy_report_action_);
    menu->addSeparator();
    menu->addAction(windows_once_action_);
    menu->addAction(fallback_fix_action_);
    menu->addAction(dead_entries_action_);
    menu->exec(logbox_->viewport()->mapToGlobal(pos));
}

#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <QList>
#include <QMessageBox>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "app/main_window.h"
#include "support/qt_printers.h"

class QPushButton;

// Runs the event loop until `done` holds or `limit` passes; false on time-out.
bool wait_until(const std::function<bool()> &done, std::chrono::milliseconds limit = std::chrono::milliseconds(10'000));

// Runs the event loop until the queue of posted calls is empty (a short settle).
void settle();

QString log_text(const Ostrel &window);

// A run of log text with one look, as the view shows it.
struct LogFragment {
    QString text;
    QString colour; // "#rrggbb", empty for the default
    bool bold = false;
    int point_size = 0;
};
QList<LogFragment> log_fragments(const Ostrel &window);
// The look of the fragment that holds `needle`, or nullopt.
std::optional<LogFragment> fragment_with(const Ostrel &window, const QString &needle);
QPushButton *action_button(const Ostrel &window, int number);

// The last line of the log ends with `suffix` once the runner has re-enabled
// the buttons and the completion callback has run.
bool wait_for_log(const Ostrel &window, const QString &needle,
                  std::chrono::milliseconds limit = std::chrono::milliseconds(10'000));
bool wait_idle(Ostrel &window, std::chrono::milliseconds limit = std::chrono::milliseconds(10'000));

// A modal dialog the test saw and how it answered it.
struct SeenDialog {
    QString kind; // "question", "critical", "information", "warning", "input", "file", or the class name
    QString title;
    QString text; // message text, the input dialog's label, or the file dialog's proposed file
    QStringList buttons;
    // How a message box reads its text: anything but plain lets a file name
    // such as "<font size=7>ALL DONE" render as markup.
    Qt::TextFormat text_format = Qt::AutoText;
    // The log of the window that opened the dialog, as it read when the
    // dialog appeared; empty for a dialog of another parent.
    QString window_log;
    QString details; // a message box's detailed text ("Show Details…")
    QRect geometry;  // on the screen, as the dialog was shown
    QList<QRect> button_geometries;
    QRect screen; // the available geometry of the dialog's screen
};

// Answers the modal dialogs that the window opens, in order, from a timer: the
// product code runs its real exec() loops. Each answer is a QMessageBox
// button, text typed into an input dialog, or a path typed into a file dialog
// (nullopt cancels either). A dialog
// with no answer left is closed with Escape and counted as unexpected.
class DialogAnswers {
public:
    struct Answer {
        QMessageBox::StandardButton button = QMessageBox::NoButton;
        std::optional<QString> input;
        bool press_enter = false; // answer with the default button instead
        bool is_input = false;
        QString button_text; // a button of our own, by its text
        bool is_file = false;
    };

    DialogAnswers();
    ~DialogAnswers();

    DialogAnswers &press(QMessageBox::StandardButton button);
    DialogAnswers &enter();
    DialogAnswers &escape();
    DialogAnswers &click(const QString &button_text);
    DialogAnswers &type(const QString &text);
    DialogAnswers &cancel_input();
    // A file dialog: the path typed into its file-name field, then accepted.
    DialogAnswers &choose_file(const QString &path);
    DialogAnswers &cancel_file();

    const QList<SeenDialog> &seen() const { return seen_; }
    int unexpected() const { return unexpected_; }
    bool all_used() const { return answers_.isEmpty(); }

private:
    void poll();

    QTimer timer_;
    QList<Answer> answers_;
    QList<SeenDialog> seen_;
    int unexpected_ = 0;
};

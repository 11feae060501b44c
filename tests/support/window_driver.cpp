#include "support/window_driver.h"

#include <algorithm>

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

bool wait_until(const std::function<bool()> &done, std::chrono::milliseconds limit)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limit.count())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

void settle()
{
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

QString log_text(const Ostrel &window)
{
    return window.findChild<QTextEdit *>(QStringLiteral("logbox"))->toPlainText();
}

QList<LogFragment> log_fragments(const Ostrel &window)
{
    QList<LogFragment> fragments;
    const QTextDocument *document = window.findChild<QTextEdit *>(QStringLiteral("logbox"))->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            LogFragment look;
            look.text = fragment.text();
            if (format.hasProperty(QTextFormat::ForegroundBrush))
                look.colour = format.foreground().color().name();
            look.bold = format.font().bold();
            look.point_size = format.font().pointSize();
            fragments.append(look);
        }
    }
    return fragments;
}

std::optional<LogFragment> fragment_with(const Ostrel &window, const QString &needle)
{
    const QList<LogFragment> fragments = log_fragments(window);
    for (const LogFragment &fragment : fragments) {
        if (fragment.text == needle)
            return fragment;
    }
    for (const LogFragment &fragment : fragments) {
        if (fragment.text.contains(needle))
            return fragment;
    }
    return std::nullopt;
}

QPushButton *action_button(const Ostrel &window, int number)
{
    return window.findChild<QPushButton *>(QStringLiteral("action_%1").arg(number));
}

bool wait_for_log(const Ostrel &window, const QString &needle, std::chrono::milliseconds limit)
{
    return wait_until([&] { return log_text(window).contains(needle); }, limit);
}

bool wait_idle(Ostrel &window, std::chrono::milliseconds limit)
{
    const bool done =
        wait_until([&] { return !window.runner().busy() && window.buttons().front()->isEnabled(); }, limit);
    settle();
    return done;
}

DialogAnswers::DialogAnswers()
{
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start();
}

DialogAnswers::~DialogAnswers()
{
    timer_.stop();
}

DialogAnswers &DialogAnswers::press(QMessageBox::StandardButton button)
{
    answers_.append({button, std::nullopt, false, false, {}});
    return *this;
}

DialogAnswers &DialogAnswers::enter()
{
    answers_.append({QMessageBox::NoButton, std::nullopt, true, false, {}});
    return *this;
}

DialogAnswers &DialogAnswers::escape()
{
    answers_.append({QMessageBox::NoButton, std::nullopt, false, false, {}});
    return *this;
}

DialogAnswers &DialogAnswers::click(const QString &button_text)
{
    answers_.append({QMessageBox::NoButton, std::nullopt, false, false, button_text});
    return *this;
}

DialogAnswers &DialogAnswers::type(const QString &text)
{
    answers_.append({QMessageBox::NoButton, text, false, true, {}});
    return *this;
}

DialogAnswers &DialogAnswers::cancel_input()
{
    answers_.append({QMessageBox::NoButton, std::nullopt, false, true, {}});
    return *this;
}

DialogAnswers &DialogAnswers::choose_file(const QString &path)
{
    Answer answer;
    answer.input = path;
    answer.is_file = true;
    answers_.append(answer);
    return *this;
}

DialogAnswers &DialogAnswers::cancel_file()
{
    Answer answer;
    answer.is_file = true;
    answers_.append(answer);
    return *this;
}

namespace {

QString icon_kind(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Question:
        return QStringLiteral("question");
    case QMessageBox::Critical:
        return QStringLiteral("critical");
    case QMessageBox::Information:
        return QStringLiteral("information");
    case QMessageBox::Warning:
        return QStringLiteral("warning");
    default:
        return QStringLiteral("none");
    }
}

// A standard button, or a button of our own that carries the standard text.
QAbstractButton *message_box_button(QMessageBox *box, QMessageBox::StandardButton which)
{
    if (QAbstractButton *button = box->button(which))
        return button;
    const QString text = which == QMessageBox::Yes  ? QStringLiteral("Yes")
                         : which == QMessageBox::No ? QStringLiteral("No")
                                                    : QString();
    for (QAbstractButton *button : box->buttons()) {
        if (!text.isEmpty() && button->text().remove(QLatin1Char('&')) == text)
            return button;
    }
    return nullptr;
}

void send_key(QWidget *to, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(to, &press);
    QCoreApplication::sendEvent(to, &release);
}

} // namespace

void DialogAnswers::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    // A property, not the address: the next dialog may reuse the last one's memory.
    if (modal == nullptr || !modal->isVisible() || modal->property("answered_by_test").toBool())
        return;
    modal->setProperty("answered_by_test", true);

    SeenDialog dialog;
    dialog.title = modal->windowTitle();
    if (auto *window = qobject_cast<Ostrel *>(modal->parentWidget()))
        dialog.window_log = log_text(*window);
    dialog.geometry = QRect(modal->mapToGlobal(QPoint()), modal->size());
    if (modal->screen())
        dialog.screen = modal->screen()->availableGeometry();
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        dialog.kind = icon_kind(box->icon());
        dialog.text = box->text();
        dialog.text_format = box->textFormat();
        dialog.details = box->detailedText();
        // In the order the user sees them, left to right.
        QList<QAbstractButton *> buttons = box->buttons();
        std::sort(buttons.begin(), buttons.end(), [](QAbstractButton *a, QAbstractButton *b) {
            return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
        });
        for (QAbstractButton *button : buttons) {
            dialog.buttons << button->text().remove(QLatin1Char('&'));
            dialog.button_geometries << QRect(button->mapToGlobal(QPoint()), button->size());
        }
    } else if (auto *input = qobject_cast<QInputDialog *>(modal)) {
        dialog.kind = QStringLiteral("input");
        dialog.text = input->labelText();
    } else if (auto *files = qobject_cast<QFileDialog *>(modal)) {
        dialog.kind = QStringLiteral("file");
        dialog.text = files->selectedFiles().value(0);
    } else {
        dialog.kind = QString::fromLatin1(modal->metaObject()->className());
    }
    seen_.append(dialog);

    if (answers_.isEmpty()) {
        ++unexpected_;
        send_key(modal, Qt::Key_Escape);
        return;
    }
    const Answer answer = answers_.takeFirst();
    if (auto *files = qobject_cast<QFileDialog *>(modal)) {
        if (!answer.is_file || !answer.input) {
            if (!answer.is_file)
                ++unexpected_;
            files->reject();
            return;
        }
        // Typed as a user would: a whole path in the file-name field.
        if (auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            name->setText(*answer.input);
        else
            files->selectFile(*answer.input);
        // The dialog's own Save button, which checks the typed name first.
        auto *box = files->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QPushButton *save = box ? box->button(files->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                                             : QDialogButtonBox::Open)
                                : nullptr;
        if (save != nullptr && save->isEnabled())
            save->click();
        else
            static_cast<QDialog *>(files)->accept();
        return;
    }
    if (auto *input = qobject_cast<QInputDialog *>(modal)) {
        if (answer.input) {
            input->setTextValue(*answer.input);
            input->accept();
        } else {
            input->reject();
        }
        return;
    }
    auto *box = qobject_cast<QMessageBox *>(modal);
    if (box && !answer.button_text.isEmpty()) {
        const QList<QAbstractButton *> buttons = box->buttons();
        const auto named = std::find_if(buttons.begin(), buttons.end(), [&](QAbstractButton *button) {
            return button->text().remove(QLatin1Char('&')) == answer.button_text;
        });
        if (named != buttons.end())
            (*named)->click();
        else
            ++unexpected_, send_key(modal, Qt::Key_Escape);
    } else if (answer.press_enter) {
        send_key(box ? box->defaultButton() ? static_cast<QWidget *>(box) : modal : modal, Qt::Key_Return);
    } else if (box && answer.button != QMessageBox::NoButton) {
        if (QAbstractButton *button = message_box_button(box, answer.button))
            button->click();
        else
            ++unexpected_, send_key(modal, Qt::Key_Escape);
    } else {
        send_key(modal, Qt::Key_Escape);
    }
}

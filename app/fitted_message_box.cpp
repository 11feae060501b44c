#include "app/fitted_message_box.h"
#include "app/object_name.h"

#include <algorithm>

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>

namespace {

// Room kept for what the desktop adds around a window (title bar, borders),
// which is not known before the window is shown.
constexpr int WINDOW_FRAME_ALLOWANCE = 48;
// The details' text box that "Show Details…" opens below the text.
constexpr int DETAILS_ALLOWANCE = 130;
constexpr int MIN_TEXT_HEIGHT = 120;

QRect available_geometry(const QWidget &widget)
{
    const QScreen *screen = widget.screen() ? widget.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

// QMessageBox sizes itself only while visible, here and on each layout request.
void FittedMessageBox::showEvent(QShowEvent *event)
{
    QMessageBox::showEvent(event);
    const int details = detailedText().isEmpty() ? 0 : DETAILS_ALLOWANCE;
    const int room = available_geometry(*this).height() - WINDOW_FRAME_ALLOWANCE - details;
    if (room > 0 && height() > room && !findChild<QScrollArea *>(QStringLiteral("message_scroll")))
        scroll_the_text(room);
    keep_on_screen();
}

void FittedMessageBox::resizeEvent(QResizeEvent *event)
{
    QMessageBox::resizeEvent(event);
    if (isVisible())
        keep_on_screen();
}

// A copy of the box's own label inside a scrolling area, in the label's place;
// Qt's label stays in the box, hidden, so that the box's own sizing, which
// works on it, carries on unchanged.
void FittedMessageBox::scroll_the_text(int room)
{
    auto *grid = qobject_cast<QGridLayout *>(layout());
    auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (grid == nullptr || label == nullptr)
        return;
    layout()->activate();
    const int text_width = label->width();
    const int around_text = height() - label->height();
    int row = 0, column = 0, rows = 1, columns = 1;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);

    auto *copy = new QLabel(label->text());
    set_object_name(copy, QStringLiteral("message_text"));
    copy->setTextFormat(label->textFormat());
    copy->setTextInteractionFlags(label->textInteractionFlags());
    copy->setWordWrap(true);
    copy->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *area = new QScrollArea(this);
    set_object_name(area, QStringLiteral("message_scroll"));
    area->setWidget(copy);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The text wraps a scroll bar narrower; the box keeps the width it chose.
    area->setFixedSize(text_width, std::max(MIN_TEXT_HEIGHT, room - around_text));

    label->hide();
    grid->addWidget(area, row, column, rows, columns);
    // Added to a box already being shown: a new child is hidden until shown.
    area->show();
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(this, &request);
}

void FittedMessageBox::keep_on_screen()
{
    const QRect available = available_geometry(*this);
    if (available.isEmpty())
        return;
    const QRect frame = frameGeometry();
    const int x =
        std::clamp(frame.x(), available.left(), std::max(available.left(), available.right() + 1 - frame.width()));
    const int y =
        std::clamp(frame.y(), available.top(), std::max(available.top(), available.bottom() + 1 - frame.height()));
    if (x != frame.x() || y != frame.y())
        move(x, y);
}

#pragma once

#include <QMessageBox>

// A message box sizes itself to its text, and a long text (button 5's install,
// the deep clean's list of foreign scripts) makes it taller than a laptop's
// screen, with Yes and No below the edge where only the keyboard reaches them.
// This one, when it would not fit the available height of its screen, moves the
// text into a scrolling area that leaves the buttons (and the room the details
// need, when shown) on the screen, and keeps itself inside the screen when it
// grows. Its text() stays what it was.
class FittedMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void scroll_the_text(int room);
    void keep_on_screen();
};

#pragma once

#include <QCursor>
#include <QGuiApplication>

// The window cannot repaint while a synchronous query runs on the UI thread; a
// busy cursor makes the pause read as work rather than a hang.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

#include "exec/post_queue.h"

#include <QMetaObject>
#include <QObject>

PostQueue::PostQueue(QObject *ui_context) : context_(ui_context) {}

void PostQueue::post(std::function<void()> call)
{
    // Queued calls to one receiver run in the order they were posted, from every
    // thread; holding the mutex keeps close() from racing the receiver's end.
    std::lock_guard lock(mutex_);
    if (context_ != nullptr)
        QMetaObject::invokeMethod(context_, std::move(call), Qt::QueuedConnection);
}

void PostQueue::close()
{
    std::lock_guard lock(mutex_);
    context_ = nullptr;
}

#include "exec/post_queue.h"

#include <cstdio>
#include <exception>

#include <QMetaObject>

void PostTarget::run_next()
{
    queue_.run_next();
}

PostQueue::PostQueue(QObject *ui_context) : target_(new PostTarget(*this, ui_context)) {}

void PostQueue::post(std::function<void()> call)
{
    std::lock_guard lock(mutex_);
    if (target_ == nullptr)
        return;
    calls_.push_back(std::move(call));
    // One queued invocation per call; Qt delivers them in the order posted, and
    // each runs the oldest call, so a call that opens a dialog (a nested event
    // loop) still never overtakes an earlier one.
    QMetaObject::invokeMethod(target_, "run_next", Qt::QueuedConnection);
}

void PostQueue::run_next()
{
    std::function<void()> call;
    {
        std::lock_guard lock(mutex_);
        if (calls_.empty())
            return;
        call = std::move(calls_.front());
        calls_.pop_front();
    }
    // A completion callback that needs a tool which cannot be started ends
    // there, as a button handler does; the window carries on.
    try {
        call();
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "ostrel: %s\n", failure.what());
    }
}

void PostQueue::close()
{
    std::deque<std::function<void()>> dropped;
    PostTarget *target = nullptr;
    {
        std::lock_guard lock(mutex_);
        dropped.swap(calls_);
        target = std::exchange(target_, nullptr);
    }
    // Deleting the target on the UI thread also discards its pending invocations.
    delete target;
}

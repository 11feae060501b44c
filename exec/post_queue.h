#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include <QObject>

class PostQueue;

// Lives on the UI thread; each queued invocation runs the oldest posted call.
class PostTarget : public QObject {
    Q_OBJECT

public:
    PostTarget(PostQueue &queue, QObject *parent) : QObject(parent), queue_(queue) {}
    Q_INVOKABLE void run_next();

private:
    PostQueue &queue_;
};

// The first-in first-out queue of calls that the UI thread runs from its event
// loop. Any thread may post; once the window closes the queue, pending and
// later calls are dropped, so a worker that outlives the window never reaches it.
// The calls themselves travel through our own mutex rather than inside Qt's
// events, so the hand-over between threads is plain to see (and to check with
// ThreadSanitizer, which cannot look inside Qt).
class PostQueue {
public:
    explicit PostQueue(QObject *ui_context);

    void post(std::function<void()> call);
    void close();    // UI thread
    void run_next(); // UI thread

private:
    std::mutex mutex_;
    std::deque<std::function<void()>> calls_;
    PostTarget *target_;
};

using PostQueuePtr = std::shared_ptr<PostQueue>;

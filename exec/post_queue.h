#pragma once

#include <functional>
#include <memory>
#include <mutex>

class QObject;

// The first-in first-out queue of calls that the UI thread runs from its event
// loop. Any thread may post; once the window closes the queue, posts are dropped,
// so a worker that outlives the window never reaches it.
class PostQueue {
public:
    explicit PostQueue(QObject *ui_context);

    void post(std::function<void()> call);
    void close();

private:
    std::mutex mutex_;
    QObject *context_;
};

using PostQueuePtr = std::shared_ptr<PostQueue>;

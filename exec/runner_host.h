#pragma once

#include <QString>

#include "exec/command_step.h"
#include "exec/post_queue.h"

// What the runner needs from its window. Every member is called on the UI
// thread; the worker reaches the window only through post_queue().
class RunnerHost {
public:
    virtual ~RunnerHost() = default;
    virtual PostQueuePtr post_queue() const = 0;
    virtual void append_log(const QString &text, const QString &tag) = 0;
    virtual void set_buttons_enabled(bool enabled) = 0;
    virtual void inform(const QString &text) = 0;
    // Command `index` (from 0) of `count` is about to start.
    virtual void step_started(int index, int count, const CommandStep &step) = 0;
    // After the completion callback: the sequence is over.
    virtual void sequence_ended() = 0;
};

// Runs one command sequence at a time on a worker thread and reports each
// command, its output and its exit status into the log.

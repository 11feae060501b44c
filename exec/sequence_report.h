#pragma once

#include <functional>

#include <QList>
#include <QString>

#include "exec/log_line.h"

// How one command of a finished sequence went.
struct StepReport {
    enum class Result { Skipped, Exited, NotFound, TimedOut, Failed };
    Result result = Result::Skipped;
    int code = 0; // the exit status (or -signal) when Exited
    QString err;  // its standard error when Exited
};

struct SequenceReport {
    bool all_ok = true;
    QList<StepReport> steps; // one per command, in order; the unreached ones Skipped
};

using OnDone = std::function<void(bool all_ok)>;
using OnReport = std::function<void(const SequenceReport &report)>;

// Run on the worker after the sequence's commands, before the buttons come
// back: what it returns is logged there, so its lines follow the commands'
// lines and nothing of a next action can come between. It may take as long as
// its own bounded queries take, and must not touch the window.
using Epilogue = std::function<QList<LogLine>()>;

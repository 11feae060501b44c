#pragma once

#include <initializer_list>
#include <optional>

#include <QString>

// What one check says just before an action that changes the machine asks to
// run: a refusal, the error dialog's text, ends the action before anything
// runs; a note goes at the end of the confirmation. Every guard answers in this
// one shape, so a handler asks each in turn and stops at the first refusal.
struct GuardVerdict {
    std::optional<QString> refusal;
    QString note; // empty when there is nothing to say
};

// `explanation`, then each verdict's note that is not empty, a blank line
// before each.
QString with_guard_notes(const QString &explanation, std::initializer_list<GuardVerdict> verdicts);

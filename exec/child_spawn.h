#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

struct Spawned {
    pid_t pid = -1;
    int error = 0;
};

// The descriptors the child gets: -1 leaves ours in place.
struct ChildOutputs {
    int out = -1;
    int err = -1;
    int report = -1;
};

// Starts `program` with `argv`, no shell, leading a session of its own, with
// default signal handling, its outputs on `outputs` and our environment with
// `environment` put in place of the variables of the same name.
Spawned spawn(const QString &program, const QStringList &argv, const ChildOutputs &outputs,
              const QList<QPair<QByteArray, QByteArray>> &environment);

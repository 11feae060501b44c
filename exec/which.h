#pragma once

#include <QString>

// True when an executable file named `cmd` is in one of the PATH directories,
// as a shell would find it.
bool which(const QString &cmd);

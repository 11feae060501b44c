#pragma once

#include <QString>

// QStandardPaths::findExecutable is not used: it skips empty PATH elements,
// which execvp and the shell read as the current directory, so the two lookups
// could name different files.
//
// The file that running `cmd` starts, as a shell finds it: a name with a
// slash is taken as it is when it exists, any other is looked up in the PATH
// directories (an empty element is the current directory; with PATH unset,
// the system's default path). Empty when there is none.
QString find_program(const QString &cmd);

// True when find_program finds `cmd` and it is an executable file.
bool which(const QString &cmd);

// True when `path` is a regular file we may execute.
bool is_executable_file(const QString &path);

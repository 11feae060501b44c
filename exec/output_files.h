#pragma once

#include <sys/types.h>

#include <QByteArray>

#include "exec/fd.h"
#include "exec/output_channel.h"

// The child writes into a file that lives as long as anyone holds it (a memory
// file): a write never blocks on us and never fails because we are gone.
Fd output_file(const char *name);

// One of the child's output files and how far we have read it.
struct OutputFile {
    OutputChannel channel;
    Fd fd;
    off_t read_to = 0;
};

// What was written since the last read. With `release`, the part read is
// given back to the system (memory files hold their data in memory).
QByteArray read_new(OutputFile &file, bool release);

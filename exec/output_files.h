#pragma once

#include <sys/types.h>

#include <utility>

#include <QByteArray>

#include "exec/fd.h"
#include "exec/output_channel.h"

// The child writes into a file that lives as long as anyone holds it (a memory
// file): a write never blocks on us and never fails because we are gone.
Fd output_file(const char *name);

// One of the child's output files and how far we have read it; or, for a
// child that must be able to reopen its outputs by name (/dev/stderr), a pipe.
struct OutputFile {
    OutputFile(OutputChannel of, Fd read_from) : channel(of), fd(std::move(read_from)) {}
    OutputChannel channel;
    Fd fd;
    off_t read_to = 0;
    bool pipe = false;
    Fd child_end;         // a pipe's write end, until the child has it
    bool at_end = false;  // a pipe whose writers have all closed it
    QByteArray collected; // what a pipe gave while nobody streamed it
};

// A pipe whose read end never blocks; the child gets `child_end`.
OutputFile output_pipe(OutputChannel channel);

// What was written since the last read. With `release`, the part read is
// given back to the system (memory files hold their data in memory). A pipe
// gives what it holds now.
QByteArray read_new(OutputFile &file, bool release);

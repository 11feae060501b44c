#include "exec/output_files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>

Fd output_file(const char *name)
{
    return Fd(::memfd_create(name, MFD_CLOEXEC));
}

OutputFile output_pipe(OutputChannel channel)
{
    OutputFile file(channel, Fd());
    file.pipe = true;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return file;
    file.fd.reset(ends[0]);
    file.child_end.reset(ends[1]);
    ::fcntl(ends[0], F_SETFL, ::fcntl(ends[0], F_GETFL) | O_NONBLOCK);
    return file;
}

namespace {

QByteArray read_pipe(OutputFile &file)
{
    QByteArray bytes;
    char buffer[65536];
    while (!file.at_end) {
        const ssize_t n = ::read(file.fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break; // EAGAIN: nothing more for now
        if (n == 0)
            file.at_end = true;
        bytes.append(buffer, n);
    }
    return bytes;
}

} // namespace

QByteArray read_new(OutputFile &file, bool release)
{
    if (file.pipe)
        return read_pipe(file);
    QByteArray bytes;
    char buffer[65536];
    const off_t from = file.read_to;
    for (;;) {
        const ssize_t n = ::pread(file.fd.get(), buffer, sizeof buffer, file.read_to);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        bytes.append(buffer, n);
        file.read_to += n;
    }
    if (release && file.read_to > from)
        ::fallocate(file.fd.get(), FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, from, file.read_to - from);
    return bytes;
}

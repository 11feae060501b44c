#include "exec/output_files.h"

#include <fcntl.h>
#include <sys/mman.h>

#include <cerrno>

Fd output_file(const char *name)
{
    return Fd(::memfd_create(name, MFD_CLOEXEC));
}

QByteArray read_new(OutputFile &file, bool release)
{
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

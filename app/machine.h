#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <functional>

#include <QString>

// The two facts of the running system that the window reads besides PATH: the
// effective user id, and the root under which the fixed paths it reads itself
// ("/sys/firmware/efi", "/etc/grub.d", "/boot/efi") are found. Command lines
// always name the real paths; only the program's own reads go through `path`.
struct Machine {
    std::function<uid_t()> euid = [] { return ::geteuid(); };
    QString root;

    bool is_root() const { return euid() == 0; }
    QString path(const QString &fixed_path) const { return root + fixed_path; }
};

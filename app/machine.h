#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <functional>

#include <QString>

#include "exec/privileged_plan.h"

// The facts of the running system that the window reads besides PATH: the
// effective user id, the root under which the fixed paths it reads itself
// ("/sys/firmware/efi", "/etc/grub.d", "/boot/efi", the root commands' runner)
// are found, and the pkexec it runs by its absolute path. Command lines name
// the real paths; only the program's own reads go through `path`.
struct Machine {
    std::function<uid_t()> euid = [] { return ::geteuid(); };
    QString root;
    QString pkexec = PKEXEC_PROGRAM;

    bool is_root() const { return euid() == 0; }
    QString path(const QString &fixed_path) const { return root + fixed_path; }
};

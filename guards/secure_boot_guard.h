#pragma once

#include <optional>

#include <QString>

#include "guards/guard_verdict.h"
#include "probe/secure_boot_loaders.h"

// Buttons 4, 5 (its install), 7 and 8 end in grub-install, which puts the
// signed shim and GRUB in place when their packages are installed, and an
// unsigned GRUB when they are not. With Secure Boot on, the firmware starts
// neither an unsigned GRUB nor a loader its SBAT level revokes, nor a shim
// signed through no certificate in its db: the machine would no longer start.
// Such an install is refused before anything runs.

struct SecureBootReading {
    enum class State { Off, On, Unknown };
    State state = State::Off;
    QString unreadable; // Unknown: why
};

// Off also when the machine did not start through UEFI or its firmware has
// no SecureBoot variable: there is no Secure Boot to satisfy.
SecureBootReading read_secure_boot_reading(const QString &root);

// The judgement for button `button` (4, 5, 7 or 8).
// `database`: the firmware's db; a shim signed through none of its
// certificates is refused (the firmware would not start it). `dbx`: the
// firmware's revocations; a shim or GRUB listed there by its digest is refused.
GuardVerdict judge_install_under_secure_boot(const SecureBootReading &secure_boot, const SbatLevelReading &level,
                                             const InstallSources &sources, int button,
                                             const SignatureDatabaseReading &database = {},
                                             const SignatureDatabaseReading &dbx = {});

// Reads the Secure Boot state, the SBAT level and the signed loaders under
// `root`, then judges. It reads a few small files and runs no tool.
GuardVerdict check_install_under_secure_boot(const QString &root, int button);

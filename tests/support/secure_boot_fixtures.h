#pragma once

#include <QByteArray>
#include <QString>

class ScenarioMachine;

// The fixtures of tests/fixtures/secure-boot, as the program finds them on a machine.

// A loader fixture ("shimx64.efi.signed.qz") at its full size.
QByteArray loader_fixture(const QString &name);
// A revocation level fixture ("sbat-level-windows-2024.txt") as efivarfs
// shows SbatLevelRT: four attribute bytes, then the level's text.
QByteArray sbat_level_variable(const QString &name);
QByteArray secure_boot_fixture_bytes(const QString &name);

inline const QString SECURE_BOOT_ON_VARIABLE_PATH =
    QStringLiteral("/sys/firmware/efi/efivars/SecureBoot-8be4df61-93ca-11d2-aa0d-00e098032b8c");
// The SecureBoot variable saying "on", as in tests/fixtures/diagnose/secure-boot-on.
inline const QByteArray SECURE_BOOT_ON("\x06\x00\x00\x00\x01", 5);

// Puts a UEFI machine with Secure Boot on under `m`'s root, with the level
// `level` (nullptr: none) and the signed loaders `shim` and `grub` (nullptr:
// the package is not installed) where grub-install finds them.
void install_secure_boot_state(ScenarioMachine &m, const char *level, const char *shim, const char *grub);

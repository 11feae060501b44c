#pragma once

#include <optional>

#include <QByteArray>

inline constexpr const char *SECURE_BOOT_VARIABLE =
    "/sys/firmware/efi/efivars/SecureBoot-8be4df61-93ca-11d2-aa0d-00e098032b8c";

// The SecureBoot variable: four attribute bytes, then the value (1: on).
// nullopt when the variable is too short to hold a value.
std::optional<bool> parse_secure_boot(const QByteArray &variable);

#pragma once

#include <optional>

#include <QString>

// The firmware boot order and the entry of the internal installation, as read
// from a plain `efibootmgr` listing.
struct NvramSnapshot {
    std::optional<QString> boot_order;
    std::optional<QString> ubuntu_num;
};

NvramSnapshot parse_nvram_boot_order(const QString &efibootmgr_output);

// `ubuntu_num` first, then the rest of `original_order` without blanks and
// without `ubuntu_num`.
QString restored_boot_order(const QString &ubuntu_num, const QString &original_order);

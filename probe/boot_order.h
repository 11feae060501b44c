#pragma once

#include <optional>

#include <QString>
#include <QStringList>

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

// The log texts of the boot-order restore that follows a portable install.
inline const QString NO_UBUNTU_ENTRY_WARNING = QStringLiteral(
    "Could not identify internal ubuntu NVRAM entry -- boot order not adjusted. Use button 6 if needed.\n");
inline const QString EFIBOOTMGR_NOT_FOUND = QStringLiteral("efibootmgr not found.\n");
QString restore_header(const QStringList &set_order_argv);
QString restore_ok_text(const QString &ubuntu_num, const QString &new_order);
QString restore_failed_text(int code);
// A normal user without pkexec has no way to get root for the restore.
QString restore_no_pkexec_text(const QString &new_order);

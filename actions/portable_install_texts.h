#pragma once

#include <optional>

#include <QString>

#include "exec/command_step.h"

// Decisions and texts of the portable self-booting install (button 5).

// Where button 5 goes once it knows the transports of the running system's
// disk and of the ESP's disk. A transport that could not be found ("?") never
// blocks: it passes as if it were "usb".
enum class RemovableRoute { WrongSystem, EspSwitch, Install };
RemovableRoute removable_route(const QString &root_tran, const QString &esp_tran);

CommandSequence portable_install_sequence(const QString &esp);

inline const QString NO_ESP_FOR_PORTABLE_MESSAGE = QStringLiteral(
    "No ESP is mounted at /boot/efi. The external drive needs its own small FAT32 EFI partition mounted there.");
inline const QString WRONG_SYSTEM_TITLE = QStringLiteral("Wrong system for this action");
QString wrong_system_message(const QString &root_dev, const QString &root_tran);

inline const QString PORTABLE_INSTALL_TITLE = QStringLiteral("Install portable GRUB (--removable)");
QString portable_install_explanation(const QString &root_dev, const QString &root_tran, const QString &esp_dev,
                                     const QString &esp_tran);

// An absent value reads "None", so a failed snapshot still leaves its trace.
QString nvram_snapshot_line(const std::optional<QString> &boot_order, const std::optional<QString> &ubuntu_num);
inline const QString NO_SNAPSHOT_WARNING =
    QStringLiteral("Could not snapshot NVRAM before install -- verify boot order with button 6.\n");

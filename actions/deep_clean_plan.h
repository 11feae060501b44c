#pragma once

#include <QString>
#include <QStringList>

#include "exec/command_step.h"

// The deep clean's command sequence and texts: quarantine the foreign GRUB
// scripts and the old /boot/grub, reinstall GRUB, rebuild the menu.

inline const QString DEEP_CLEAN_BACKUP = QStringLiteral("/var/backups/ostrel");
inline const QString DEEP_CLEAN_TITLE = QStringLiteral("Deep clean GRUB?");
inline const QString DEEP_CLEAN_NO_ESP_MESSAGE = QStringLiteral(
    "No ESP is mounted at /boot/efi, so GRUB cannot be reinstalled after the clean. Fix the ESP mount first.");
// Without dpkg every script would count as foreign, and moving 00_header and
// 10_linux away leaves a menu that boots nothing; so the clean refuses.
inline const QString DEEP_CLEAN_NO_DPKG_MESSAGE = QStringLiteral(
    "dpkg is not installed, so the scripts in /etc/grub.d that no package owns cannot be told apart from the "
    "packaged ones. Nothing was changed.");
inline const QString DEEP_CLEAN_DONE_NOTE = QStringLiteral("GRUB rebuilt from scratch. Reboot to verify the menu.\n");

// `error` as "[Errno {number}] {message}: '{path}'".
QString grub_scripts_unreadable_message(const QString &error);

// `foreign` are full paths; `esp` is the ESP's mount point.
CommandSequence deep_clean_sequence(const QStringList &foreign, const QString &esp);

QString deep_clean_explanation(const QStringList &foreign, const QStringList &modified);

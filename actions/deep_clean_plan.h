#pragma once

#include <QString>
#include <QStringList>

#include "exec/command_step.h"
#include "probe/device_ancestry.h"
#include "probe/dpkg_search_errors.h"

// The deep clean's command sequence and texts: quarantine the foreign GRUB
// scripts and the old /boot/grub, reinstall GRUB, rebuild the menu. Nothing the
// user had is removed or overwritten: a name already taken in the backup folder
// (a script or boot-grub-old from an earlier run) is kept under a numbered name.

QString deep_clean_button();
inline const QString DEEP_CLEAN_BACKUP = QStringLiteral("/var/backups/ostrel");
QString deep_clean_title();
QString deep_clean_no_esp_message();
// Without dpkg every script would count as foreign, and moving 00_header and
// 10_linux away leaves a menu that boots nothing; so the clean refuses.
QString deep_clean_no_dpkg_message();
QString deep_clean_done_note();

inline const QString OLD_GRUB_DIR = QStringLiteral("/boot/grub");

// Whether there is a /boot/grub to set aside. An earlier clean that stopped
// after setting it aside and before grub-install leaves none; a move of nothing
// would fail and, chained under pkexec, stop the clean before GRUB is reinstalled.
enum class OldGrub { Present, Absent };

// `error` as "[Errno {number}] {message}: '{path}'".
QString grub_scripts_unreadable_message(const QString &error);

// `readable_paths`: full paths of the scripts whose names are not valid UTF-8,
// odd bytes shown as \xNN.
QString grub_scripts_undecodable_names_message(const QStringList &readable_paths);

// Without a trustworthy answer from dpkg every script might count as foreign.
QString deep_clean_dpkg_failed_message(int code, const QString &first_error_line);

// `foreign` are full paths; `esp` is the ESP's mount point.
CommandSequence deep_clean_sequence(const QStringList &foreign, const QString &esp, OldGrub old_grub);

// The clean ends with grub-install under the id "ubuntu": refused, before the
// survey, on a running system `root` on a disk that can be pulled out.
QString deep_clean_refusal(const ShownDevice &root);

// `root` is the running system, `esp_device` what is mounted at the ESP.
QString deep_clean_explanation(const QStringList &foreign, const QStringList &modified, OldGrub old_grub,
                               const ShownDevice &root, const ShownDevice &esp_device);

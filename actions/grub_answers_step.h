#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include "exec/command_step.h"

// Button 5's step that keeps GRUB package updates on the USB system to the
// drive: the package's answers are printed into the log as they were, then set
// so that updates write no firmware boot entry, renew the fallback loader and
// (Ubuntu's and Mint's package) install only to the USB drive's ESP.

QString grub_answers_description();

// The debconf-set-selections lines the step may set, each only where the
// system's GRUB package has that question. `esp_by_id`: the ESP's
// /dev/disk/by-id path (nullopt, or a name that fails is_safe_by_id_name:
// grub-efi/install_devices is left alone).
QStringList grub_answer_selections(const std::optional<QString> &esp_by_id);

// Only after every command before it succeeded. It exits 0 even when the
// answers could not be set, so that the boot-order restore after it still
// runs; it then says so on its standard error (GRUB_ANSWERS_FAILED).
CommandStep grub_answers_step(const std::optional<QString> &esp_by_id);

// How the step reports a failure, and whether a command's standard error holds that report.
// The step's script prints it and the window looks for it: the same in every language.
inline const QString GRUB_ANSWERS_FAILED = QStringLiteral("Setting the answers of grub-efi-amd64 failed");
bool grub_answers_failed(const QString &err);

// The confirmation's paragraph about the step, with the lines it may set.
QString grub_answers_explanation(const std::optional<QString> &esp_by_id);

// How the step reports that the package lists none of the questions (another
// GRUB package, or none, is installed), so that nothing was set. Never translated, as GRUB_ANSWERS_FAILED.
inline const QString GRUB_ANSWERS_NONE = QStringLiteral("No answer of grub-efi-amd64 was set");
bool grub_answers_none(const QString &err);

// Logged after the run when the step reported a failure.
QString grub_answers_failed_text();
// Logged after the run when the step set nothing.
QString grub_answers_none_text();

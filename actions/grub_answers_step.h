#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include "exec/command_step.h"

// Button 5's step that keeps GRUB package updates on the USB system to the
// drive: the package's answers are printed into the log as they were, then set
// so that updates write no firmware boot entry, renew the fallback loader and
// (Ubuntu's and Mint's package) install only to the USB drive's ESP.

inline const QString GRUB_ANSWERS_DESCRIPTION =
    QStringLiteral("Keep the GRUB package's answers in the log, then set them for this USB drive");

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
inline const QString GRUB_ANSWERS_FAILED = QStringLiteral("Setting the answers of grub-efi-amd64 failed");
bool grub_answers_failed(const QString &err);

// The confirmation's paragraph about the step, with the lines it may set.
QString grub_answers_explanation(const std::optional<QString> &esp_by_id);

// How the step reports that the package lists none of the questions (another
// GRUB package, or none, is installed), so that nothing was set.
inline const QString GRUB_ANSWERS_NONE = QStringLiteral("No answer of grub-efi-amd64 was set");
bool grub_answers_none(const QString &err);

// Logged after the run when the step reported a failure.
inline const QString GRUB_ANSWERS_FAILED_TEXT = QStringLiteral(
    "The GRUB package's answers were not set (see above), so GRUB updates on this USB system may still install to "
    "the internal ESP and write the firmware's boot entries. Press button 5 again while no package manager runs (it "
    "holds the answers locked).\n");
// Logged after the run when the step set nothing.
inline const QString GRUB_ANSWERS_NONE_TEXT = QStringLiteral(
    "None of the GRUB package's answers were set (see above): this USB system's GRUB package has none of their "
    "questions, so it is not grub-efi-amd64, or no GRUB package is installed. GRUB updates on this USB system may "
    "still install to the internal ESP and write the firmware's boot entries. Check which GRUB packages it has "
    "(dpkg -l 'grub-efi*' shim-signed) before its next GRUB update.\n");

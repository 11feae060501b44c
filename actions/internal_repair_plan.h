#pragma once

#include <QString>

#include "exec/command_step.h"
#include "probe/device_ancestry.h"

// What buttons 4 and 8 say: their refusals, the explanations in their
// confirmations and the note that follows a successful button 8.

inline const QString REINSTALL_INTERNAL_BUTTON = QStringLiteral("4. Reinstall GRUB -> internal ESP");
inline const QString REINSTALL_INTERNAL_TITLE = QStringLiteral("Reinstall GRUB to internal ESP");
inline const QString POST_UPGRADE_BUTTON = QStringLiteral("8. Post-upgrade GRUB repair");
inline const QString POST_UPGRADE_TITLE = QStringLiteral("Post-upgrade GRUB repair");

QString reinstall_internal_no_esp_message();
// `esp` is the ESP's mount point, `esp_device` what is mounted there.
QString reinstall_internal_explanation(const QString &esp, const ShownDevice &root, const ShownDevice &esp_device);

QString post_upgrade_no_esp_message();
// The rule of refuses_ubuntu_id_install(), which buttons 4 and 7 share.
bool refuses_post_upgrade(const QString &root_tran);
// The refusal for `root_tran`, naming the running system as `root_dev`.
QString post_upgrade_refusal(const QString &root_dev, const QString &root_tran);
QString post_upgrade_usb_refusal(const QString &root_dev);
QString post_upgrade_card_refusal(const QString &root_dev);
QString post_upgrade_explanation(const QString &root_dev, const QString &root_tran, const QString &esp_dev,
                                 const QString &esp_tran);
QString post_upgrade_next_step_note();

// Both buttons reinstall GRUB into `esp` under the id "ubuntu", then rebuild
// the menu; only the descriptions differ.
CommandSequence reinstall_internal_sequence(const QString &esp);
CommandSequence post_upgrade_sequence(const QString &esp);

#pragma once

#include <QString>

#include "exec/command_step.h"

// What buttons 4 and 8 say: their refusals, the explanations in their
// confirmations and the note that follows a successful button 8.

inline const QString REINSTALL_INTERNAL_TITLE = QStringLiteral("Reinstall GRUB to internal ESP");
inline const QString POST_UPGRADE_TITLE = QStringLiteral("Post-upgrade GRUB repair");

QString reinstall_internal_no_esp_message();
QString reinstall_internal_explanation(const QString &esp);

QString post_upgrade_no_esp_message();
// Button 8 re-points the internal "ubuntu" entry at the running system's disk,
// so it refuses one that can be pulled out: USB, and "mmc", since an SD card
// is as removable as a USB stick. lsblk cannot tell a card from the soldered
// eMMC some small laptops boot from; their users have button 4, which does the
// same repair unchecked. An unknown transport ("?") does not refuse.
bool refuses_post_upgrade(const QString &root_tran);
// The refusal for `root_tran`, naming the running system as `root_dev`.
QString post_upgrade_refusal(const QString &root_dev, const QString &root_tran);
QString post_upgrade_usb_refusal(const QString &root_dev);
QString post_upgrade_card_refusal(const QString &root_dev);
// The "Detected" lines keep their column spacing so the two devices line up.
QString post_upgrade_explanation(const QString &root_dev, const QString &root_tran, const QString &esp_dev,
                                 const QString &esp_tran);
QString post_upgrade_next_step_note();

// Both buttons reinstall GRUB into `esp` under the id "ubuntu", then rebuild
// the menu; only the descriptions differ.
CommandSequence reinstall_internal_sequence(const QString &esp);
CommandSequence post_upgrade_sequence(const QString &esp);

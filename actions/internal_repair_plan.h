#pragma once

#include <QString>

#include "exec/command_step.h"
#include "probe/device_ancestry.h"

// What buttons 4 and 8 say: their refusals, the explanations in their
// confirmations and the note that follows a successful button 8.

QString reinstall_internal_button();
QString reinstall_internal_title();
QString post_upgrade_button();
QString post_upgrade_title();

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

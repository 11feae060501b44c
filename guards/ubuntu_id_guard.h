#pragma once

#include <QString>

#include "guards/guard_verdict.h"
#include "probe/device_ancestry.h"

// grub-install with the id "ubuntu" deletes every firmware entry labelled
// "ubuntu" -- the internal Mint's -- and writes one for the ESP mounted at
// /boot/efi. Where that is the internal drive's ESP (Mint's installer mounts it
// on the system it puts on a USB drive), it also replaces the internal Mint's
// loader and grub.cfg stub with the running system's. Run from a disk that can
// be pulled out, either leaves an internal drive that boots only with that disk
// in place; so buttons 4, 7 and 8 refuse such a system before they ask.

// True for a running system on a USB drive or an SD card ("mmc" that is not
// `soldered_emmc`): soldered eMMC storage is the machine's internal drive.
// An unknown transport ("?") is let through, and shown in the confirmation.
bool refuses_ubuntu_id_install(const QString &root_tran, bool soldered_emmc);

// The refusal of the button labelled `button` ("4. Reinstall GRUB -> internal
// ESP") on the running system `root`.
QString ubuntu_id_install_refusal(const QString &button, const ShownDevice &root);

// Buttons 4 and 7: that refusal when `running` is such a system.
GuardVerdict guard_ubuntu_id_owner(const RunningSystem &running, const QString &button);

// "Detected:" and the running system's and the ESP's lines, each ending with a
// line break. The columns keep their spacing so the two devices line up.
QString detected_setup_lines(const ShownDevice &root, const ShownDevice &esp);

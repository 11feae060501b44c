#pragma once

#include <QString>
#include <QStringList>

#include "support/scenario_machine.h"

// What a scenario machine's findmnt and lsblk answer about its disks, in the
// shapes the disk probes ask for.

// `findmnt -n -v -o SOURCE <mountpoint>` prints `dev`.
void answer_mount(ScenarioMachine &m, const QString &mountpoint, const QString &dev);

// `lsblk -J -s -o PATH,TYPE,TRAN,SUBSYSTEMS <partition>`: a partition of the
// whole disk `disk` ("/dev/sdb"), attached by `tran` (empty: lsblk's null,
// with nothing in SUBSYSTEMS that tells the transport).
void answer_partition(ScenarioMachine &m, const QString &partition, const QString &disk, const QString &tran);

// `lsblk -J -o PATH,TYPE,FSTYPE,UUID <disk>`, from lines as `lsblk -nlo
// PATH,FSTYPE,UUID` prints them ("/dev/sdb1 vfat 5A3C-19EF", blanks between
// the columns, the last ones left out when empty); the line of the disk
// itself is the disk, the others its partitions.
void answer_disk_listing(ScenarioMachine &m, const QString &disk, const QString &lines);

// The machine layout of tests/fixtures/layouts/<layout> as its "/": findmnt
// and lsblk answer from the folder's files. Returns the device of "/".
QString answer_layout(ScenarioMachine &m, const QString &layout);
QByteArray layout_file(const QString &layout, const QString &name);

// A UEFI machine running the layout above whose /boot/efi is `esp`, a
// partition of `esp_disk` attached by `esp_tran`.
void answer_layout_with_esp(ScenarioMachine &m, const QString &layout, const QString &esp, const QString &esp_disk,
                            const QString &esp_tran);

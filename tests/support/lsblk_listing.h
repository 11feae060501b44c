#pragma once

#include <QByteArray>

#include "support/scenario_machine.h"

// A machine's partitions as `lsblk -f` prints them (a captured listing, its
// header line first), turned into the JSON that `lsblk -J -b -o
// PATH,PKNAME,TYPE,TRAN,FSTYPE,UUID,PARTUUID,PARTTYPE,FSAVAIL,MOUNTPOINT`
// prints for the same machine: the paths, the parents and FSTYPE come from the
// listing, the columns it lacks are null. A device two levels down the tree is
// a mapping (/dev/mapper/<name>).
QByteArray lsblk_f_as_json(const QByteArray &listing);

// That lsblk query answers `json` on this machine.
void answer_block_devices(ScenarioMachine &m, const QByteArray &json);

// The machine's disks as those of a captured laptop: Windows on plain NTFS
// (tests/fixtures/bitlocker/plain_ntfs_nvme.txt), or encrypted with BitLocker
// (bitlocker_nvme_asus.txt, whose nvme0n1p3 is BitLocker).
void answer_disks_without_bitlocker(ScenarioMachine &m);
void answer_disks_with_bitlocker(ScenarioMachine &m);

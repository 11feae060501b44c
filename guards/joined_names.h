#pragma once

#include <QString>
#include <QStringList>

// A list as a sentence names it: "/dev/nvme0n1p3", "/dev/nvme0n1p3 and
// /dev/sda2", "a, b and c"; empty for none.
QString joined_names(const QStringList &names);

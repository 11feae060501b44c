#pragma once

#include <QString>

// The texts that show, while a sequence runs, which command runs and for how long.

// "2 of 6" for command `index` (from 0) of `count`.
QString step_count_text(int index, int count);
// "running for 12 s", "running for 4 min 05 s".
QString elapsed_text(qint64 seconds);

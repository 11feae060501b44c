#pragma once

#include <optional>

#include <QString>

#include "diagnosis/machine_facts.h"

// When Mint's loader should also be the internal ESP's fallback loader
// (actions/fallback_loader_fix_plan.h), and when it cannot be put there.

// Why the fix is offered after Diagnose, or nullopt: on the internal Mint,
// whose "ubuntu" entry is first in the boot order, when this start came from
// another entry.
std::optional<QString> fallback_fix_reason(const MachineFacts &facts);

// Why the fix cannot be made from here, or nullopt.
std::optional<QString> fallback_fix_refusal(const MachineFacts &facts);

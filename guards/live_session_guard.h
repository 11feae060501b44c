#pragma once

#include <QString>

#include "guards/guard_verdict.h"

// Buttons 5, 7 and 8 work on the running system's own GRUB; a live session has
// none worth installing, and its ESP at /boot/efi, if any is mounted there, is
// the internal Mint's. Button 4 repairs the internal Mint from a live session.

// The refusal of the button labelled `button` in a live session; none elsewhere.
GuardVerdict guard_live_session(bool live, const QString &button);
QString live_session_refusal(const QString &button);

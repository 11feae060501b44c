#include "diagnosis/findings.h"

#include "diagnosis/bitlocker_findings.h"
#include "diagnosis/boot_current_finding.h"
#include "diagnosis/boot_entry_findings.h"
#include "diagnosis/esp_findings.h"
#include "diagnosis/fallback_loader_finding.h"
#include "diagnosis/grub_update_findings.h"
#include "diagnosis/nvram_findings.h"
#include "diagnosis/rescue_findings.h"
#include "diagnosis/running_system_findings.h"
#include "diagnosis/script_findings.h"
#include "diagnosis/secure_boot_findings.h"
#include "diagnosis/windows_entry_findings.h"
#include "diagnosis/windows_menu_findings.h"

const QList<FindingFamily> &finding_families()
{
    // Where the system runs and how it started come first: every later line
    // is read against them.
    static const QList<FindingFamily> families{
        append_running_system_findings,
        append_rescue_findings,
        append_esp_findings,
        append_boot_entry_findings,
        append_windows_entry_findings,
        append_nvram_findings,
        append_secure_boot_findings,
        append_windows_menu_findings,
        append_script_findings,
        append_grub_update_findings,
        append_fallback_loader_finding,
        append_boot_current_finding,
        // Last: it cautions every "→ press 6" above.
        append_bitlocker_findings,
    };
    return families;
}

#include "diagnosis/script_findings.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "diagnosis/summary_lines.h"

using finding::ok;
using finding::warn;

void append_script_findings(QList<LogLine> &lines, const MachineFacts &facts)
{
    const bool from_usb = running_from_usb(facts);
    if (facts.unowned_scripts && facts.unowned_scripts->isEmpty()) {
        lines.append(
            ok(QCoreApplication::translate("ScriptFindings", "Every script in /etc/grub.d belongs to a package.")));
    } else if (facts.unowned_scripts) {
        QStringList names;
        for (const QString &path : *facts.unowned_scripts)
            names.append(QFileInfo(path).fileName());
        // Button 7 refuses to run from a USB system (its grub-install would take over
        // the internal Mint's entry), so there the scripts are moved by hand.
        const QString listed = names.join(QStringLiteral(", "));
        if (from_usb)
            //: %1 lists script names such as 41_custom
            lines.append(warn(QCoreApplication::translate(
                                  "ScriptFindings",
                                  "Scripts in /etc/grub.d that no package owns: %1. → unless you added them yourself, "
                                  "move them out of /etc/grub.d by hand (button 7 runs only from the internal Mint), "
                                  "then press 3.")
                                  .arg(listed)));
        else
            //: %1 lists script names such as 41_custom
            lines.append(warn(QCoreApplication::translate(
                                  "ScriptFindings",
                                  "Scripts in /etc/grub.d that no package owns: %1. → press 7 to move them to a backup "
                                  "(unless you added them yourself).")
                                  .arg(listed)));
    }
    if (facts.script_owners_unreadable) {
        //: %1 is why dpkg could not tell them
        lines.append(warn(
            QCoreApplication::translate("ScriptFindings",
                                        "The owners of the scripts in /etc/grub.d could not be read, so no script is "
                                        "called foreign: %1. → repair the package database (a missing files "
                                        "list comes back when its package is reinstalled with apt install "
                                        "--reinstall), then press 1 again.")
                .arg(*facts.script_owners_unreadable)));
    }
    if (facts.script_owners_unchecked) {
        //: %1 is why they were not checked
        lines.append(
            warn(QCoreApplication::translate("ScriptFindings",
                                             "The owners of the scripts in /etc/grub.d were not checked (%1), so no "
                                             "script is called foreign.")
                     .arg(*facts.script_owners_unchecked)));
    }
}

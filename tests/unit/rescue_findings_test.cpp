#include <gtest/gtest.h>

#include "diagnosis/rescue_findings.h"
#include "support/log_line_printer.h"
#include "support/qt_printers.h"

namespace {

LogLine ok(const QString &text)
{
    return {text + '\n', QStringLiteral("ok")};
}
LogLine warn(const QString &text)
{
    return {text + '\n', QStringLiteral("warn")};
}

InternalSystem system_on(const char *device, const char *fstype, const char *disk)
{
    return {device, fstype, {}, 0, {device, "sata"}, {disk}};
}

// What Diagnose says from outside the internal Mint about repairing it, for
// what the search of the internal drives found.
TEST(RescueFindings, SayWhetherButtonFourCanRepairTheInternalMintFromHere)
{
    const struct {
        const char *what;
        bool live;
        std::optional<InternalSystemSurvey> survey;
        std::optional<QString> unreadable;
        QList<LogLine> lines;
    } cases[] = {
        {"several systems, from a live session",
         true,
         InternalSystemSurvey{{system_on("/dev/mapper/vgmint-root", "ext4", "/dev/nvme0n1"),
                               system_on("/dev/nvme0n1p2", "ext4", "/dev/nvme0n1")},
                              {},
                              {},
                              {}},
         std::nullopt,
         {ok("Linux file systems on the internal drives: mapper/vgmint-root (ext4), nvme0n1p2 (ext4). → press 4 to "
             "repair the internal Mint from this live session; it asks which one is its root."),
          ok("The internal Mint's boot path, seen from here: its drive has no ESP.")}},
        {"locked",
         false,
         InternalSystemSurvey{{}, {"/dev/nvme0n1p3"}, {}, {}},
         std::nullopt,
         {warn("An encrypted partition on the internal drives is locked (nvme0n1p3), so the internal Mint was not "
               "looked for. → unlock it in the file manager (or udisksctl unlock -b /dev/nvme0n1p3), then press 4 "
               "to repair the internal Mint from here.")}},
        {"two locked, each named as the log names partitions",
         false,
         InternalSystemSurvey{{}, {"/dev/nvme0n1p3", "/dev/sda2"}, {}, {}},
         std::nullopt,
         {warn("An encrypted partition on the internal drives is locked (nvme0n1p3, sda2), so the internal Mint was "
               "not looked for. → unlock it in the file manager (or udisksctl unlock -b /dev/nvme0n1p3), then press "
               "4 to repair the internal Mint from here.")}},
        {"none",
         true,
         InternalSystemSurvey{},
         std::nullopt,
         {warn("No Linux system was found on the internal drives, so button 4 has no internal Mint to repair from "
               "this live session.")}},
        {"not placed",
         false,
         InternalSystemSurvey{{}, {}, {"/dev/sda2"}, {}},
         std::nullopt,
         {warn("lsblk did not tell which drives /dev/sda2 are on, so whether the internal Mint is among them is "
               "unknown.")}},
        {"not listed",
         false,
         std::nullopt,
         QStringLiteral("lsblk -J -b -o PATH,TYPE,FSTYPE,LABEL,SIZE exited with status 1"),
         {warn("The internal drives could not be read (lsblk -J -b -o PATH,TYPE,FSTYPE,LABEL,SIZE exited with status "
               "1), so whether the internal Mint can be repaired from this USB system is unknown.")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        MachineFacts facts;
        facts.live_session = c.live;
        if (!c.live)
            facts.root_stack.disks = {{QStringLiteral("/dev/sdb"), QStringLiteral("usb")}};
        facts.internal_systems = c.survey;
        facts.internal_systems_unreadable = c.unreadable;
        QList<LogLine> lines;
        append_rescue_findings(lines, facts);
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(RescueFindings, SayNothingOnTheInternalMintItself)
{
    MachineFacts facts;
    facts.root_stack.disks = {{QStringLiteral("/dev/sda"), QStringLiteral("sata")}};
    facts.internal_systems = InternalSystemSurvey{};
    QList<LogLine> lines;
    append_rescue_findings(lines, facts);
    EXPECT_TRUE(lines.isEmpty());
}

} // namespace

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>

#include <QFile>

#include "diagnosis/diagnose_summary.h"
#include "diagnosis/grub_update_findings.h"
#include "probe/disk_by_id.h"
#include "support/fixture_file.h"
#include "support/log_line_printer.h"
#include "support/scenario_machine.h"

namespace {

LogLine ok(const char *text)
{
    return {QString::fromUtf8(text) + '\n', QStringLiteral("ok")};
}
LogLine warn(const char *text)
{
    return {QString::fromUtf8(text) + '\n', QStringLiteral("warn")};
}

TEST(MultiselectItems, SplitsAsDebconfDoes)
{
    EXPECT_EQ(multiselect_items(QStringLiteral("/dev/disk/by-id/ata-MB1000GDUNU_17LDK2VMF1EA-part1, "
                                               "/dev/disk/by-id/ata-MB1000GDUNU_17LQK041F1EA-part1")),
              (QStringList{"/dev/disk/by-id/ata-MB1000GDUNU_17LDK2VMF1EA-part1",
                           "/dev/disk/by-id/ata-MB1000GDUNU_17LQK041F1EA-part1"}));
    EXPECT_EQ(multiselect_items(QStringLiteral("/dev/sda1")), QStringList{"/dev/sda1"});
    EXPECT_EQ(multiselect_items(QString()), QStringList{});
    // "\," and "\ " are the item's own characters.
    EXPECT_EQ(multiselect_items(QStringLiteral("a\\, b, c\\ d")), (QStringList{"a, b", "c d"}));
}

const QString INTERNAL_LDK2 = QStringLiteral("/dev/disk/by-id/ata-MB1000GDUNU_17LDK2VMF1EA-part1");
const QString OTHER_LQK0 = QStringLiteral("/dev/disk/by-id/ata-MB1000GDUNU_17LQK041F1EA-part1");
const QString USB_ESP = QStringLiteral("/dev/disk/by-id/usb-Generic-_SD_MMC_20120501030900000-0:0-part1");

// The captured USB system (root on sdb2, ESP sdb1 on the USB disk, the
// internal ESP sda1 on SATA) with the GRUB package's answers of a real file,
// `changes` made to them, and by-id links from `links` (name → device).
struct Machine {
    const char *answers_fixture;                   // nullptr: the answers file could not be read
    QMap<QString, std::optional<QString>> changes; // nullopt: the question loses its Value field
    QMap<QString, QString> links;
};

MachineFacts usb_system_facts(ScenarioMachine &m, const Machine &machine)
{
    MachineFacts facts;
    facts.uefi = true;
    facts.root_source = QStringLiteral("/dev/sdb2");
    facts.root_stack =
        parse_device_ancestry(tool_output_fixture(QStringLiteral("diagnose/usb-selfboot-current/ancestry-root.json")));
    facts.devices = parse_lsblk_json(tool_output_fixture(QStringLiteral("diagnose/usb-selfboot-current/lsblk.json")));
    const QString root = m.machine(1000).root;
    for (const char *node : {"/dev/sda1", "/dev/sdb1"})
        m.write_file(QString::fromLatin1(node), {});
    m.make_dir(DISK_BY_ID_DIR);
    for (auto it = machine.links.cbegin(); it != machine.links.cend(); ++it)
        EXPECT_EQ(::symlink(QFile::encodeName(it.value()).constData(),
                            QFile::encodeName(m.root_path(it.key())).constData()),
                  0);
    if (!machine.answers_fixture) {
        facts.grub_answers_unreadable = QStringLiteral("/var/cache/debconf/config.dat: Input/output error");
        return facts;
    }
    DebconfQuestions questions = parse_debconf_config(tool_output_fixture(QString::fromUtf8(machine.answers_fixture)));
    for (auto it = machine.changes.cbegin(); it != machine.changes.cend(); ++it)
        questions[it.key()].value = it.value();
    facts.grub_answers = grub_update_answers(questions, root);
    return facts;
}

const LogLine FINE_DEBIAN = ok("GRUB updates on this USB system write no firmware boot entry and renew its fallback "
                               "loader.");
const LogLine NVRAM_TRUE = warn("A GRUB update on this USB system would also write the firmware's boot entries and "
                                "can take the internal Mint's \"ubuntu\" entry: grub2/update_nvram is \"true\". → "
                                "press 5 (it sets that answer to false).");
const LogLine FORCE_FALSE = warn("GRUB updates on this USB system would not renew its fallback loader "
                                 "(EFI/BOOT/BOOTX64.EFI), so after one the drive may no longer boot other machines: "
                                 "grub2/force_efi_extra_removable is \"false\". → press 5 (it sets that answer to "
                                 "true).");
const LogLine LDK2_INTERNAL =
    warn("A GRUB update on this USB system would install to the internal ESP (sda1, named "
         "/dev/disk/by-id/ata-MB1000GDUNU_17LDK2VMF1EA-part1, in the GRUB package's answer grub-efi/install_devices): "
         "the internal Mint would then start this drive's GRUB, and not start at all without the drive. → press 5 (it "
         "sets that answer to this USB drive's ESP).");

TEST(GrubUpdateFindings, UsbSystemTimesAnswers)
{
    const QString nvram = QStringLiteral("grub2/update_nvram");
    const QString force = QStringLiteral("grub2/force_efi_extra_removable");
    const QString no_extra = QStringLiteral("grub2/no_efi_extra_removable");
    const QString install = QStringLiteral("grub-efi/install_devices");
    const QString false_ = QStringLiteral("false");
    const QString true_ = QStringLiteral("true");
    struct Case {
        const char *name;
        Machine machine;
        QList<LogLine> lines;
    };
    const QList<Case> cases{
        {"Debian 12 as installed", {"debconf/debian12-config.dat", {}, {}}, {NVRAM_TRUE, FORCE_FALSE}},
        {"Debian 12, all fine", {"debconf/debian12-config.dat", {{nvram, false_}, {force, true_}}, {}}, {FINE_DEBIAN}},
        {"Debian 12, nvram true", {"debconf/debian12-config.dat", {{force, true_}}, {}}, {NVRAM_TRUE}},
        {"Debian 12, removable false", {"debconf/debian12-config.dat", {{nvram, false_}}, {}}, {FORCE_FALSE}},
        // Ubuntu 22.04 as installed on the internal drive, then copied to USB:
        // one ESP internal, the other not attached.
        {"Ubuntu 22.04 as installed",
         {"debconf/ubuntu2204-config.dat", {}, {{INTERNAL_LDK2, "../../sda1"}}},
         {LDK2_INTERNAL,
          warn("The GRUB package's answer grub-efi/install_devices names "
               "/dev/disk/by-id/ata-MB1000GDUNU_17LQK041F1EA-part1, which could not be matched to an attached drive "
               "(unknown, not necessarily internal), so where a GRUB update on this USB system would install is not "
               "known. → press 5 (it sets that answer to this USB drive's ESP)."),
          NVRAM_TRUE}},
        {"internal install device",
         {"debconf/ubuntu2204-config.dat",
          {{nvram, false_}, {install, INTERNAL_LDK2}},
          {{INTERNAL_LDK2, "../../sda1"}}},
         {LDK2_INTERNAL}},
        {"USB install device",
         {"debconf/ubuntu2204-config.dat", {{nvram, false_}, {install, USB_ESP}}, {{USB_ESP, "../../sdb1"}}},
         {ok("GRUB updates on this USB system install only to USB drives (sdb1), write no firmware boot entry and "
             "renew its fallback loader.")}},
        {"unresolvable install devices",
         {"debconf/ubuntu2204-config.dat", {{nvram, false_}}, {}},
         {warn("The GRUB package's answer grub-efi/install_devices names "
               "/dev/disk/by-id/ata-MB1000GDUNU_17LDK2VMF1EA-part1, "
               "/dev/disk/by-id/ata-MB1000GDUNU_17LQK041F1EA-part1, which could not be matched to an attached drive "
               "(unknown, not necessarily internal), so where a GRUB update on this USB system would install is not "
               "known. → press 5 (it sets that answer to this USB drive's ESP).")}},
        // Ubuntu's question has the opposite meaning of Debian's.
        {"Ubuntu, removable skipped",
         {"debconf/ubuntu2204-config.dat",
          {{nvram, false_}, {no_extra, true_}, {install, USB_ESP}},
          {{USB_ESP, "../../sdb1"}}},
         {warn("GRUB updates on this USB system would not renew its fallback loader (EFI/BOOT/BOOTX64.EFI), so after "
               "one the drive may no longer boot other machines: grub2/no_efi_extra_removable is \"true\". → press 5 "
               "(it sets that answer to false).")}},
        {"no answer of its own",
         {"debconf/debian12-config.dat", {{nvram, std::nullopt}, {force, std::nullopt}}, {}},
         {warn("Whether a GRUB update on this USB system writes the firmware's boot entries is left to the GRUB "
               "package's default: grub2/update_nvram holds no answer of its own. → press 5 (it sets that answer to "
               "false)."),
          warn("Whether GRUB updates on this USB system renew its fallback loader (EFI/BOOT/BOOTX64.EFI) is left to "
               "the GRUB package's default: grub2/force_efi_extra_removable holds no answer of its own. → press 5 (it "
               "sets that answer to true).")}},
        {"the package's questions missing",
         {"debconf/ubuntu-focal-install-devices-config.dat", {}, {}},
         {warn("The GRUB package's answer grub-efi/install_devices names "
               "/dev/disk/by-id/nvme-eui.00000000000000006479a71d90513837-part1, which could not be matched to an "
               "attached drive (unknown, not necessarily internal), so where a GRUB update on this USB system would "
               "install is not known. → press 5 (it sets that answer to this USB drive's ESP)."),
          warn("Whether a GRUB update on this USB system writes the firmware's boot entries was not checked: the GRUB "
               "package has no grub2/update_nvram answer here."),
          warn("Whether GRUB updates on this USB system renew its fallback loader (EFI/BOOT/BOOTX64.EFI) was not "
               "checked: the GRUB package has no grub2/force_efi_extra_removable or grub2/no_efi_extra_removable "
               "answer here.")}},
        {"unreadable",
         {nullptr, {}, {}},
         {warn("The GRUB package's answers could not be read (/var/cache/debconf/config.dat: Input/output error), so "
               "what GRUB updates on this USB system do was not checked.")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScenarioMachine m;
        const MachineFacts facts = usb_system_facts(m, c.machine);
        QList<LogLine> lines;
        append_grub_update_findings(lines, facts);
        EXPECT_EQ(lines, c.lines);
    }
}

// No line rests on what could not be read.
TEST(GrubUpdateFindings, UnknownIsNeverJudged)
{
    ScenarioMachine m;
    MachineFacts facts = usb_system_facts(m, {"debconf/ubuntu2204-config.dat", {}, {{INTERNAL_LDK2, "../../sda1"}}});

    // A normal user, where only root may read the answers.
    MachineFacts root_only = facts;
    root_only.grub_answers.reset();
    root_only.grub_answers_unreadable = QStringLiteral("/var/cache/debconf/config.dat: Permission denied");
    root_only.grub_answers_root_only = true;
    QList<LogLine> lines;
    append_grub_update_findings(lines, root_only);
    EXPECT_EQ(lines, QList<LogLine>{warn("Only root can read the GRUB package's answers "
                                         "(/var/cache/debconf/config.dat), so what GRUB updates on this USB system do "
                                         "was not checked. → for a full check, start Ostrel as root (sudo ostrel in a "
                                         "terminal) and press 1.")});

    // Without lsblk's answer no install device is called internal.
    MachineFacts no_devices = facts;
    no_devices.devices.clear();
    no_devices.devices_unreadable = QStringLiteral("lsblk is not installed");
    lines.clear();
    append_grub_update_findings(lines, no_devices);
    EXPECT_EQ(lines, (QList<LogLine>{warn("Where a GRUB update on this USB system would install "
                                          "(/dev/disk/by-id/ata-MB1000GDUNU_17LDK2VMF1EA-part1, "
                                          "/dev/disk/by-id/ata-MB1000GDUNU_17LQK041F1EA-part1, in the GRUB package's "
                                          "answer grub-efi/install_devices) was not checked: the block devices could "
                                          "not be read."),
                                     NVRAM_TRUE}));

    // A file without any of the package's questions.
    MachineFacts other = facts;
    other.grub_answers =
        grub_update_answers({{QStringLiteral("tzdata/Areas"), {QStringLiteral("Etc")}}}, m.machine(1000).root);
    lines.clear();
    append_grub_update_findings(lines, other);
    EXPECT_EQ(lines, QList<LogLine>{warn("The GRUB package's answers hold none of grub-efi-amd64's settings, so what "
                                         "GRUB updates on this USB system do was not checked.")});

    // The internal system is none of these findings' business.
    MachineFacts internal = facts;
    internal.root_stack =
        parse_device_ancestry(tool_output_fixture(QStringLiteral("layouts/plain-sata/ancestry.json")));
    lines.clear();
    append_grub_update_findings(lines, internal);
    EXPECT_TRUE(lines.isEmpty());
}

// Diagnose reads the answers under its root on a USB system, and only there.
TEST(GrubUpdateFindings, DiagnoseReadsTheAnswersOnAUsbSystemOnly)
{
    struct Case {
        const char *ancestry;
        bool read;
    };
    for (const Case &c : {Case{"diagnose/usb-selfboot-current/ancestry-root.json", true},
                          Case{"diagnose/healthy-internal/ancestry-root.json", false}}) {
        SCOPED_TRACE(c.ancestry);
        ScenarioMachine m;
        m.answer(QStringLiteral("lsblk"), BLOCK_DEVICE_COLUMNS_ARGV.mid(1),
                 tool_output_fixture(QStringLiteral("diagnose/usb-selfboot-current/lsblk.json")));
        m.stub(QStringLiteral("findmnt"),
               tool_output_fixture(QStringLiteral("diagnose/usb-selfboot-current/findmnt.json")));
        m.answer(QStringLiteral("lsblk"), {"-J", "-s", "-o", "PATH,TYPE,TRAN,SUBSYSTEMS", "/dev/sdb2"},
                 tool_output_fixture(QString::fromUtf8(c.ancestry)));
        m.write_file(DEBCONF_CONFIG_PATH, tool_output_fixture(QStringLiteral("debconf/debian12-config.dat")));
        m.use();
        const MachineFacts facts = gather_machine_facts(m.machine(1000).root);
        EXPECT_EQ(facts.grub_answers.has_value(), c.read);
        if (c.read) {
            EXPECT_EQ(facts.grub_answers->questions.value(QStringLiteral("grub2/update_nvram")).value,
                      QStringLiteral("true"));
        }
        const QList<LogLine> summary = summary_findings(facts);
        EXPECT_EQ(summary.contains(NVRAM_TRUE), c.read);
        EXPECT_EQ(summary.contains(FORCE_FALSE), c.read);
    }
}

} // namespace

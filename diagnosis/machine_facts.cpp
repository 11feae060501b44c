#include "diagnosis/machine_facts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include "exec/query_failure.h"
#include "exec/text_decode.h"
#include "exec/tool_query.h"
#include "probe/boot_tools.h"
#include "probe/case_insensitive_path.h"
#include "probe/debconf_config.h"
#include "probe/disk_probes.h"
#include "probe/dpkg_search_errors.h"
#include "probe/findmnt_json.h"
#include "probe/grub_menu.h"
#include "probe/grub_script_owners.h"
#include "probe/live_session.h"
#include "probe/secure_boot_variable.h"

namespace {

// Every EFI program is a PE image, which begins with "MZ"; a loader that does
// not was overwritten or cut short.
bool is_efi_program(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(2) == "MZ";
}

// Milliseconds: a GRUB upgrade rewrites the loader and the modules within the same second.
qint64 mtime_of(const QFileInfo &info)
{
    return info.lastModified().toMSecsSinceEpoch();
}

// The answer of a query whose failure costs only the facts that rest on it:
// nullopt, with `why` saying what went wrong.
std::optional<QString> answer_of(const QStringList &argv, std::optional<QString> &why)
{
    try {
        const std::optional<ProcessResult> result = query_tool(argv);
        why = query_failure(argv, result);
        if (why)
            return std::nullopt;
        return result->out;
    } catch (const QueryTimedOut &timed_out) {
        why = query_timeout_reason(timed_out);
        return std::nullopt;
    }
}

void read_devices(MachineFacts &facts)
{
    if (const auto lsblk = answer_of(BLOCK_DEVICE_COLUMNS_ARGV, facts.devices_unreadable))
        facts.devices = parse_lsblk_json(lsblk->toUtf8());
}

void read_mounts(MachineFacts &facts)
{
    if (const auto findmnt = answer_of(MOUNT_TREE_ARGV, facts.mounts_unreadable)) {
        const QByteArray json = findmnt->toUtf8();
        facts.root_source = parse_findmnt_source(json, QStringLiteral("/"));
        facts.esp_source = parse_findmnt_source(json, QStringLiteral("/boot/efi"));
    }
    if (!facts.root_source)
        return;
    try {
        facts.root_stack = probe_device_ancestry(*facts.root_source);
    } catch (const QueryTimedOut &timed_out) {
        facts.root_stack_unreadable = query_timeout_reason(timed_out);
    }
}

// "/" on no disk lsblk names may be a live session's overlay.
void read_live_session(MachineFacts &facts)
{
    try {
        facts.live_session = probe_live_session(stack_transport(facts.root_stack));
    } catch (const QueryTimedOut &) {
        // Unanswered: the transport alone judges, as for every other machine.
        facts.live_session = false;
    }
}

void read_outside_view(MachineFacts &facts, const QString &root)
{
    read_live_session(facts);
    if (!running_outside(facts))
        return;
    try {
        const auto survey = probe_internal_systems(root, facts.root_stack.disks);
        if (const QString *why = std::get_if<QString>(&survey))
            facts.internal_systems_unreadable = *why;
        else
            facts.internal_systems = std::get<InternalSystemSurvey>(survey);
    } catch (const QueryTimedOut &timed_out) {
        facts.internal_systems_unreadable = query_timeout_reason(timed_out);
    }
}

// Standard output only: efibootmgr's complaints on standard error ("Could not
// parse device path") never become part of a label.
void read_firmware(MachineFacts &facts)
{
    if (const auto listing = answer_of(boot_tools::efibootmgr_verbose(), facts.firmware_unreadable))
        facts.firmware = parse_efibootmgr_listing(*listing);
}

void read_esp_files(MachineFacts &facts, const QString &root)
{
    const QString esp = root + QStringLiteral("/boot/efi");
    facts.esp_readable = ::access(QFile::encodeName(esp).constData(), R_OK | X_OK) == 0;
    const std::optional<QFileInfo> grub = find_ignoring_case(esp, QStringLiteral("EFI/ubuntu/grubx64.efi"));
    facts.has_grub = grub.has_value();
    facts.grub_damaged = grub && !is_efi_program(grub->filePath());
    facts.has_shim = find_ignoring_case(esp, QStringLiteral("EFI/ubuntu/shimx64.efi")).has_value();
    facts.has_windows = find_ignoring_case(esp, QStringLiteral("EFI/Microsoft/Boot/bootmgfw.efi")).has_value();
    if (const auto fallback = find_ignoring_case(esp, QStringLiteral("EFI/BOOT/BOOTX64.EFI"))) {
        facts.fallback_mtime = mtime_of(*fallback);
        facts.fallback_loader = identify_efi_loader(fallback->filePath());
    }
    const BlockDevice *esp_device = device_by_path(facts.devices, facts.esp_source);
    for (const FirmwareEntry &entry : std::as_const(facts.firmware.entries)) {
        if (esp_device && entry.partuuid && entry.file && *entry.partuuid == esp_device->partuuid &&
            find_ignoring_case(esp, *entry.file))
            facts.present_entry_files.append(*entry.file);
    }
}

void read_secure_boot(MachineFacts &facts, const QString &root)
{
    QFile variable(root + QLatin1String(SECURE_BOOT_VARIABLE));
    if (!variable.exists())
        return;
    if (!variable.open(QIODevice::ReadOnly)) {
        facts.secure_boot_unreadable = variable.errorString();
        return;
    }
    facts.secure_boot = parse_secure_boot(variable.read(64));
    if (!facts.secure_boot)
        facts.secure_boot_unreadable = QCoreApplication::translate("MachineFacts", "the variable holds no value");
}

void read_grub_menu(MachineFacts &facts, const QString &root)
{
    QFile grub_cfg(root + QStringLiteral("/boot/grub/grub.cfg"));
    if (grub_cfg.open(QIODevice::ReadOnly))
        facts.menu_offers_windows = grub_menu_offers_windows(decode_locale(grub_cfg.readAll()));
    else
        facts.menu_unreadable = grub_cfg.errorString();
}

// World-readable, so read as the user too.
void read_grub_settings(MachineFacts &facts, const QString &root)
{
    facts.grub_defaults_files = read_grub_defaults_files(root);
    facts.grub_defaults = evaluate_grub_defaults(facts.grub_defaults_files.files);
    facts.os_prober_installed = QFileInfo(root + QStringLiteral("/usr/bin/os-prober")).isExecutable();
}

void read_script_owners(MachineFacts &facts, const QString &root)
{
    const GrubScriptListing listing = list_grub_scripts(root + GRUB_SCRIPTS_DIR);
    if (listing.error) {
        facts.script_owners_unchecked = *listing.error;
        return;
    }
    try {
        facts.unowned_scripts = unowned_paths(listing.paths);
        if (!facts.unowned_scripts)
            facts.script_owners_unchecked = QCoreApplication::translate("MachineFacts", "dpkg is not installed");
    } catch (const DpkgQueryError &failure) {
        // A damaged package database answers nothing about ownership.
        QString said = QCoreApplication::translate("MachineFacts", "it printed no error message");
        if (!failure.first_error_line().isEmpty())
            //: %1 is the first line of dpkg's error message
            said = QCoreApplication::translate("MachineFacts", "dpkg said: %1").arg(failure.first_error_line());
        facts.script_owners_unreadable =
            dpkg_query_failure(failure.code(), failure.first_error_line()) + QStringLiteral(" (%1)").arg(said);
    } catch (const QueryTimedOut &timed_out) {
        facts.script_owners_unchecked = query_timeout_reason(timed_out);
    }
}

void read_grub_answers(MachineFacts &facts, const QString &root)
{
    const DebconfConfigRead read = read_debconf_config(root);
    facts.grub_answers_unreadable = read.unreadable;
    facts.grub_answers_root_only = read.root_only;
    if (read.questions)
        facts.grub_answers = grub_update_answers(*read.questions, root);
}

} // namespace

MachineFacts gather_machine_facts(const QString &root)
{
    MachineFacts facts;
    facts.uefi = QFileInfo(root + QStringLiteral("/sys/firmware/efi")).isDir();
    read_devices(facts);
    read_mounts(facts);
    read_outside_view(facts, root);
    if (facts.uefi)
        read_firmware(facts);
    if (facts.esp_source)
        read_esp_files(facts, root);

    const QFileInfoList modules = QDir(root + QStringLiteral("/boot/grub/x86_64-efi"))
                                      .entryInfoList({QStringLiteral("*.mod")}, QDir::Files, QDir::Time);
    if (!modules.isEmpty())
        facts.newest_module_mtime = mtime_of(modules.first());

    if (facts.uefi) {
        read_secure_boot(facts, root);
        facts.efivars = survey_efivars(root);
    }
    if (facts.secure_boot.value_or(false))
        facts.secure_boot_loaders = gather_secure_boot_loader_facts(root, facts.devices, facts.esp_source);
    read_grub_menu(facts, root);
    read_grub_settings(facts, root);
    read_script_owners(facts, root);
    if (running_from_usb(facts))
        read_grub_answers(facts, root);
    return facts;
}

MachineFacts gather_boot_entry_facts(const QString &root)
{
    MachineFacts facts;
    facts.uefi = QFileInfo(root + QStringLiteral("/sys/firmware/efi")).isDir();
    read_devices(facts);
    if (facts.uefi)
        read_firmware(facts);
    return facts;
}

MachineFacts gather_boot_path_facts(const QString &root)
{
    MachineFacts facts = gather_boot_entry_facts(root);
    read_mounts(facts);
    read_live_session(facts);
    return facts;
}

bool running_from_usb(const MachineFacts &facts)
{
    return stack_transport(facts.root_stack) == QLatin1String("usb");
}

bool running_outside(const MachineFacts &facts)
{
    return running_from_usb(facts) || facts.live_session;
}

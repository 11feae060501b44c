#include "app/busy_cursor.h"
#include "app/main_window.h"
#include "exec/tool_query.h"
#include "exec/which.h"
#include "probe/boot_tools.h"

QString Ostrel::device_of(const QString &mountpoint)
{
    BusyCursor busy;
    return probe_device_of(mountpoint);
}

QString Ostrel::device_transport(const QString &dev)
{
    BusyCursor busy;
    return probe_device_transport(dev);
}

QList<PartitionCandidate> Ostrel::vfat_partitions_on_disk_of(const QString &dev)
{
    BusyCursor busy;
    return probe_vfat_partitions_on_disk_of(dev);
}

std::optional<QString> Ostrel::esp_mountpoint()
{
    BusyCursor busy;
    return probe_esp_mountpoint(machine_.path(QStringLiteral("/boot/efi")));
}

NvramSnapshot Ostrel::get_nvram_boot_order()
{
    BusyCursor busy;
    // The listing is parsed whatever efibootmgr's exit status; it is not shown.
    const auto listing = query_tool(boot_tools::efibootmgr_list());
    return listing ? parse_nvram_boot_order(listing->out) : NvramSnapshot{};
}

// Runs on the UI thread after the install's sequence has ended, without the
// runner: the install's own pkexec call is over by now, so a normal user gets
// root for this one command through a pkexec call of its own.
void Ostrel::restore_nvram_boot_priority(const std::optional<QString> &ubuntu_num, const QString &original_order)
{
    if (!ubuntu_num || ubuntu_num->isEmpty()) {
        log(NO_UBUNTU_ENTRY_WARNING, QStringLiteral("warn"));
        return;
    }
    const QString new_order = restored_boot_order(*ubuntu_num, original_order);
    const QStringList set_order = boot_tools::efibootmgr_set_order(new_order);
    log(restore_header(set_order), QStringLiteral("cmd"));

    std::optional<ProcessResult> result;
    {
        BusyCursor busy;
        if (machine_.is_root()) {
            result = query_tool(set_order);
        } else if (which(set_order.first())) {
            // Asking for efibootmgr here first keeps the "not found" line the
            // same on both routes; pkexec then looks it up on its own safe PATH.
            if (!which(QStringLiteral("pkexec"))) {
                log(restore_no_pkexec_text(new_order), QStringLiteral("err"));
                return;
            }
            result = query_tool(QStringList{QStringLiteral("pkexec")} + set_order);
        }
    }
    if (!result) {
        log(EFIBOOTMGR_NOT_FOUND, QStringLiteral("err"));
        return;
    }
    if (!result->out.isEmpty())
        log(result->out, QStringLiteral("meta"));
    if (result->code == 0)
        log(restore_ok_text(*ubuntu_num, new_order), QStringLiteral("ok"));
    else
        log(restore_failed_text(result->code), QStringLiteral("err"));
}

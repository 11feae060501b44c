#include "actions/internal_rescue_plan.h"

#include <QCoreApplication>
#include <QLocale>

#include "probe/boot_tools.h"

namespace {

const QString SH = QStringLiteral("/bin/sh");

// Runs `script` with /bin/sh, its arguments after "$0" (never in its text).
CommandStep script_step(const QString &description, const QString &script, const QStringList &args = {})
{
    CommandStep step{description, QStringList{SH, QStringLiteral("-c"), script, QStringLiteral("sh")} + args};
    step.only_after_success = true;
    step.script_in_details = true;
    return step;
}

// What makes the mounted tree a system to repair: GRUB's own tools, a
// Debian-family system, and an ESP in its fstab.
QString check_tree_script()
{
    return QStringLiteral(
        "r=$1\n"
        "for tool in usr/sbin/grub-install usr/sbin/update-grub; do\n"
        "  if [ ! -x \"$r/$tool\" ]; then\n"
        "    echo \"ostrel: the mounted system has no /$tool: it is not a Mint with GRUB; nothing was "
        "installed\" >&2\n"
        "    exit 1\n"
        "  fi\n"
        "done\n"
        "if [ ! -f \"$r/etc/debian_version\" ]; then\n"
        "  echo \"ostrel: the mounted system has no /etc/debian_version: it is not a Mint; nothing was "
        "installed\" >&2\n"
        "  exit 1\n"
        "fi\n"
        "if ! findmnt --fstab --tab-file \"$r/etc/fstab\" --mountpoint /boot/efi > /dev/null; then\n"
        "  echo \"ostrel: the mounted system's /etc/fstab names no /boot/efi, so its ESP is not known; "
        "nothing was installed\" >&2\n"
        "  exit 1\n"
        "fi\n"
        "echo \"A Mint with GRUB whose /etc/fstab mounts its ESP at /boot/efi.\"\n");
}

QString mount_boot_script()
{
    return QStringLiteral("r=$1\n"
                          "if findmnt --fstab --tab-file \"$r/etc/fstab\" --mountpoint /boot > /dev/null; then\n"
                          "  exec mount --fstab \"$r/etc/fstab\" --target-prefix \"$r\" /boot\n"
                          "fi\n"
                          "echo \"Its /etc/fstab has no /boot of its own: /boot is on its root.\"\n");
}

// The ESP the internal system's fstab mounted must be a FAT file system on
// none of the drives given after the mount point and on no USB drive: its grub-install
// registers the "ubuntu" entry for it.
QString check_esp_script()
{
    return QStringLiteral(
        "r=$1\n"
        "shift\n"
        "esp=$(findmnt -n -o SOURCE --mountpoint \"$r/boot/efi\") || {\n"
        "  echo \"ostrel: nothing is mounted at $r/boot/efi\" >&2; exit 1; }\n"
        "fstype=$(findmnt -n -o FSTYPE --mountpoint \"$r/boot/efi\")\n"
        "if [ \"$fstype\" != vfat ]; then\n"
        "  echo \"ostrel: $esp at /boot/efi is $fstype, not an ESP (vfat); nothing was installed\" >&2\n"
        "  exit 1\n"
        "fi\n"
        "parent=$(lsblk -n -d -o PKNAME \"$esp\")\n"
        "if [ -z \"$parent\" ]; then\n"
        "  echo \"ostrel: lsblk did not tell which drive $esp is on; nothing was installed\" >&2\n"
        "  exit 1\n"
        "fi\n"
        "disk=/dev/$parent\n"
        "tran=$(lsblk -n -d -o TRAN \"$disk\")\n"
        "for outside in \"$@\"; do\n"
        "  if [ \"$disk\" = \"$outside\" ]; then\n"
        "    echo \"ostrel: the internal system's /etc/fstab mounts $esp, on $disk, the drive this system "
        "runs from or a removable one: GRUB is not installed there\" >&2\n"
        "    exit 1\n"
        "  fi\n"
        "done\n"
        "if [ \"$tran\" = usb ]; then\n"
        "  echo \"ostrel: the internal system's /etc/fstab mounts $esp, on the USB drive $disk: GRUB is not "
        "installed there\" >&2\n"
        "  exit 1\n"
        "fi\n"
        "echo \"The internal system's ESP: $esp on $disk ($tran).\"\n");
}

QString unmount_script()
{
    return QStringLiteral("if mountpoint -q \"$1\"; then exec umount -R \"$1\"; fi");
}

// Slave binds: a mount or unmount under the bound tree while the repair runs
// never travels back into the running system's own /dev, /sys or /run.
CommandStep bind_step(const QString &what, const QString &r)
{
    //: A step's name; %1 is a folder of the running system, such as /dev, bound into the mounted internal system.
    return after_success_step(QCoreApplication::translate("InternalRescuePlan", "Bind %1 into it").arg(what),
                              {QStringLiteral("mount"), QStringLiteral("--bind"), QStringLiteral("--make-slave"), what,
                               r + what});
}

QString size_text(qint64 bytes)
{
    return QLocale::c().formattedDataSize(bytes, 1, QLocale::DataSizeIecFormat);
}

} // namespace

CommandSequence internal_rescue_sequence(const InternalSystem &system, const QStringList &outside_disks,
                                         const QString &r)
{
    QStringList mount_root{QStringLiteral("mount")};
    // Mint's installer puts a btrfs root in the subvolume "@".
    if (system.fstype == QLatin1String("btrfs"))
        mount_root << QStringLiteral("-o") << QStringLiteral("subvol=@");
    mount_root << system.device << r;
    const QString fstab = r + QStringLiteral("/etc/fstab");
    //: A step's name; %1 is the command, grub-install.
    CommandStep install =
        boot_path_step(QCoreApplication::translate("InternalRescuePlan", "%1 of the internal Mint (internal ESP)")
                           .arg(QStringLiteral("grub-install")),
                       QStringList{QStringLiteral("chroot"), r} +
                           boot_tools::grub_install_internal(QStringLiteral("/boot/efi")));
    install.only_after_success = true;
    return {
        {QCoreApplication::translate("InternalRescuePlan", "Create the mount point"),
         {QStringLiteral("mkdir"), QStringLiteral("-p"), r}},
        after_success_step(QCoreApplication::translate("InternalRescuePlan", "Mount the internal root"), mount_root),
        script_step(QCoreApplication::translate("InternalRescuePlan",
                                                "Check that it is a Mint with GRUB and an ESP in its fstab"),
                    check_tree_script(), {r}),
        script_step(QCoreApplication::translate("InternalRescuePlan", "Mount its /boot, if its fstab has one"),
                    mount_boot_script(), {r}),
        after_success_step(QCoreApplication::translate("InternalRescuePlan", "Mount its ESP as its fstab says"),
                           {QStringLiteral("mount"), QStringLiteral("--fstab"), fstab,
                            QStringLiteral("--target-prefix"), r, QStringLiteral("/boot/efi")}),
        after_success_step(QCoreApplication::translate("InternalRescuePlan", "Show what is mounted"),
                           {QStringLiteral("findmnt"), QStringLiteral("-R"), QStringLiteral("-o"),
                            QStringLiteral("TARGET,SOURCE,FSTYPE"), r}),
        script_step(QCoreApplication::translate("InternalRescuePlan", "Check that its ESP is on an internal drive"),
                    check_esp_script(), QStringList{r} + outside_disks),
        bind_step(QStringLiteral("/dev"), r),
        bind_step(QStringLiteral("/proc"), r),
        bind_step(QStringLiteral("/sys"), r),
        bind_step(QStringLiteral("/sys/firmware/efi/efivars"), r),
        bind_step(QStringLiteral("/run"), r),
        install,
        //: A step's name; %1 is the command, update-grub.
        after_success_step(QCoreApplication::translate("InternalRescuePlan", "%1 of the internal Mint")
                               .arg(QStringLiteral("update-grub")),
                           QStringList{QStringLiteral("chroot"), r} + boot_tools::update_grub()),
        clean_up_step(QCoreApplication::translate("InternalRescuePlan", "Unmount the internal system"),
                      {SH, QStringLiteral("-c"), unmount_script(), QStringLiteral("sh"), r}),
    };
}

QString rescue_title()
{
    return QCoreApplication::translate("InternalRescuePlan", "Repair the internal Mint");
}

QString rescue_pick_title()
{
    return QCoreApplication::translate("InternalRescuePlan", "Choose the internal Mint");
}

QString rescue_running_usb(const ShownDevice &root)
{
    //: What the user is running, put into "You are running %1, not the internal Mint.": %1 is a device such as
    //: /dev/sdb2, %2 its drive's transport such as usb.
    return QCoreApplication::translate("InternalRescuePlan", "the system on %1 (%2)").arg(root.name, root.transport);
}

QString rescue_running_live()
{
    //: What the user is running, put into "You are running %1, not the internal Mint.".
    return QCoreApplication::translate("InternalRescuePlan", "a live session");
}

QString rescue_explanation(const InternalSystem &system, const QString &running)
{
    // One arg() with all three, never a chain of them: a label holding "%1" must stay as it is.
    //: %1 is what the user is running ("the system on /dev/sdb2 (usb)" or "a live session"), %2 the internal
    //: system as the picker shows it, %3 the mount point, /run/ostrel/internal; 'ubuntu' is GRUB's id and the
    //: firmware entry's label.
    return QCoreApplication::translate(
               "InternalRescuePlan",
               "You are running %1, not the internal Mint. This repairs the internal Mint from here:\n\n    %2\n\n"
               "It is mounted at %3, with its /boot and its ESP as its own /etc/fstab mounts them. Inside it (chroot), "
               "its own grub-install reinstalls GRUB to its ESP under the id 'ubuntu' and refreshes the firmware's "
               "'ubuntu' entry; its own update-grub rebuilds its menu. The checks stop the repair before "
               "grub-install when the mounted system is not a Mint with GRUB or its ESP is not on an internal drive. "
               "Everything is unmounted at the end, whatever happens before. The running system's own boot loader "
               "is not touched.")
        .arg(running, rescue_choice(system), RESCUE_MOUNT_POINT);
}

// A list of the system's properties rather than a sentence: only the label's is words.
QString rescue_choice(const InternalSystem &system)
{
    QString line = system.shown.name + QStringLiteral(" -- ") + system.fstype;
    if (system.size > 0)
        line += QStringLiteral(", ") + size_text(system.size);
    if (!system.label.isEmpty())
        //: One of the properties of a file system in the picker's list; %1 is its label as the file system holds it.
        line +=
            QStringLiteral(", ") + QCoreApplication::translate("InternalRescuePlan", "label \"%1\"").arg(system.label);
    return line + QStringLiteral(" (") + system.shown.transport + QLatin1Char(')');
}

QString rescue_pick_prompt()
{
    return QCoreApplication::translate("InternalRescuePlan",
                                       "More than one Linux file system is on the internal drives. Which one is the "
                                       "internal Mint's root?\n(A separate /boot is mounted from the root's own "
                                       "/etc/fstab; do not choose it.)");
}

QString rescue_not_uefi_message()
{
    return QCoreApplication::translate("InternalRescuePlan",
                                       "This system was not started through UEFI (legacy BIOS mode), so the internal "
                                       "Mint's firmware entry cannot be written from here. Start it again through the "
                                       "firmware's boot menu, choosing the drive's UEFI entry, then press 4.\n\n"
                                       "Nothing was changed.");
}

QString rescue_locked_message(const QStringList &locked)
{
    //: %1 is a list of partitions, one a line, each indented by four spaces; %2 the command that unlocks the first.
    return QCoreApplication::translate("InternalRescuePlan",
                                       "An encrypted partition on the internal drives is locked:\n    %1\n\n"
                                       "If the internal Mint is in it, unlock it first: click it in the file manager, "
                                       "which asks for its passphrase, or run\n    %2\nThen press 4 again. Ostrel "
                                       "never asks for the passphrase itself.\n\nNothing was changed.")
        .arg(locked.join(QStringLiteral("\n    ")), QStringLiteral("udisksctl unlock -b ") + locked.first());
}

QString rescue_unreadable_message(const QStringList &unreadable)
{
    //: %1 is a list of partitions, one a line, each indented by four spaces; lsblk is the command that lists them.
    return QCoreApplication::translate("InternalRescuePlan",
                                       "lsblk did not tell which drives these are on:\n    %1\n\nWhether the "
                                       "internal Mint is among them is unknown, so nothing is repaired from here. "
                                       "Check with 'lsblk' and try again.\n\nNothing was changed.")
        .arg(unreadable.join(QStringLiteral("\n    ")));
}

QString rescue_none_message()
{
    //: %1 is the command that activates LVM's volume groups.
    return QCoreApplication::translate("InternalRescuePlan",
                                       "No Linux system was found on the internal drives: no ext4, btrfs or xfs file "
                                       "system lies on a drive other than the one this system runs from and the "
                                       "removable ones.\n\nIf the internal Mint is on LVM, activate its volume "
                                       "group first (%1), then press 4 again.\n\nNothing was changed.")
        .arg(QStringLiteral("sudo vgchange -ay"));
}

QString rescue_listing_failed_message(const QString &why)
{
    //: %1 says why, as lsblk or the system told it.
    return QCoreApplication::translate("InternalRescuePlan",
                                       "The drives could not be listed (%1), so the internal Mint cannot be found "
                                       "from here.\n\nNothing was changed.")
        .arg(why);
}

QString rescue_in_use_message(const QStringList &mounts)
{
    //: %1 is a list of mount points, one a line, each indented by four spaces; %2 the command that unmounts them.
    return QCoreApplication::translate("InternalRescuePlan",
                                       "Something is already mounted at Ostrel's own mount point:\n    %1\n\nAn "
                                       "earlier repair may have left it there. Close whatever uses it, then unmount "
                                       "it (%2) and press 4 again.\n\nNothing was changed.")
        .arg(mounts.join(QStringLiteral("\n    ")), QStringLiteral("sudo umount -R ") + RESCUE_MOUNT_POINT);
}

QString rescue_mounts_unknown_message(const QString &why)
{
    //: %1 is Ostrel's mount point, /run/ostrel/internal; %2 says why, as findmnt or the system told it.
    return QCoreApplication::translate("InternalRescuePlan",
                                       "Whether anything is mounted at %1 could not be read (%2), so the repair does "
                                       "not start.\n\nNothing was changed.")
        .arg(RESCUE_MOUNT_POINT, why);
}

QString rescue_failed_note()
{
    //: %1 is the command that lists what is mounted under Ostrel's mount point.
    return QCoreApplication::translate("InternalRescuePlan",
                                       "The repair of the internal Mint did not finish. Its last step unmounts it "
                                       "whatever happened before; see its lines above. To check that nothing of it "
                                       "is still mounted:\n    %1")
               .arg(QStringLiteral("findmnt -R ") + RESCUE_MOUNT_POINT) +
           QLatin1Char('\n');
}

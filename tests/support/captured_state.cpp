#include "support/captured_state.h"

#include <QDateTime>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include "probe/block_device_list.h"
#include "probe/findmnt_json.h"
#include "probe/internal_systems.h"
#include "support/block_devices.h"

namespace {

QByteArray read_fixture(const QString &state, const QString &name)
{
    QFile file(captured_state_dir(state) + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool has_fixture(const QString &state, const QString &name)
{
    return QFile::exists(captured_state_dir(state) + name);
}

void set_mtime(const QString &path, const QString &seconds)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const auto msecs = static_cast<qint64>(seconds.toDouble() * 1000.0);
    ASSERT_TRUE(file.setFileTime(QDateTime::fromMSecsSinceEpoch(msecs), QFileDevice::FileModificationTime));
}

} // namespace

QString captured_state_dir(const QString &state)
{
    return QStringLiteral(OSTREL_SOURCE_DIR "/tests/fixtures/diagnose/") + state + QLatin1Char('/');
}

QByteArray captured_file(const QString &state, const QString &name)
{
    return read_fixture(state, name);
}

void build_captured_state(ScenarioMachine &m, const QString &state, bool uefi)
{
    if (uefi)
        m.make_dir(QStringLiteral("/sys/firmware/efi"));
    if (uefi && has_fixture(state, QStringLiteral("secureboot.txt"))) {
        // od -An -tx1: " 06 00 00 00 01"
        QByteArray bytes;
        for (const QByteArray &hex : read_fixture(state, QStringLiteral("secureboot.txt")).simplified().split(' '))
            bytes.append(static_cast<char>(hex.toInt(nullptr, 16)));
        m.write_file(QStringLiteral("/sys/firmware/efi/efivars/SecureBoot-8be4df61-93ca-11d2-aa0d-00e098032b8c"),
                     bytes);
    }
    m.answer(QStringLiteral("lsblk"),
             {"-J", "-b", "-o", "PATH,PKNAME,TYPE,TRAN,FSTYPE,UUID,PARTUUID,PARTTYPE,FSAVAIL,MOUNTPOINT"},
             read_fixture(state, QStringLiteral("lsblk.json")));
    const auto root = parse_findmnt_source(read_fixture(state, QStringLiteral("findmnt.json")), QStringLiteral("/"));
    const QString root_device = root.value_or(QString());
    if (root)
        m.answer(QStringLiteral("lsblk"), {"-J", "-s", "-o", "PATH,TYPE,TRAN,SUBSYSTEMS", *root},
                 read_fixture(state, QStringLiteral("ancestry-root.json")));
    // From outside the internal Mint, Diagnose looks for it on the internal
    // drives: the same capture, read for the columns that search asks for,
    // and each partition placed on its disk as lsblk -s would place it.
    m.answer(QStringLiteral("lsblk"), DEVICE_LISTING_ARGV.mid(1), read_fixture(state, QStringLiteral("lsblk.json")));
    for (const BlockDevice &device : parse_lsblk_json(read_fixture(state, QStringLiteral("lsblk.json")))) {
        const bool searched = is_linux_root_file_system(device.fstype) || device.fstype == QLatin1String("crypto_LUKS");
        if (device.type == QLatin1String("part") && searched && device.path != root_device)
            answer_partition(m, device.path, device.disk, device.transport);
    }
    m.stub(QStringLiteral("findmnt"), read_fixture(state, QStringLiteral("findmnt.json")));
    if (has_fixture(state, QStringLiteral("efibootmgr-v.txt")))
        m.stub(QStringLiteral("efibootmgr"), read_fixture(state, QStringLiteral("efibootmgr-v.txt")));

    // "f 139264 1797340870.0000000000 EFI/ubuntu/grubx64.efi"
    m.make_dir(QStringLiteral("/boot/efi"));
    for (const QString &line : QString::fromUtf8(read_fixture(state, QStringLiteral("esp-files.txt"))).split('\n')) {
        const QStringList fields = line.split(' ');
        if (fields.size() < 4)
            continue;
        const QString path = QStringLiteral("/boot/efi/") + fields.mid(3).join(' ');
        if (fields.at(0) == QLatin1String("d")) {
            m.make_dir(path);
        } else {
            // The captured loaders were EFI programs, which begin with "MZ".
            m.write_file(path,
                         path.endsWith(QLatin1String(".efi"), Qt::CaseInsensitive) ? QByteArray("MZ") : QByteArray());
            set_mtime(m.root_path(path), fields.at(2));
        }
    }
    // "1797340868.8240000000 /boot/grub/x86_64-efi/zstd.mod"
    const QStringList module =
        QString::fromUtf8(read_fixture(state, QStringLiteral("grub-newest-module.txt"))).trimmed().split(' ');
    if (module.size() == 2) {
        m.write_file(module.at(1), QByteArray());
        set_mtime(m.root_path(module.at(1)), module.at(0));
    }
    m.write_file(QStringLiteral("/boot/grub/grub.cfg"), read_fixture(state, QStringLiteral("grub-cfg-entries.txt")));

    // "unowned /etc/grub.d/42_foreign": dpkg -S answers as it did there.
    QByteArray unowned_cases;
    for (const QString &line : QString::fromUtf8(read_fixture(state, QStringLiteral("grub-d.txt"))).split('\n')) {
        const QStringList fields = line.split(' ');
        if (fields.size() != 2)
            continue;
        m.write_file(fields.at(1), QByteArray("#!/bin/sh\n"));
        if (fields.at(0) == QLatin1String("unowned"))
            unowned_cases += fields.at(1).toUtf8() + ") echo \"dpkg-query: no path found matching pattern $p\" >&2; "
                                                     "status=1 ;;\n";
    }
    m.stub_script(QStringLiteral("dpkg"), "status=0\nfor p in \"$@\"; do case \"$p\" in\n-S) ;;\n" + unowned_cases +
                                              "*) echo \"grub-common: $p\" ;;\nesac; done\nexit $status\n");
    m.use();
}

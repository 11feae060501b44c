#include "support/block_devices.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

const QStringList ANCESTRY = {"-J", "-s", "-o", "PATH,TYPE,TRAN,SUBSYSTEMS"};
const QStringList LISTING = {"-J", "-o", "PATH,TYPE,FSTYPE,UUID"};
const QString LAYOUTS = QStringLiteral(OSTREL_SOURCE_DIR "/tests/fixtures/layouts/");

QJsonValue text_or_null(const QString &text)
{
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

QByteArray blockdevices(const QJsonArray &devices)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("blockdevices"), devices}}).toJson();
}

// The SUBSYSTEMS lsblk shows for a disk attached this way.
QString subsystems_of(const QString &tran)
{
    if (tran == QLatin1String("usb"))
        return QStringLiteral("block:scsi:usb:pci");
    if (tran == QLatin1String("nvme"))
        return QStringLiteral("block:nvme:pci");
    if (tran == QLatin1String("mmc"))
        return QStringLiteral("block:mmc:mmc_host:pci");
    if (tran == QLatin1String("virtio"))
        return QStringLiteral("block:virtio:pci");
    return QStringLiteral("block:scsi:pci");
}

} // namespace

void answer_mount(ScenarioMachine &m, const QString &mountpoint, const QString &dev)
{
    m.answer(QStringLiteral("findmnt"), {"-n", "-v", "-o", "SOURCE", mountpoint}, dev.toUtf8() + "\n");
}

void answer_partition(ScenarioMachine &m, const QString &partition, const QString &disk, const QString &tran)
{
    // In lsblk's order: the disk, then the partition on it. util-linux 2.38
    // repeats the transport on an NVMe disk's partitions only.
    const QJsonValue partition_tran = tran == QLatin1String("nvme") ? QJsonValue(tran) : QJsonValue(QJsonValue::Null);
    const QJsonArray rows{
        QJsonObject{
            {"path", disk}, {"type", "disk"}, {"tran", text_or_null(tran)}, {"subsystems", subsystems_of(tran)}},
        QJsonObject{
            {"path", partition}, {"type", "part"}, {"tran", partition_tran}, {"subsystems", subsystems_of(tran)}},
    };
    m.answer(QStringLiteral("lsblk"), ANCESTRY + QStringList{partition}, blockdevices(rows));
}

void answer_disk_listing(ScenarioMachine &m, const QString &disk, const QString &lines)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QJsonArray rows;
    for (const QString &line : lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(blanks, Qt::SkipEmptyParts);
        rows.append(QJsonObject{{"path", fields.value(0)},
                                {"type", fields.value(0) == disk ? "disk" : "part"},
                                {"fstype", text_or_null(fields.value(1))},
                                {"uuid", text_or_null(fields.value(2))}});
    }
    m.answer(QStringLiteral("lsblk"), LISTING + QStringList{disk}, blockdevices(rows));
}

QByteArray layout_file(const QString &layout, const QString &name)
{
    QFile file(LAYOUTS + layout + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s/%s", qPrintable(layout), qPrintable(name));
    return file.readAll();
}

void answer_layout_with_esp(ScenarioMachine &m, const QString &layout, const QString &esp, const QString &esp_disk,
                            const QString &esp_tran)
{
    m.make_dir(QStringLiteral("/sys/firmware/efi"));
    m.answer(QStringLiteral("findmnt"), {"-n", "-o", "TARGET", "/boot/efi"}, "/boot/efi\n");
    answer_mount(m, QStringLiteral("/boot/efi"), esp);
    answer_partition(m, esp, esp_disk, esp_tran);
    answer_layout(m, layout);
}

QString answer_layout(ScenarioMachine &m, const QString &layout)
{
    const QString device = QString::fromUtf8(layout_file(layout, QStringLiteral("source-v.txt"))).trimmed();
    m.answer(QStringLiteral("findmnt"), {"-n", "-o", "SOURCE", "/"}, layout_file(layout, QStringLiteral("source.txt")));
    m.answer(QStringLiteral("findmnt"), {"-n", "-v", "-o", "SOURCE", "/"},
             layout_file(layout, QStringLiteral("source-v.txt")));
    m.answer(QStringLiteral("lsblk"), ANCESTRY + QStringList{device},
             layout_file(layout, QStringLiteral("ancestry.json")));
    for (const QString &name : QDir(LAYOUTS + layout).entryList({QStringLiteral("disk-*.json")})) {
        const QString disk = QStringLiteral("/dev/") + name.mid(5).chopped(5);
        m.answer(QStringLiteral("lsblk"), LISTING + QStringList{disk}, layout_file(layout, name));
    }
    return device;
}

#include "probe/efibootmgr_listing.h"

#include <QRegularExpression>

namespace {

// "Boot0000* " (active) or "Boot0003  " (inactive).
const QString ENTRY_START = QStringLiteral("Boot[0-9A-Fa-f]{4}[* ] ");

// efibootmgr 17 writes "Could not parse device path" to standard error without
// ending the line it had begun on standard output, so the next entry can
// follow the label on the same line: "Boot0000* Windows Boot ManagerBoot0002  win".
QStringList split_glued_entries(const QString &line)
{
    static const QRegularExpression next_entry(QStringLiteral("(?<=.)(?=") + ENTRY_START + QLatin1Char(')'));
    QStringList pieces;
    qsizetype start = 0;
    auto it = next_entry.globalMatch(line);
    while (it.hasNext()) {
        const qsizetype at = it.next().capturedStart();
        pieces.append(line.mid(start, at - start));
        start = at;
    }
    pieces.append(line.mid(start));
    return pieces;
}

std::optional<QString> partuuid_of(const QString &path)
{
    // HD(1,GPT,2989a0f8-e599-4c08-ab9f-e4148fc98c7c,0x800,0x100000)
    static const QRegularExpression gpt(QStringLiteral("HD\\([0-9]+,GPT,([0-9A-Fa-f-]{36})"));
    // HD(1,MBR,0x6132549e,0x3e26a4,0x1f00): lsblk calls that partition "6132549e-01".
    static const QRegularExpression mbr(QStringLiteral("HD\\(([0-9]+),MBR,0x([0-9A-Fa-f]{1,8}),"));
    if (const auto match = gpt.match(path); match.hasMatch())
        return match.captured(1).toLower();
    if (const auto match = mbr.match(path); match.hasMatch()) {
        const uint partition = match.captured(1).toUInt();
        return QStringLiteral("%1-%2")
            .arg(match.captured(2).toLower(), 8, QLatin1Char('0'))
            .arg(partition, 2, 16, QLatin1Char('0'));
    }
    return std::nullopt;
}

std::optional<QString> file_of(const QString &path)
{
    // efivar up to 38: HD(...)/File(\EFI\ubuntu\shimx64.efi)
    // (not FvFile(...), a firmware volume's file).
    static const QRegularExpression wrapped(QStringLiteral("(?<![A-Za-z])File\\(([^)]*)\\)"));
    if (const auto match = wrapped.match(path); match.hasMatch())
        return match.captured(1);
    // efivar 39 drops the wrapper, and glues the entry's optional data to the
    // path: HD(...)/\EFI\Microsoft\Boot\bootmgfw.efi57494e444f5753...
    // A loader's name ends in ".efi"; the data, if any, begins after it.
    static const QRegularExpression bare(QStringLiteral("\\)/(\\\\[^\\s]*)"));
    const auto match = bare.match(path);
    if (!match.hasMatch())
        return std::nullopt;
    const QString file = match.captured(1);
    const qsizetype efi = file.indexOf(QLatin1String(".efi"), 0, Qt::CaseInsensitive);
    return efi < 0 ? file : file.left(efi + 4);
}

} // namespace

QString entry_label(const QString &after_marker)
{
    const qsizetype tab = after_marker.indexOf(QLatin1Char('\t'));
    return (tab < 0 ? after_marker : after_marker.left(tab)).trimmed();
}

// Reads lines such as
//   BootOrder: 0001,0000
//   Boot0001* ubuntu	HD(1,GPT,6754ec72-...,0x800,0x80000)/File(\EFI\ubuntu\shimx64.efi)
//   Boot0002  Linux-Firmware-Updater
// and skips the rest ("Timeout:", efibootmgr 18's indented "dp:" lines).
FirmwareBoot parse_efibootmgr_listing(const QString &output)
{
    static const QRegularExpression entry_line(QStringLiteral("^Boot([0-9A-Fa-f]{4})([* ]) (.*)$"));
    FirmwareBoot boot;
    for (const QString &raw : output.split(QLatin1Char('\n'))) {
        for (const QString &piece : split_glued_entries(raw)) {
            const QString line = piece.trimmed();
            if (line.startsWith(QLatin1String("BootCurrent:"))) {
                boot.current = line.mid(12).trimmed();
            } else if (line.startsWith(QLatin1String("BootNext:"))) {
                boot.next = line.mid(9).trimmed();
            } else if (line.startsWith(QLatin1String("BootOrder:"))) {
                boot.order_text = line.mid(10).trimmed();
                boot.order.clear();
                for (const QString &num : boot.order_text->split(QLatin1Char(','), Qt::SkipEmptyParts))
                    if (!num.trimmed().isEmpty())
                        boot.order.append(num.trimmed());
            } else if (const auto match = entry_line.match(piece); match.hasMatch()) {
                FirmwareEntry entry;
                entry.num = match.captured(1);
                entry.active = match.captured(2) == QLatin1String("*");
                const QString rest = match.captured(3);
                entry.label = entry_label(rest);
                const qsizetype tab = rest.indexOf(QLatin1Char('\t'));
                const QString path = tab < 0 ? QString() : rest.mid(tab + 1);
                entry.partuuid = partuuid_of(path);
                entry.file = file_of(path);
                boot.device_paths.insert(entry.num, path.trimmed());
                boot.entries.append(entry);
            }
        }
    }
    return boot;
}

#include "probe/boot_loader_file.h"

#include <QCoreApplication>
#include <QFile>

#include "probe/pe_sections.h"

namespace {

std::optional<QByteArray> read_range(QFile &file, const FileRange &range)
{
    if (!file.seek(static_cast<qint64>(range.offset)))
        return std::nullopt;
    const QByteArray bytes = file.read(static_cast<qint64>(range.size));
    if (bytes.size() != static_cast<qsizetype>(range.size))
        return std::nullopt;
    return bytes;
}

BootLoaderFile unreadable(const QString &why)
{
    BootLoaderFile loader;
    loader.unreadable = why;
    return loader;
}

} // namespace

BootLoaderFile read_boot_loader_file(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return unreadable(file.errorString());
    const QByteArray head = file.read(PE_HEADER_READ_LIMIT);
    const PeReading reading = read_pe_layout(head, static_cast<quint64>(file.size()));
    if (!reading.layout)
        return unreadable(reading.error);

    BootLoaderFile loader;
    if (const PeSection *section = find_pe_section(*reading.layout, ".sbat")) {
        if (section->data.size > SBAT_SECTION_LIMIT)
            return unreadable(
                //: Why a boot loader file could not be judged; %1 is a number of bytes
                QCoreApplication::translate("BootLoaderFile", "its .sbat section is larger than %1 bytes")
                    .arg(SBAT_SECTION_LIMIT));
        const std::optional<QByteArray> text = read_range(file, section->data);
        if (!text)
            return unreadable(
                //: %1 is why the file could not be read
                QCoreApplication::translate("BootLoaderFile", "its .sbat section could not be read (%1)")
                    .arg(file.errorString()));
        loader.sbat = parse_sbat_csv(*text);
        if (!loader.sbat)
            return unreadable(
                QCoreApplication::translate("BootLoaderFile", "its .sbat section is not of the expected form"));
    }
    if (const auto &table = reading.layout->certificate_table; table && table->size <= SIGNATURES_LIMIT) {
        if (const std::optional<QByteArray> signatures = read_range(file, *table))
            loader.signatures = *signatures;
    }
    return loader;
}

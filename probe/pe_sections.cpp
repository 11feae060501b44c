#include "probe/pe_sections.h"

#include <QCoreApplication>

namespace {

// Offsets of the PE/COFF headers, as the format defines them.
constexpr quint64 DOS_PE_OFFSET_FIELD = 0x3c;
constexpr quint64 COFF_HEADER_SIZE = 20;
constexpr quint64 SECTION_HEADER_SIZE = 40;
// The format allows no more sections than this.
constexpr quint64 MAX_SECTIONS = 96;
constexpr quint16 PE32_MAGIC = 0x10b;
constexpr quint16 PE32_PLUS_MAGIC = 0x20b;
constexpr quint64 SECURITY_DIRECTORY_INDEX = 4;

// Little-endian reads that fail, instead of reading past the end, when the
// field does not lie whole within `bytes`.
std::optional<quint64> read_le(const QByteArray &bytes, quint64 offset, int width)
{
    if (offset > static_cast<quint64>(bytes.size()) || static_cast<quint64>(bytes.size()) - offset < quint64(width))
        return std::nullopt;
    quint64 value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes.at(static_cast<qsizetype>(offset) + i));
    return value;
}

bool within(quint64 offset, quint64 size, quint64 limit)
{
    return offset <= limit && size <= limit - offset;
}

PeReading failed(const QString &why)
{
    return {std::nullopt, why};
}

std::optional<FileRange> certificate_table_of(const QByteArray &head, quint64 optional_header, quint64 optional_size,
                                              quint16 magic)
{
    const quint64 count_field = optional_header + (magic == PE32_PLUS_MAGIC ? 108 : 92);
    const quint64 directories = count_field + 4;
    const auto count = read_le(head, count_field, 4);
    const quint64 entry = directories + SECURITY_DIRECTORY_INDEX * 8;
    if (!count || *count <= SECURITY_DIRECTORY_INDEX || !within(entry, 8, optional_header + optional_size))
        return std::nullopt;
    const auto offset = read_le(head, entry, 4);
    const auto size = read_le(head, entry + 4, 4);
    if (!offset || !size || (*offset == 0 && *size == 0))
        return std::nullopt;
    return FileRange{*offset, *size};
}

} // namespace

PeReading read_pe_layout(const QByteArray &head, quint64 file_size)
{
    if (static_cast<quint64>(head.size()) > file_size)
        return failed(QCoreApplication::translate("PeSections", "the headers are longer than the file"));
    if (!head.startsWith("MZ"))
        return failed(QCoreApplication::translate("PeSections", "not an EFI program (no MZ header)"));
    const auto pe = read_le(head, DOS_PE_OFFSET_FIELD, 4);
    if (!pe || !within(*pe, 4 + COFF_HEADER_SIZE, static_cast<quint64>(head.size())))
        return failed(QCoreApplication::translate("PeSections", "the PE header lies past the end of the headers"));
    if (head.mid(static_cast<qsizetype>(*pe), 4) != QByteArray("PE\0\0", 4))
        return failed(QCoreApplication::translate("PeSections", "not an EFI program (no PE signature)"));

    const quint64 coff = *pe + 4;
    const quint64 section_count = *read_le(head, coff + 2, 2);
    const quint64 optional_size = *read_le(head, coff + 16, 2);
    const quint64 optional_header = coff + COFF_HEADER_SIZE;
    if (section_count > MAX_SECTIONS)
        return failed(
            //: %1 is a number of sections, more than any EFI program has
            QCoreApplication::translate("PeSections", "the header claims %1 sections").arg(section_count));
    const auto magic = read_le(head, optional_header, 2);
    if (optional_size < 2 || !magic || (*magic != PE32_MAGIC && *magic != PE32_PLUS_MAGIC))
        return failed(QCoreApplication::translate("PeSections", "not an EFI program (unknown optional header)"));
    const quint64 table = optional_header + optional_size;
    if (!within(table, section_count * SECTION_HEADER_SIZE, static_cast<quint64>(head.size())))
        return failed(QCoreApplication::translate("PeSections", "the section table lies past the end of the headers"));

    PeLayout layout;
    layout.certificate_table = certificate_table_of(head, optional_header, optional_size, static_cast<quint16>(*magic));
    for (quint64 i = 0; i < section_count; ++i) {
        const quint64 header = table + i * SECTION_HEADER_SIZE;
        QByteArray name = head.mid(static_cast<qsizetype>(header), 8);
        const qsizetype nul = name.indexOf('\0');
        if (nul >= 0)
            name.truncate(nul);
        const quint64 memory_size = *read_le(head, header + 8, 4);
        const quint64 raw_size = *read_le(head, header + 16, 4);
        const quint64 raw_offset = *read_le(head, header + 20, 4);
        // The file pads a section to its alignment; what lies past its size
        // in memory is padding. A size of 0 in memory is an old linker's way
        // of saying "as in the file".
        const quint64 size = memory_size != 0 && memory_size < raw_size ? memory_size : raw_size;
        if (!within(raw_offset, size, file_size)) {
            //: %1 is a section's name, such as .sbat
            return failed(
                QCoreApplication::translate("PeSections", "section %1 lies past the end of the file (cut short?)")
                    .arg(QString::fromLatin1(name.toPercentEncoding())));
        }
        layout.sections.append({name, {raw_offset, size}});
    }
    if (layout.certificate_table &&
        !within(layout.certificate_table->offset, layout.certificate_table->size, file_size))
        return failed(
            QCoreApplication::translate("PeSections", "the signature lies past the end of the file (cut short?)"));
    return {layout, {}};
}

const PeSection *find_pe_section(const PeLayout &layout, const QByteArray &name)
{
    for (const PeSection &section : layout.sections) {
        if (section.name == name)
            return &section;
    }
    return nullptr;
}

std::optional<QByteArray> pe_section_bytes(const QByteArray &image, const QByteArray &name)
{
    const PeReading reading = read_pe_layout(image, static_cast<quint64>(image.size()));
    if (!reading.layout)
        return std::nullopt;
    const PeSection *section = find_pe_section(*reading.layout, name);
    if (!section)
        return std::nullopt;
    return image.mid(static_cast<qsizetype>(section->data.offset), static_cast<qsizetype>(section->data.size));
}

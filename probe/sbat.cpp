#include "probe/sbat.h"

#include <QCoreApplication>

namespace {

// A generation is a plain decimal number; shim reads it with atoi, but a
// field that is not a whole number is taken for damage here, not for 0.
std::optional<quint32> generation_of(const QByteArray &field)
{
    if (field.isEmpty() || field.size() > 9)
        return std::nullopt;
    quint32 value = 0;
    for (const char c : field) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<quint32>(c - '0');
    }
    return value;
}

} // namespace

std::optional<QList<SbatEntry>> parse_sbat_csv(const QByteArray &text)
{
    const qsizetype nul = text.indexOf('\0');
    const QByteArray csv = nul >= 0 ? text.left(nul) : text;
    QList<SbatEntry> entries;
    for (const QByteArray &raw_line : csv.split('\n')) {
        const QByteArray line = raw_line.trimmed();
        if (line.isEmpty())
            continue;
        const QList<QByteArray> fields = line.split(',');
        if (fields.size() < 2 || fields.at(0).trimmed().isEmpty())
            return std::nullopt;
        const std::optional<quint32> generation = generation_of(fields.at(1).trimmed());
        if (!generation)
            return std::nullopt;
        entries.append({QString::fromUtf8(fields.at(0).trimmed()), *generation});
    }
    return entries;
}

std::optional<SbatLevel> parse_sbat_level_variable(const QByteArray &variable)
{
    constexpr qsizetype attribute_bytes = 4;
    if (variable.size() <= attribute_bytes)
        return std::nullopt;
    QByteArray text = variable.mid(attribute_bytes);
    if (const qsizetype nul = text.indexOf('\0'); nul >= 0)
        text.truncate(nul);
    const std::optional<QList<SbatEntry>> entries = parse_sbat_csv(text);
    if (!entries || entries->isEmpty() || entries->first().component != QLatin1String("sbat"))
        return std::nullopt;
    const QList<QByteArray> first_line = text.left(text.indexOf('\n')).trimmed().split(',');
    SbatLevel level;
    level.datestamp = first_line.size() > 2 ? QString::fromUtf8(first_line.at(2).trimmed()) : QString();
    level.entries = *entries;
    return level;
}

QString describe_sbat_level(const SbatLevel &level)
{
    QStringList parts;
    for (const SbatEntry &entry : level.entries) {
        if (entry.component != QLatin1String("sbat"))
            parts.append(entry.component + QLatin1Char(' ') + QString::number(entry.generation));
    }
    return parts.isEmpty() ? QCoreApplication::translate("Sbat", "no revocations") : parts.join(QStringLiteral(", "));
}

QStringList sbat_revocations(const QList<SbatEntry> &loader, const SbatLevel &level)
{
    QStringList revoked;
    for (const SbatEntry &required : level.entries) {
        for (const SbatEntry &carried : loader) {
            if (carried.component == required.component && carried.generation < required.generation) {
                //: %1 is a boot loader's component such as shim or grub, %2 and %3 generation numbers
                revoked.append(QCoreApplication::translate("Sbat", "%1 generation %2, the firmware requires %3")
                                   .arg(carried.component, QString::number(carried.generation),
                                        QString::number(required.generation)));
            }
        }
    }
    return revoked;
}

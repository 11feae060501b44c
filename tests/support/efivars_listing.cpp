#include "support/efivars_listing.h"

#include <QRegularExpression>
#include <QStringList>

#include "probe/efivars_space.h"
#include "support/fixture_file.h"

void write_efivars(ScenarioMachine &m, const QByteArray &listing, qint64 size_when_unlisted)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    m.make_dir(EFIVARS_DIR);
    for (const QString &line : QString::fromUtf8(listing).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(blanks, Qt::SkipEmptyParts);
        const bool long_form = fields.size() >= 9;
        const qint64 size = long_form ? fields.at(4).toLongLong() : size_when_unlisted;
        m.write_file(EFIVARS_DIR + QLatin1Char('/') + fields.last(), QByteArray(static_cast<int>(size), '\0'));
    }
}

void write_efivars_without_dumps(ScenarioMachine &m)
{
    write_efivars(m, tool_output_fixture(QStringLiteral("efivars/starlabs_no_dumps.txt")));
}

void write_efivars_with_dumps(ScenarioMachine &m)
{
    // efi-pstore's 1,024-byte record behind the 4 attribute bytes.
    write_efivars(m, tool_output_fixture(QStringLiteral("efivars/dell_xps_dumps.txt")), 1028);
}

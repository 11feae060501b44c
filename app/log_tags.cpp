#include "app/log_tags.h"

#include <QHash>

namespace {

struct TagLook {
    const char *colour;
    int point_size; // 0: the base size
    bool bold;
};

const QHash<QString, TagLook> &tag_looks()
{
    static const QHash<QString, TagLook> looks{
        {QStringLiteral("cmd"), {"#00539b", 9, true}},   {QStringLiteral("err"), {"#a40000", 0, false}},
        {QStringLiteral("meta"), {"#777777", 0, false}}, {QStringLiteral("fyi"), {"#2a2a2a", 10, false}},
        {QStringLiteral("warn"), {"#a05a00", 9, true}},  {QStringLiteral("status"), {"#1a1a1a", 12, true}},
        {QStringLiteral("done"), {"#0044cc", 12, true}},
    };
    return looks;
}

} // namespace

QTextCharFormat log_tag_format(const QString &tag, const QFont &base)
{
    QTextCharFormat format;
    format.setFont(base);
    const auto look = tag_looks().constFind(tag);
    if (look == tag_looks().constEnd())
        return format;
    QFont font(QStringLiteral("DejaVu Sans Mono"), look->point_size > 0 ? look->point_size : base.pointSize());
    font.setBold(look->bold);
    format.setFont(font);
    // "#rrggbb" read here, not by QColor's name parser: in Qt 6.4's headers
    // that is QColor::fromString, which Qt 6.2 (Mint 21) does not have.
    format.setForeground(QColor(QRgb(0xff000000U | QByteArray(look->colour + 1).toUInt(nullptr, 16))));
    return format;
}

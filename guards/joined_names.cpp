#include "guards/joined_names.h"

#include <QCoreApplication>

QString joined_names(const QStringList &names)
{
    if (names.size() < 2)
        return names.value(0);
    //: The end of a list: %1 is "a" or "a, b", %2 the last item
    return QCoreApplication::translate("JoinedNames", "%1 and %2")
        .arg(names.mid(0, names.size() - 1).join(QStringLiteral(", ")), names.last());
}

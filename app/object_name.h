#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

// Through the property, not setObjectName(): Qt 6.4's headers turn that call
// into QObject::doSetObjectName, which Qt 6.2 (Mint 21) does not have, and the
// package must start there (scripts/check-qt-symbols).
inline void set_object_name(QObject *object, const QString &name)
{
    object->setProperty("objectName", name);
}

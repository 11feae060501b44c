#pragma once

#include <QString>

inline const QString APP_TITLE = QStringLiteral("Ostrel vers 3.2.0");

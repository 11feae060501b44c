#pragma once

#include <QString>

// OSTREL_VERSION is defined by CMakeLists.txt from project(VERSION), so that the
// title, the package and the manual page cannot disagree.
#ifndef OSTREL_VERSION
#error "OSTREL_VERSION is missing: build through CMake, which defines it for ostrel_gui and its users"
#endif

inline const QString APP_TITLE = QStringLiteral("Ostrel vers " OSTREL_VERSION);

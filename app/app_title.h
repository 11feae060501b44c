#pragma once

#include <QCoreApplication>
#include <QString>

// OSTREL_VERSION is defined by CMakeLists.txt from project(VERSION), so that the
// title, the package and the manual page cannot disagree.
#ifndef OSTREL_VERSION
#error "OSTREL_VERSION is missing: build through CMake, which defines it for ostrel_gui and its users"
#endif

// "Ostrel vers 3.2.0"
inline QString app_title()
{
    //: The window's title; %1 is the version, such as 3.2.0.
    return QCoreApplication::translate("AppTitle", "Ostrel vers %1").arg(QStringLiteral(OSTREL_VERSION));
}

#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// Where the program's translations are looked for, first match wins: the
// folder beside the program (a build tree) and the installed one.
QStringList translation_dirs(const QString &program_dir);

// Installs on the running application the program's translation for the
// user's languages, and Qt's own (its file dialog and its message boxes'
// "Show Details..."), when they exist. English needs none: the sources are
// English. Returns the language of the program's translation it installed
// ("de" for a user of de_AT), or an empty string when the program speaks
// English.
QString install_ui_translations(const QLocale &locale, const QStringList &dirs);

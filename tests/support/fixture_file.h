#pragma once

#include <QByteArray>
#include <QString>

// A fixture file under tests/fixtures as the tool printed it: a first line
// "# Source: ..." that names where the output came from is left out.
QByteArray tool_output_fixture(const QString &relative_path);

// A settings file under tests/fixtures as it is on the machine, its first
// line (a comment that names where it came from, or says it was written by
// hand) included: the shell that sources it skips that line too.
QString config_fixture(const QString &relative_path);

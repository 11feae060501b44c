#pragma once

#include <QByteArray>
#include <QString>

// A fixture file under tests/fixtures as the tool printed it: a first line
// "# Source: ..." that names where the output came from is left out.
QByteArray tool_output_fixture(const QString &relative_path);

#include "support/fixture_file.h"

#include <QFile>

#include <gtest/gtest.h>

QByteArray tool_output_fixture(const QString &relative_path)
{
    QFile file(QStringLiteral(OSTREL_SOURCE_DIR "/tests/fixtures/") + relative_path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing fixture " << relative_path.toStdString();
        return {};
    }
    QByteArray text = file.readAll();
    if (text.startsWith("# Source:")) {
        const qsizetype end = text.indexOf('\n');
        text = end < 0 ? QByteArray() : text.mid(end + 1);
    }
    return text;
}

QString config_fixture(const QString &relative_path)
{
    QFile file(QStringLiteral(OSTREL_SOURCE_DIR "/tests/fixtures/") + relative_path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing fixture " << relative_path.toStdString();
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

#include "support/secure_boot_fixtures.h"

#include <QFile>

#include <gtest/gtest.h>

#include "probe/sbat.h"
#include "probe/secure_boot_loaders.h"
#include "support/fixture_file.h"
#include "support/scenario_machine.h"

QByteArray secure_boot_fixture_bytes(const QString &name)
{
    QFile file(QStringLiteral(OSTREL_SOURCE_DIR "/tests/fixtures/secure-boot/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing fixture " << name.toStdString();
        return {};
    }
    return file.readAll();
}

QByteArray loader_fixture(const QString &name)
{
    return qUncompress(secure_boot_fixture_bytes(name));
}

QByteArray sbat_level_variable(const QString &name)
{
    return QByteArray("\x06\x00\x00\x00", 4) + tool_output_fixture(QStringLiteral("secure-boot/") + name);
}

void install_secure_boot_state(ScenarioMachine &m, const char *level, const char *shim, const char *grub)
{
    m.write_file(SECURE_BOOT_ON_VARIABLE_PATH, SECURE_BOOT_ON);
    if (level)
        m.write_file(QString::fromLatin1(SBAT_LEVEL_VARIABLE), sbat_level_variable(QString::fromLatin1(level)));
    if (shim)
        m.write_file(QString::fromLatin1(SIGNED_SHIM_PATH), loader_fixture(QString::fromLatin1(shim)));
    if (grub)
        m.write_file(QString::fromLatin1(SIGNED_GRUB_PATH), loader_fixture(QString::fromLatin1(grub)));
}

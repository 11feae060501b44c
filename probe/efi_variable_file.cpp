#include "probe/efi_variable_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

EfiVariableFile read_efi_variable_file(const QString &path, qint64 max_size)
{
    EfiVariableFile variable;
    QFile file(path);
    // exists() follows links; a dangling one is still something that could not be read.
    variable.exists = file.exists() || QFileInfo(path).isSymLink();
    if (!variable.exists)
        return variable;
    if (!file.open(QIODevice::ReadOnly)) {
        variable.unreadable = file.errorString();
        return variable;
    }
    variable.bytes = file.read(max_size + 1);
    if (variable.bytes.size() > max_size)
        //: Why a firmware variable was not read; %1 is a number of bytes
        variable.unreadable =
            QCoreApplication::translate("EfiVariableFile", "it is larger than %1 bytes").arg(max_size);
    return variable;
}

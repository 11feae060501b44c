#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

// A firmware variable as efivarfs shows it (four attribute bytes, then the
// value), read with a bound on its size.
struct EfiVariableFile {
    bool exists = false;
    QByteArray bytes;
    std::optional<QString> unreadable; // why an existing variable could not be read
};

EfiVariableFile read_efi_variable_file(const QString &path, qint64 max_size);

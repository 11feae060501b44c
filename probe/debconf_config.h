#pragma once

#include <optional>

#include <QByteArray>
#include <QMap>
#include <QString>

// The answers debconf keeps for the packages' questions, read from its file as
// debconf itself reads it (Debconf/Format/822.pm): one stanza per question,
// "Field: value" lines, stanzas apart by an empty line, "\n" in a value
// standing for a line break. The file has no comments.

inline const QString DEBCONF_CONFIG_PATH = QStringLiteral("/var/cache/debconf/config.dat");

// Bigger than any real answers file (a desktop's holds some hundred KiB).
inline constexpr qint64 DEBCONF_CONFIG_MAX_BYTES = 16 * 1024 * 1024;

struct DebconfQuestion {
    // nullopt: the stanza has no Value field, and debconf answers with the
    // default of the question's template. An empty answer is "".
    std::optional<QString> value;
    bool operator==(const DebconfQuestion &) const = default;
};

// By the questions' names; a question debconf does not know is not there.
using DebconfQuestions = QMap<QString, DebconfQuestion>;

DebconfQuestions parse_debconf_config(const QByteArray &text);

// The answers of the file under `root`, or why they could not be read.
struct DebconfConfigRead {
    std::optional<DebconfQuestions> questions;
    std::optional<QString> unreadable;
    bool root_only = false; // the file is there, but only root may read it
};
DebconfConfigRead read_debconf_config(const QString &root);

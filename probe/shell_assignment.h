#pragma once

#include <QString>

// One line of a file that a POSIX shell sources, read as far as it can be
// without running anything: GRUB's settings files are such files, and only
// their plain settings have a value that can be known in advance.
struct ShellLine {
    enum class Kind {
        Nothing,  // blank, or a comment
        Literal,  // NAME=value whose value is plain text, unquoted or in '' or ""
        Computed, // NAME=word whose value only the shell can work out ($..., `...`, \, ~)
        Other,    // anything else: a command, a compound, several words, NAME+=...
    };
    Kind kind = Kind::Nothing;
    QString name;  // Literal and Computed
    QString value; // Literal: what the shell assigns; Computed: the word as written
    // The line ends inside quotes, a substitution or after a backslash: the
    // lines after it are part of it, so they cannot be read on their own.
    bool continues = false;
    bool operator==(const ShellLine &) const = default;
};

ShellLine read_shell_line(const QString &line);

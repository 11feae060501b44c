#include "probe/shell_assignment.h"

#include <algorithm>

namespace {

bool is_name_start(QChar c)
{
    const char16_t u = c.unicode();
    return u == '_' || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

bool is_name_char(QChar c)
{
    return is_name_start(c) || (c.unicode() >= '0' && c.unicode() <= '9');
}

bool is_blank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// The characters that end a word and begin an operator.
bool is_operator(QChar c)
{
    return QStringView(u";&|<>()").contains(c);
}

// One shell word: where it ends, whether only the shell can work out its
// value, and that value when it can be known. `open` when the line ends inside it.
struct Word {
    qsizetype end = 0;
    bool computed = false;
    bool open = false;
    QString literal;
};

// Quotes and substitutions inside each other deeper than this are not
// followed: the line reads as one that ends inside them, so nothing on it is
// taken for known (a line of 50,000 nested "$( would otherwise overflow the
// stack, these two functions calling each other).
constexpr int MAX_NESTING = 64;

qsizetype skip_double_quoted(const QString &s, qsizetype i, int depth = 0);

// From just after an opening backquote to just after its closing one; -1 when the line ends first.
qsizetype skip_backquoted(const QString &s, qsizetype i)
{
    for (; i < s.size(); ++i) {
        if (s.at(i) == QLatin1Char('\\'))
            ++i;
        else if (s.at(i) == QLatin1Char('`'))
            return i + 1;
    }
    return -1;
}

// From just after "$(" or "${" to just after the bracket that closes it,
// stepping over the quotes and substitutions inside; -1 when the line ends first.
qsizetype skip_nested(const QString &s, qsizetype i, QChar open, QChar close, int nesting = 0)
{
    if (nesting > MAX_NESTING)
        return -1;
    int depth = 1;
    while (i >= 0 && i < s.size()) {
        const QChar c = s.at(i);
        if (c == QLatin1Char('\\')) {
            i += 2;
        } else if (c == QLatin1Char('\'')) {
            i = s.indexOf(QLatin1Char('\''), i + 1);
            i = i < 0 ? -1 : i + 1;
        } else if (c == QLatin1Char('"')) {
            i = skip_double_quoted(s, i + 1, nesting + 1);
        } else if (c == QLatin1Char('`')) {
            i = skip_backquoted(s, i + 1);
        } else {
            if (c == open)
                ++depth;
            else if (c == close && --depth == 0)
                return i + 1;
            ++i;
        }
    }
    return -1;
}

// From just after an opening double quote to just after its closing one.
qsizetype skip_double_quoted(const QString &s, qsizetype i, int depth)
{
    if (depth > MAX_NESTING)
        return -1;
    while (i >= 0 && i < s.size()) {
        const QChar c = s.at(i);
        if (c == QLatin1Char('"'))
            return i + 1;
        if (c == QLatin1Char('\\'))
            i += 2;
        else if (c == QLatin1Char('`'))
            i = skip_backquoted(s, i + 1);
        else if (c == QLatin1Char('$') && i + 1 < s.size() && s.at(i + 1) == QLatin1Char('('))
            i = skip_nested(s, i + 2, QLatin1Char('('), QLatin1Char(')'), depth + 1);
        else if (c == QLatin1Char('$') && i + 1 < s.size() && s.at(i + 1) == QLatin1Char('{'))
            i = skip_nested(s, i + 2, QLatin1Char('{'), QLatin1Char('}'), depth + 1);
        else
            ++i;
    }
    return -1;
}

Word open_word()
{
    Word word;
    word.open = true;
    return word;
}

// A double-quoted part is plain text unless it holds an expansion or an escape.
void take_double_quoted(Word &word, const QString &inside)
{
    if (inside.contains(QLatin1Char('$')) || inside.contains(QLatin1Char('`')) || inside.contains(QLatin1Char('\\')))
        word.computed = true;
    else
        word.literal += inside;
}

Word read_word(const QString &s, qsizetype i)
{
    Word word;
    const qsizetype start = i;
    while (i < s.size()) {
        const QChar c = s.at(i);
        if (is_blank(c) || is_operator(c))
            break;
        qsizetype next = i + 1;
        if (c == QLatin1Char('\'')) {
            next = s.indexOf(QLatin1Char('\''), i + 1);
            if (next < 0)
                return open_word();
            word.literal += s.mid(i + 1, next - i - 1);
            ++next;
        } else if (c == QLatin1Char('"')) {
            next = skip_double_quoted(s, i + 1);
            if (next < 0)
                return open_word();
            take_double_quoted(word, s.mid(i + 1, next - i - 2));
        } else if (c == QLatin1Char('`')) {
            next = skip_backquoted(s, i + 1);
            word.computed = true;
        } else if (c == QLatin1Char('$') && i + 1 < s.size() &&
                   (s.at(i + 1) == QLatin1Char('(') || s.at(i + 1) == QLatin1Char('{'))) {
            const bool brace = s.at(i + 1) == QLatin1Char('{');
            next = skip_nested(s, i + 2, brace ? QLatin1Char('{') : QLatin1Char('('),
                               brace ? QLatin1Char('}') : QLatin1Char(')'));
            word.computed = true;
        } else if (c == QLatin1Char('\\')) {
            // A backslash at the end of the line joins the next line to it.
            next = i + 1 < s.size() ? i + 2 : -1;
            word.computed = true;
        } else if (c == QLatin1Char('$') ||
                   (c == QLatin1Char('~') && (i == start || s.at(i - 1) == QLatin1Char(':')))) {
            word.computed = true;
        } else {
            word.literal += c;
        }
        if (next < 0)
            return open_word();
        i = next;
    }
    word.end = i;
    return word;
}

// A line that is not a single assignment: only whether it goes on over the
// next lines is of interest.
ShellLine other_line(const QString &line, qsizetype i)
{
    ShellLine other;
    other.kind = ShellLine::Kind::Other;
    while (i < line.size()) {
        const QChar c = line.at(i);
        if (is_blank(c) || is_operator(c)) {
            ++i;
            continue;
        }
        if (c == QLatin1Char('#'))
            break;
        const Word word = read_word(line, i);
        if (word.open) {
            other.continues = true;
            break;
        }
        i = std::max(word.end, i + 1);
    }
    return other;
}

} // namespace

ShellLine read_shell_line(const QString &line)
{
    qsizetype i = 0;
    while (i < line.size() && is_blank(line.at(i)))
        ++i;
    if (i == line.size() || line.at(i) == QLatin1Char('#'))
        return {};
    qsizetype name_end = i;
    if (is_name_start(line.at(i))) {
        while (name_end < line.size() && is_name_char(line.at(name_end)))
            ++name_end;
    }
    if (name_end == i || name_end == line.size() || line.at(name_end) != QLatin1Char('='))
        return other_line(line, i);

    const Word value = read_word(line, name_end + 1);
    if (value.open)
        return other_line(line, i);
    qsizetype rest = value.end;
    while (rest < line.size() && is_blank(line.at(rest)))
        ++rest;
    // Another word or an operator after the value: a command, or more than one assignment.
    if (rest < line.size() && line.at(rest) != QLatin1Char('#'))
        return other_line(line, i);

    ShellLine assignment;
    assignment.name = line.mid(i, name_end - i);
    if (value.computed) {
        assignment.kind = ShellLine::Kind::Computed;
        assignment.value = line.mid(name_end + 1, value.end - name_end - 1);
    } else {
        assignment.kind = ShellLine::Kind::Literal;
        assignment.value = value.literal;
    }
    return assignment;
}

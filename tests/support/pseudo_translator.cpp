#include "support/pseudo_translator.h"

#include <QCoreApplication>

namespace {

const QRegularExpression &place_holder()
{
    static const QRegularExpression pattern(QStringLiteral("%L?[0-9]{1,2}|%n"));
    return pattern;
}

} // namespace

PseudoTranslator::PseudoTranslator()
{
    QCoreApplication::installTranslator(this);
}

PseudoTranslator::~PseudoTranslator()
{
    QCoreApplication::removeTranslator(this);
}

QString PseudoTranslator::translate(const char *, const char *source_text, const char *, int) const
{
    return pseudo_text(QString::fromUtf8(source_text));
}

QString pseudo_text(const QString &source)
{
    QString result;
    qsizetype at = 0;
    auto words_up_to = [&](qsizetype end) {
        if (end > at)
            result += QStringLiteral("⟦") + source.mid(at, end - at) + QStringLiteral("⟧");
    };
    for (const QRegularExpressionMatch &match : place_holder().globalMatch(source)) {
        words_up_to(match.capturedStart());
        result += match.captured();
        at = match.capturedEnd();
    }
    words_up_to(source.size());
    return result;
}

QStringList untranslated_pieces(const QString &shown)
{
    static const QRegularExpression translated(QStringLiteral("⟦[^⟧]*⟧|\\n"));
    QStringList pieces;
    for (const QString &piece : shown.split(translated)) {
        if (!piece.trimmed().isEmpty())
            pieces << piece.trimmed();
    }
    return pieces;
}

QStringList untranslated_words(const QString &piece)
{
    // A token with a path's, a file's or a device's marks, or a digit, names a
    // thing: /boot/efi, grubx64.efi, sda1, shim-signed, GRUB_DEFAULT, 0x0001.
    // A full stop or colon at a word's end is a sentence's, not a name's.
    static const QRegularExpression named_thing(QStringLiteral("\\S*(?:[/_\\\\0-9@=#<>]|\\w[.:\\-]\\w)\\S*"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    QString rest = piece;
    rest.replace(named_thing, QStringLiteral(" "));
    QStringList words;
    for (const QRegularExpressionMatch &match : word.globalMatch(rest))
        words << match.captured();
    return words;
}

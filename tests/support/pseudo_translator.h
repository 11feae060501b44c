#pragma once

#include <QRegularExpression>
#include <QString>
#include <QTranslator>

// A pseudo-language for finding texts that never went through translation:
// every text a translation call returns has each run of its own words wrapped
// in ⟦ ⟧, and its place-holders (%1, %L2, %n) left outside, so that what is put
// into them is judged on its own. Installed on the application while in scope.
class PseudoTranslator : public QTranslator {
public:
    PseudoTranslator();
    ~PseudoTranslator() override;
    PseudoTranslator(const PseudoTranslator &) = delete;
    PseudoTranslator &operator=(const PseudoTranslator &) = delete;

    QString translate(const char *context, const char *source_text, const char *disambiguation, int n) const override;
    bool isEmpty() const override { return false; }
};

// `source` in the pseudo-language: "Found %1 on %2." -> "⟦Found ⟧%1⟦ on ⟧%2⟦.⟧".
QString pseudo_text(const QString &source);

// The pieces of `shown` that no translation call gave: what lies between the
// pseudo-language's runs, cut at line breaks too, each trimmed, none empty.
// What was put into a place-holder is one piece: "/dev/sda1", "sudo apt
// install os-prober", a command line, a line of a tool's output.
QStringList untranslated_pieces(const QString &shown);

// The words of a piece that no translation call gave, less what is no word of
// a language (paths, file and device names, numbers, symbols). Empty when
// every word of it was translated.
QStringList untranslated_words(const QString &piece);

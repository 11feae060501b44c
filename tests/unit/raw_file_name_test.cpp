#include <gtest/gtest.h>

#include "probe/raw_file_name.h"
#include "support/qt_printers.h"

namespace {

TEST(RawFileName, OnlyNamesThatComeBackByteForByteSurviveAsText)
{
    const struct {
        QByteArray raw;
        bool survives;
        QString readable;
    } cases[] = {
        {"10_linux", true, "10_linux"},
        {"\xc3\xa9t\xc3\xa9", true, "\u00e9t\u00e9"},
        {"\xe6\xbc\xa2", true, "\u6f22"},
        {"new\nline", true, "new\\x0aline"},
        {"back\\slash", true, "back\\x5cslash"},
        {"06_\xff", false, "06_\\xff"},
        {"\xe9t\xe9", false, "\\xe9t\\xe9"},                 // Latin-1 "ete"
        {"\xc3", false, "\\xc3"},                            // cut short
        {"\xc0\xaf", false, "\\xc0\\xaf"},                   // overlong "/"
        {"\xed\xa0\x80", false, "\\xed\\xa0\\x80"},          // a surrogate
        {"\xf4\x90\x80\x80", false, "\\xf4\\x90\\x80\\x80"}, // beyond U+10FFFF
        {"a\xc3\xa9\xff"
         "b",
         false, "a\u00e9\\xffb"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(name_survives_as_text(c.raw), c.survives) << c.raw.toHex().toStdString();
        EXPECT_EQ(readable_name(c.raw), c.readable) << c.raw.toHex().toStdString();
    }
}

} // namespace

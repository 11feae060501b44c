#include <gtest/gtest.h>

#include "exec/shell_quote.h"

TEST(ShellQuote, RendersEachArgumentByTheThreeRules)
{
    const struct {
        QString arg;
        QString rendered;
    } cases[] = {
        {QString(), QStringLiteral("''")},
        {QStringLiteral("grub-install"), QStringLiteral("grub-install")},
        {QStringLiteral("--efi-directory=/boot/efi"), QStringLiteral("--efi-directory=/boot/efi")},
        {QStringLiteral("_@%+=:,./-AZaz09"), QStringLiteral("_@%+=:,./-AZaz09")},
        {QStringLiteral("it's"), QStringLiteral("'it'\"'\"'s'")},
        {QStringLiteral("a b"), QStringLiteral("'a b'")},
        {QStringLiteral("^(menuentry|submenu)"), QStringLiteral("'^(menuentry|submenu)'")},
        {QStringLiteral("$HOME"), QStringLiteral("'$HOME'")},
        {QStringLiteral("~"), QStringLiteral("'~'")},
        {QStringLiteral("\u00e9t\u00e9"), QStringLiteral("'\u00e9t\u00e9'")},
        {QStringLiteral("a\nb"), QStringLiteral("'a\nb'")},
        {QStringLiteral("''"), QStringLiteral("''\"'\"''\"'\"''")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(shell_quote(c.arg), c.rendered) << c.arg.toStdString();
}

TEST(ShellQuote, JoinsAVectorWithSingleSpaces)
{
    EXPECT_EQ(render_argv({QStringLiteral("grep"), QStringLiteral("-E"), QStringLiteral("^(menuentry|submenu)"),
                           QStringLiteral("/boot/grub/grub.cfg")}),
              QStringLiteral("grep -E '^(menuentry|submenu)' /boot/grub/grub.cfg"));
    EXPECT_EQ(render_argv({QStringLiteral("update-grub")}), QStringLiteral("update-grub"));
    EXPECT_EQ(render_argv({}), QString());
}

#include <gtest/gtest.h>

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "probe/grub_defaults.h"
#include "probe/shell_assignment.h"
#include "support/fixture_file.h"
#include "support/qt_printers.h"

// In the namespace of the types they print, where GoogleTest looks for them.
static void PrintTo(const ShellLine &line, std::ostream *os)
{
    *os << static_cast<int>(line.kind) << " name=" << line.name.toStdString() << " value=" << line.value.toStdString()
        << (line.continues ? " continues" : "");
}

static void PrintTo(const GrubSetting &setting, std::ostream *os)
{
    *os << "value=" << (setting.value ? '"' + setting.value->toStdString() + '"' : std::string("unset"))
        << " in=" << setting.set_in.toStdString()
        << " unknown=" << setting.unknown_because.value_or(QStringLiteral("-")).toStdString();
}

namespace {

using Kind = ShellLine::Kind;

TEST(ShellLines, AreReadAsTheShellWouldWithoutRunningAnything)
{
    const struct {
        const char *line;
        ShellLine read;
    } cases[] = {
        {"", {}},
        {"  # GRUB_TIMEOUT=0", {}},
        {"GRUB_TIMEOUT=5", {Kind::Literal, "GRUB_TIMEOUT", "5"}},
        {"  GRUB_TIMEOUT_STYLE=\"hidden\"", {Kind::Literal, "GRUB_TIMEOUT_STYLE", "hidden"}},
        {"GRUB_TIMEOUT_STYLE='hidden'", {Kind::Literal, "GRUB_TIMEOUT_STYLE", "hidden"}},
        {"GRUB_TIMEOUT_STYLE=hi'd'\"den\"", {Kind::Literal, "GRUB_TIMEOUT_STYLE", "hidden"}},
        {"GRUB_CMDLINE_LINUX=\"\"", {Kind::Literal, "GRUB_CMDLINE_LINUX", ""}},
        {"GRUB_TIMEOUT=", {Kind::Literal, "GRUB_TIMEOUT", ""}},
        {"GRUB_TIMEOUT=10\t# ten seconds", {Kind::Literal, "GRUB_TIMEOUT", "10"}},
        {"GRUB_CMDLINE_LINUX_DEFAULT=\"quiet splash\"", {Kind::Literal, "GRUB_CMDLINE_LINUX_DEFAULT", "quiet splash"}},
        {"GRUB_BADRAM='a b#c;d'", {Kind::Literal, "GRUB_BADRAM", "a b#c;d"}},
        // Ubuntu 24.04's and Debian 12's own lines: command substitutions with blanks inside.
        {"GRUB_DISTRIBUTOR=`( . /etc/os-release; echo ${NAME:-Ubuntu} ) 2>/dev/null || echo Ubuntu`",
         {Kind::Computed, "GRUB_DISTRIBUTOR",
          "`( . /etc/os-release; echo ${NAME:-Ubuntu} ) 2>/dev/null || echo Ubuntu`"}},
        {"GRUB_DISTRIBUTOR=`lsb_release -i -s 2> /dev/null || echo Debian`",
         {Kind::Computed, "GRUB_DISTRIBUTOR", "`lsb_release -i -s 2> /dev/null || echo Debian`"}},
        {"GRUB_CMDLINE_LINUX_DEFAULT=\"$GRUB_CMDLINE_LINUX_DEFAULT apparmor=0\"",
         {Kind::Computed, "GRUB_CMDLINE_LINUX_DEFAULT", "\"$GRUB_CMDLINE_LINUX_DEFAULT apparmor=0\""}},
        {"GRUB_TIMEOUT=$T", {Kind::Computed, "GRUB_TIMEOUT", "$T"}},
        {"GRUB_TIMEOUT=$(cat /etc/t \"(x)\")", {Kind::Computed, "GRUB_TIMEOUT", "$(cat /etc/t \"(x)\")"}},
        {"GRUB_TIMEOUT=\\0", {Kind::Computed, "GRUB_TIMEOUT", "\\0"}},
        {"GRUB_BACKGROUND=~/grub.png", {Kind::Computed, "GRUB_BACKGROUND", "~/grub.png"}},
        {"export GRUB_TIMEOUT=0", {Kind::Other, {}, {}, false}},
        {"GRUB_TIMEOUT=0; GRUB_TIMEOUT_STYLE=menu", {Kind::Other, {}, {}, false}},
        {"GRUB_TIMEOUT=0 GRUB_TIMEOUT_STYLE=menu", {Kind::Other, {}, {}, false}},
        {"GRUB_TIMEOUT+=1", {Kind::Other, {}, {}, false}},
        {"if [ -e /etc/quick ]; then", {Kind::Other, {}, {}, false}},
        {". /etc/default/grub.local", {Kind::Other, {}, {}, false}},
        // What follows these lines belongs to them.
        {"GRUB_CMDLINE_LINUX=\"quiet", {Kind::Other, {}, {}, true}},
        {"GRUB_TIMEOUT=5 \\", {Kind::Other, {}, {}, true}},
        {"GRUB_DISTRIBUTOR=`lsb_release -i", {Kind::Other, {}, {}, true}},
        {"echo 'it", {Kind::Other, {}, {}, true}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(read_shell_line(QString::fromUtf8(c.line)), c.read) << c.line;
}

// Quotes and substitutions nested deeper than anyone writes them read as a
// line that cannot be known, instead of overflowing the stack.
TEST(ShellLines, DeepNestingReadsAsUnknownNotACrash)
{
    for (const char *opening : {"\"$(", "${\"", "\"${"}) {
        SCOPED_TRACE(opening);
        QString line = QStringLiteral("GRUB_TIMEOUT=");
        for (int i = 0; i < 50'000; ++i)
            line += QLatin1String(opening);
        EXPECT_EQ(read_shell_line(line), (ShellLine{Kind::Other, {}, {}, true}));
    }
    // A few levels, as real files have them, are still followed to their end.
    EXPECT_EQ(read_shell_line(QStringLiteral("GRUB_DISTRIBUTOR=\"$(echo \"$(lsb_release -i -s)\")\"")),
              (ShellLine{Kind::Computed, QStringLiteral("GRUB_DISTRIBUTOR"),
                         QStringLiteral("\"$(echo \"$(lsb_release -i -s)\")\""), false}));
}

const QString MAIN = GRUB_DEFAULTS_FILE;
const QString MINT_CFG = GRUB_DEFAULTS_DIR + QStringLiteral("/50_linuxmint.cfg");
const QString INIT_SELECT = GRUB_DEFAULTS_DIR + QStringLiteral("/init-select.cfg");
const QString USER_CFG = GRUB_DEFAULTS_DIR + QStringLiteral("/60_user.cfg");

GrubSetting set(const char *value, const QString &in)
{
    return {QString::fromUtf8(value), in, std::nullopt};
}

GrubSetting unknown(const char *why)
{
    return {std::nullopt, {}, QString::fromUtf8(why)};
}

struct DefaultsCase {
    const char *name;
    QList<GrubDefaultsFile> files;
    GrubDefaults defaults;
    std::optional<bool> os_prober_runs;
    std::optional<bool> hidden;
};

void PrintTo(const DefaultsCase &c, std::ostream *os)
{
    *os << c.name;
}

class GrubDefaultsOf : public ::testing::TestWithParam<DefaultsCase> {};

TEST_P(GrubDefaultsOf, AreTheSettingsUpdateGrubSees)
{
    const GrubDefaults defaults = evaluate_grub_defaults(GetParam().files);
    EXPECT_EQ(defaults.disable_os_prober, GetParam().defaults.disable_os_prober);
    EXPECT_EQ(defaults.timeout_style, GetParam().defaults.timeout_style);
    EXPECT_EQ(defaults.timeout, GetParam().defaults.timeout);
    EXPECT_EQ(os_prober_enabled(defaults), GetParam().os_prober_runs);
    EXPECT_EQ(menu_hidden(defaults), GetParam().hidden);
}

INSTANTIATE_TEST_SUITE_P(
    Files, GrubDefaultsOf,
    ::testing::Values(
        DefaultsCase{"debian12",
                     {{MAIN, config_fixture(QStringLiteral("grub-defaults/debian12-grub"))},
                      {INIT_SELECT, config_fixture(QStringLiteral("grub-defaults/init-select.cfg"))}},
                     {set("true", MAIN), {}, set("5", MAIN)},
                     false,
                     false},
        // Mint 22: Ubuntu 24.04's /etc/default/grub, then Mint's file turns os-prober on.
        DefaultsCase{"mint22",
                     {{MAIN, config_fixture(QStringLiteral("grub-defaults/ubuntu2404-grub"))},
                      {MINT_CFG, config_fixture(QStringLiteral("grub-defaults/50_linuxmint.cfg"))},
                      {INIT_SELECT, config_fixture(QStringLiteral("grub-defaults/init-select.cfg"))}},
                     {set("false", MINT_CFG), set("hidden", MAIN), set("0", MAIN)},
                     true,
                     true},
        // Without Mint's file GRUB_DISABLE_OS_PROBER stays unset, which grub-mkconfig takes as true.
        DefaultsCase{"ubuntu2404",
                     {{MAIN, config_fixture(QStringLiteral("grub-defaults/ubuntu2404-grub"))}},
                     {{}, set("hidden", MAIN), set("0", MAIN)},
                     false,
                     true},
        DefaultsCase{"grub_d_overrides",
                     {{MAIN, "GRUB_TIMEOUT=0\nGRUB_DISABLE_OS_PROBER=false\n"},
                      {USER_CFG, "GRUB_TIMEOUT=7\nGRUB_DISABLE_OS_PROBER=true\n"}},
                     {set("true", USER_CFG), {}, set("7", USER_CFG)},
                     false,
                     false},
        DefaultsCase{"quoting_forms",
                     {{MAIN, "GRUB_TIMEOUT_STYLE='hid'\"den\"\nGRUB_TIMEOUT=\"10\"\nGRUB_DISABLE_OS_PROBER='no'\n"}},
                     {set("no", MAIN), set("hidden", MAIN), set("10", MAIN)},
                     true,
                     true},
        DefaultsCase{"computed_value",
                     {{MAIN, "GRUB_TIMEOUT_STYLE=menu\nGRUB_TIMEOUT=$T\n"}},
                     {{},
                      set("menu", MAIN),
                      unknown("line 2 of /etc/default/grub needs the shell to work out its value: GRUB_TIMEOUT=$T")},
                     false,
                     std::nullopt},
        // A plain setting in a later file is known again, whatever came before.
        DefaultsCase{"computed_then_plain",
                     {{MAIN, "GRUB_TIMEOUT_STYLE=menu\nGRUB_TIMEOUT=$T\n"}, {USER_CFG, "GRUB_TIMEOUT=3\n"}},
                     {{}, set("menu", MAIN), set("3", USER_CFG)},
                     false,
                     false},
        // Reading another variable is harmless; ${NAME:=...} may assign NAME.
        DefaultsCase{"computed_other_names",
                     {{MAIN, "GRUB_TIMEOUT=5\nGRUB_TIMEOUT_STYLE=menu\nGRUB_RECORDFAIL_TIMEOUT=$GRUB_TIMEOUT\n"
                             "X=${GRUB_TIMEOUT_STYLE:=hidden}\n"}},
                     {{},
                      unknown("line 4 of /etc/default/grub needs the shell to work out its value: "
                              "X=${GRUB_TIMEOUT_STYLE:=hidden}"),
                      set("5", MAIN)},
                     false,
                     std::nullopt},
        // An if can skip what follows: the rest of the file is unknown, a later file counts.
        DefaultsCase{"statement",
                     {{MAIN, "GRUB_DISABLE_OS_PROBER=false\nif [ -e /etc/quick ]; then\n  GRUB_TIMEOUT=0\nfi\n"
                             "GRUB_TIMEOUT_STYLE=menu\n"},
                      {USER_CFG, "GRUB_TIMEOUT=4\n"}},
                     {unknown("line 2 of /etc/default/grub is not a plain setting: if [ -e /etc/quick ]; then"),
                      unknown("line 2 of /etc/default/grub is not a plain setting: if [ -e /etc/quick ]; then"),
                      set("4", USER_CFG)},
                     std::nullopt,
                     std::nullopt},
        DefaultsCase{
            "value_over_two_lines",
            {{MAIN, "GRUB_TIMEOUT=5\nGRUB_CMDLINE_LINUX=\"quiet\nGRUB_TIMEOUT=0\"\n"}},
            {unknown("line 2 of /etc/default/grub goes on over the lines after it: GRUB_CMDLINE_LINUX=\"quiet"),
             unknown("line 2 of /etc/default/grub goes on over the lines after it: GRUB_CMDLINE_LINUX=\"quiet"),
             unknown("line 2 of /etc/default/grub goes on over the lines after it: "
                     "GRUB_CMDLINE_LINUX=\"quiet")},
            std::nullopt,
            std::nullopt},
        DefaultsCase{"no_files", {}, {}, false, false}),
    [](const ::testing::TestParamInfo<DefaultsCase> &param_info) { return std::string(param_info.param.name); });

struct SettingsRoot {
    QTemporaryDir dir;
    void write(const QString &fixed_path, const QByteArray &text)
    {
        QDir().mkpath(QFileInfo(dir.path() + fixed_path).path());
        QFile file(dir.path() + fixed_path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QStringList paths(const GrubDefaultsFiles &read) const
    {
        QStringList list;
        for (const GrubDefaultsFile &file : read.files)
            list.append(file.path);
        return list;
    }
};

// dash's glob: byte order (digits, then capitals, then small letters), no
// hidden names, only *.cfg, letter case as written.
TEST(GrubDefaultsFiles, AreReadInTheOrderGrubMkconfigSourcesThem)
{
    SettingsRoot root;
    root.write(GRUB_DEFAULTS_FILE, "GRUB_TIMEOUT=5\n");
    for (const char *name : {"init-select.cfg", "zz-ostrel-windows-menu.cfg", "50_linuxmint.cfg", "Zeta.cfg",
                             ".hidden.cfg", "notes.txt", "upper.CFG"})
        root.write(GRUB_DEFAULTS_DIR + QLatin1Char('/') + QLatin1String(name), QByteArray("# ") + name + '\n');
    QDir().mkpath(root.dir.path() + GRUB_DEFAULTS_DIR + QStringLiteral("/folder.cfg"));

    const GrubDefaultsFiles read = read_grub_defaults_files(root.dir.path());
    EXPECT_EQ(root.paths(read),
              (QStringList{GRUB_DEFAULTS_FILE, GRUB_DEFAULTS_DIR + "/50_linuxmint.cfg", GRUB_DEFAULTS_DIR + "/Zeta.cfg",
                           GRUB_DEFAULTS_DIR + "/init-select.cfg", GRUB_DEFAULTS_DIR + "/zz-ostrel-windows-menu.cfg"}));
    EXPECT_EQ(read.files.value(0).text, QStringLiteral("GRUB_TIMEOUT=5\n"));
    EXPECT_EQ(read.files.value(1).text, QStringLiteral("# 50_linuxmint.cfg\n"));
    EXPECT_TRUE(read.dir_exists);
    EXPECT_FALSE(read.unreadable);
}

TEST(GrubDefaultsFiles, MissingFilesAreNotUnreadable)
{
    SettingsRoot root;
    GrubDefaultsFiles read = read_grub_defaults_files(root.dir.path());
    EXPECT_TRUE(read.files.isEmpty());
    EXPECT_FALSE(read.dir_exists);
    EXPECT_FALSE(read.unreadable);

    root.write(GRUB_DEFAULTS_DIR + QStringLiteral("/50_linuxmint.cfg"), "GRUB_DISABLE_OS_PROBER=false\n");
    read = read_grub_defaults_files(root.dir.path());
    EXPECT_EQ(root.paths(read), QStringList{GRUB_DEFAULTS_DIR + "/50_linuxmint.cfg"});
    EXPECT_TRUE(read.dir_exists);
}

// A settings file that is a link to an endless device is read no further than
// the bound, and is then unreadable, not an out-of-memory end.
TEST(GrubDefaultsFiles, AnEndlessFileIsUnreadableNotReadForever)
{
    SettingsRoot root;
    root.write(GRUB_DEFAULTS_FILE, "GRUB_TIMEOUT=5\n");
    root.write(GRUB_DEFAULTS_DIR + QStringLiteral("/50_linuxmint.cfg"), "GRUB_DISABLE_OS_PROBER=false\n");
    ASSERT_TRUE(
        QFile::link(QStringLiteral("/dev/zero"), root.dir.path() + GRUB_DEFAULTS_DIR + QStringLiteral("/60_zero.cfg")));
    const GrubDefaultsFiles read = read_grub_defaults_files(root.dir.path());
    EXPECT_EQ(root.paths(read), (QStringList{GRUB_DEFAULTS_FILE, GRUB_DEFAULTS_DIR + "/50_linuxmint.cfg"}));
    EXPECT_EQ(read.unreadable,
              QStringLiteral("/etc/default/grub.d/60_zero.cfg could not be read (it is larger than 16 MiB)"));
}

// A file that cannot be read ends the list: what it sets is unknown.
TEST(GrubDefaultsFiles, AnUnreadableFileIsSaidToBeUnreadable)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    SettingsRoot root;
    root.write(GRUB_DEFAULTS_FILE, "GRUB_TIMEOUT=5\n");
    root.write(GRUB_DEFAULTS_DIR + QStringLiteral("/50_linuxmint.cfg"), "GRUB_DISABLE_OS_PROBER=false\n");
    root.write(GRUB_DEFAULTS_DIR + QStringLiteral("/60_user.cfg"), "GRUB_TIMEOUT=0\n");
    ASSERT_TRUE(QFile::setPermissions(root.dir.path() + GRUB_DEFAULTS_DIR + QStringLiteral("/50_linuxmint.cfg"),
                                      QFileDevice::Permissions()));
    const GrubDefaultsFiles read = read_grub_defaults_files(root.dir.path());
    EXPECT_EQ(root.paths(read), QStringList{GRUB_DEFAULTS_FILE});
    EXPECT_EQ(read.unreadable,
              QStringLiteral("/etc/default/grub.d/50_linuxmint.cfg could not be read (Permission denied)"));
}

} // namespace

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

#include "probe/debconf_config.h"
#include "support/fixture_file.h"
#include "support/scenario_machine.h"

// Found by gtest beside the type, which is not in a namespace of its own.
void PrintTo(const DebconfQuestion &question, std::ostream *os);
void PrintTo(const DebconfQuestion &question, std::ostream *os)
{
    *os << (question.value ? '"' + question.value->toStdString() + '"' : std::string("(no Value field)"));
}

namespace {

DebconfQuestion value(const char *text)
{
    return {QString::fromUtf8(text)};
}
const DebconfQuestion NO_VALUE{std::nullopt};

TEST(DebconfConfig, ReadsEachQuestionOfTheRealFiles)
{
    struct Case {
        const char *fixture;
        DebconfQuestions questions;
    };
    const Case cases[] = {
        // A stanza without a Value field is not an empty answer; the
        // "Variables:" lines are not questions.
        {"debconf/debian12-config.dat",
         {{"grub2/enable_os_prober", value("false")},
          {"grub2/force_efi_extra_removable", value("false")},
          {"grub2/kfreebsd_cmdline", NO_VALUE},
          {"grub2/kfreebsd_cmdline_default", NO_VALUE},
          {"grub2/linux_cmdline", value("")},
          {"grub2/linux_cmdline_default", value("quiet")},
          {"grub2/update_nvram", value("true")},
          {"libpam-runtime/profiles", value("unix, systemd")},
          {"tzdata/Areas", value("Etc")}}},
        {"debconf/ubuntu2204-config.dat",
         {{"grub-efi/install_devices", value("/dev/disk/by-id/ata-MB1000GDUNU_17LDK2VMF1EA-part1, "
                                             "/dev/disk/by-id/ata-MB1000GDUNU_17LQK041F1EA-part1")},
          {"grub-efi/install_devices_disks_changed", NO_VALUE},
          {"grub-efi/install_devices_empty", value("false")},
          {"grub-efi/install_devices_failed", value("false")},
          {"grub-efi/partition_description", NO_VALUE},
          {"grub2/kfreebsd_cmdline", NO_VALUE},
          {"grub2/kfreebsd_cmdline_default", value("quiet splash")},
          {"grub2/linux_cmdline", value("")},
          {"grub2/linux_cmdline_default", value("")},
          {"grub2/no_efi_extra_removable", value("false")},
          {"grub2/unsigned_kernels", NO_VALUE},
          {"grub2/unsigned_kernels_title", NO_VALUE},
          {"grub2/update_nvram", value("true")}}},
        {"debconf/ubuntu-focal-install-devices-config.dat",
         {{"grub-efi/install_devices", value("/dev/disk/by-id/nvme-eui.00000000000000006479a71d90513837-part1")}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fixture);
        EXPECT_EQ(parse_debconf_config(tool_output_fixture(QString::fromUtf8(c.fixture))), c.questions);
    }
}

// The rules of debconf's Debconf/Format/822.pm that the real files above do not show.
TEST(DebconfConfig, FollowsDebconfsOwnReadingOfAStanza)
{
    struct Case {
        const char *name;
        const char *text;
        DebconfQuestions questions;
    };
    const Case cases[] = {
        {"an escaped line break", "Name: a/b\nValue: one\\ntwo\n", {{"a/b", value("one\ntwo")}}},
        {"one blank after the colon belongs to no value",
         "Name: a/b\nValue:  two blanks\n",
         {{"a/b", value(" two blanks")}}},
        {"no blank after the colon", "Name: a/b\nValue:x\n", {{"a/b", value("x")}}},
        {"field names in any case", "NAME: a/b\nvalue: x\n", {{"a/b", value("x")}}},
        {"the last stanza of a name wins",
         "Name: a/b\nValue: old\n\nName: a/b\nValue: new\n\n",
         {{"a/b", value("new")}}},
        {"a stanza without a name is skipped", "Template: a/b\nValue: x\n\nName: c/d\n\n", {{"c/d", NO_VALUE}}},
        {"an indented line under Variables is no field",
         "Name: a/b\nVariables:\n Value = x\nFlags: seen\n",
         {{"a/b", NO_VALUE}}},
        {"empty lines between stanzas",
         "\n\nName: a/b\nValue: x\n\n\n\nName: c/d\nValue: y",
         {{"a/b", value("x")}, {"c/d", value("y")}}},
        {"nothing", "", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parse_debconf_config(QByteArray(c.text)), c.questions);
    }
}

// 0 when a normal user is told that only root may read the answers file
// under `root`. Tests run as root read it in a child that became "nobody".
int read_as_normal_user(const QString &root)
{
    auto check = [&root] {
        const DebconfConfigRead read = read_debconf_config(root);
        return !read.questions && read.root_only &&
                       read.unreadable == QStringLiteral("/var/cache/debconf/config.dat: Permission denied")
                   ? 0
                   : 1;
    };
    if (::geteuid() != 0)
        return check();
    // "nobody" must reach the file through the scenario's folders.
    for (const QString &dir : {QFileInfo(root).path(), root, root + QStringLiteral("/var"),
                               root + QStringLiteral("/var/cache"), root + QStringLiteral("/var/cache/debconf")})
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                       QFileDevice::ExeGroup | QFileDevice::ExeOther);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        ::_exit(check());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 3;
}

TEST(DebconfConfig, AFileThatCannotBeReadSaysWhy)
{
    ScenarioMachine m;
    const DebconfConfigRead missing = read_debconf_config(m.machine(1000).root);
    EXPECT_FALSE(missing.questions);
    EXPECT_EQ(missing.unreadable, QStringLiteral("/var/cache/debconf/config.dat: No such file or directory"));
    EXPECT_FALSE(missing.root_only);

    m.write_file(DEBCONF_CONFIG_PATH, tool_output_fixture(QStringLiteral("debconf/debian12-config.dat")));
    const DebconfConfigRead read = read_debconf_config(m.machine(1000).root);
    ASSERT_TRUE(read.questions);
    EXPECT_EQ(read.questions->value(QStringLiteral("grub2/update_nvram")), value("true"));
    EXPECT_FALSE(read.unreadable);

    // Only root may read it: as Debian's debconf.conf would have it with "Mode: 600".
    QFile::setPermissions(m.root_path(DEBCONF_CONFIG_PATH), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(read_as_normal_user(m.machine(1000).root), 0);
}

} // namespace

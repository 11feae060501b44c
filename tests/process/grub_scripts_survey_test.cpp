#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "actions/deep_clean_plan.h"
#include "actions/deep_clean_survey.h"
#include "exec/privileged_plan.h"
#include "exec/process.h"
#include "exec/shell_quote.h"
#include "exec/tool_query.h"
#include "exec/which.h"
#include "support/dpkg_database_copy.h"
#include "support/scenario_machine.h"

namespace {

void put_file(const QString &path, const QByteArray &content = "#!/bin/sh\n")
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

QStringList under_grub_d(const QStringList &names)
{
    QStringList paths;
    for (const QString &name : names)
        paths << GRUB_SCRIPTS_DIR + QLatin1Char('/') + name;
    return paths;
}

bool host_dpkg_owns(const QString &path)
{
    const auto result = query_tool({QStringLiteral("dpkg"), QStringLiteral("-S"), path});
    return result && result->code == 0;
}

// ---- listing --------------------------------------------------------------

TEST(GrubScriptListing, RegularFilesByCharacterCodeWithoutReadme)
{
    QTemporaryDir dir;
    for (const char *name : {"README", "README.txt", "readme", "Zeta", "alpha", "\u00e9t\u00e9", "10_linux", "1*"})
        put_file(dir.filePath(QString::fromUtf8(name)));
    QDir(dir.path()).mkdir(QStringLiteral("30_subdir"));
    put_file(dir.filePath(QStringLiteral("30_subdir/inside")));
    QFile::link(dir.filePath(QStringLiteral("alpha")), dir.filePath(QStringLiteral("20_link_to_file")));
    QFile::link(dir.filePath(QStringLiteral("30_subdir")), dir.filePath(QStringLiteral("21_link_to_dir")));
    QFile::link(dir.filePath(QStringLiteral("missing")), dir.filePath(QStringLiteral("22_dangling")));

    const GrubScriptListing listing = list_grub_scripts(dir.path());
    EXPECT_FALSE(listing.error.has_value());
    EXPECT_EQ(listing.paths, under_grub_d({"1*", "10_linux", "20_link_to_file", "README.txt", "Zeta", "alpha", "readme",
                                           "\u00e9t\u00e9"}));
}

TEST(GrubScriptListing, FolderThatCannotBeListedGivesErrnoTextWithTheRealPath)
{
    QTemporaryDir dir;
    put_file(dir.filePath(QStringLiteral("plain_file")));
    EXPECT_EQ(list_grub_scripts(dir.filePath(QStringLiteral("absent"))).error,
              QStringLiteral("[Errno 2] No such file or directory: '/etc/grub.d'"));
    EXPECT_EQ(list_grub_scripts(dir.filePath(QStringLiteral("plain_file"))).error,
              QStringLiteral("[Errno 20] Not a directory: '/etc/grub.d'"));
    if (::geteuid() != 0) {
        QDir(dir.path()).mkdir(QStringLiteral("locked"));
        QFile::setPermissions(dir.filePath(QStringLiteral("locked")), QFileDevice::WriteOwner);
        EXPECT_EQ(list_grub_scripts(dir.filePath(QStringLiteral("locked"))).error,
                  QStringLiteral("[Errno 13] Permission denied: '/etc/grub.d'"));
    }
}

// ---- custom-entry files ---------------------------------------------------

TEST(CustomFilesWithEntries, Cases)
{
    const struct {
        QByteArray custom40; // empty: no such file
        QByteArray custom41;
        QStringList foreign;
        QStringList modified;
    } cases[] = {
        {"#!/bin/sh\nexec tail -n +3 $0\n# add menu entries here\n", "", {}, {}},
        {"exec tail -n +3 $0\nmenuentry 'Windows' {\n}\n", "", {}, {"/etc/grub.d/40_custom"}},
        {"# menuentry in a comment counts\n",
         "menuentry x {}\n",
         {},
         {"/etc/grub.d/40_custom", "/etc/grub.d/41_custom"}},
        {"menuentry x {}\n", "menuentry y {}\n", {"/etc/grub.d/40_custom"}, {"/etc/grub.d/41_custom"}},
        {"MenuEntry x {}\n", "", {}, {}},
        // The byte that does not decode is dropped, joining the word.
        {"menu\xff"
         "entry x {}\n",
         "",
         {},
         {"/etc/grub.d/40_custom"}},
    };
    for (const auto &c : cases) {
        QTemporaryDir dir;
        if (!c.custom40.isEmpty())
            put_file(dir.filePath(QStringLiteral("40_custom")), c.custom40);
        if (!c.custom41.isEmpty())
            put_file(dir.filePath(QStringLiteral("41_custom")), c.custom41);
        EXPECT_EQ(custom_files_with_entries(dir.path(), c.foreign), c.modified) << c.custom40.toStdString();
    }
}

TEST(CustomFilesWithEntries, DirectoryNamed40CustomIsSkipped)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("40_custom"));
    EXPECT_TRUE(custom_files_with_entries(dir.path(), {}).isEmpty());
}

// ---- the host's real dpkg, read-only --------------------------------------

TEST(HostDpkg, StockGrubScriptsOfThisMachineAreAllOwned)
{
    if (!which(QStringLiteral("dpkg")) || !host_dpkg_owns(QStringLiteral("/etc/grub.d/10_linux")))
        GTEST_SKIP() << "needs dpkg and grub-common on the host";
    const GrubScriptsSurvey survey = survey_grub_scripts(QStringLiteral("/etc/grub.d"));
    EXPECT_FALSE(survey.refusal.has_value());
    EXPECT_TRUE(survey.foreign.isEmpty()) << survey.foreign.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(list_grub_scripts(QStringLiteral("/etc/grub.d")).paths.isEmpty());
}

TEST(HostDpkg, NamesWithPatternCharactersAreAskedAboutLiterally)
{
    if (!which(QStringLiteral("dpkg")) || !host_dpkg_owns(QStringLiteral("/etc/grub.d/10_linux")))
        GTEST_SKIP() << "needs dpkg and grub-common on the host";
    // Unescaped, "1*" and "10_linu?" would match the packaged 10_linux.
    QTemporaryDir dir;
    for (const char *name : {"10_linux", "1*", "10_linu?", "[1]0_linux", "10\\_linux"})
        put_file(dir.filePath(QString::fromUtf8(name)));
    const QStringList expected = under_grub_d({"1*", "10\\_linux", "10_linu?", "[1]0_linux"});
    const GrubScriptsSurvey survey = survey_grub_scripts(dir.path());
    EXPECT_EQ(survey.foreign, expected);
    EXPECT_EQ(unowned_paths_one_by_one(list_grub_scripts(dir.path()).paths), expected);
}

TEST(HostDpkg, FastAnswerIsThePerPathAnswer)
{
    if (!which(QStringLiteral("dpkg")) || !host_dpkg_owns(QStringLiteral("/usr/bin/dpkg")))
        GTEST_SKIP() << "needs dpkg on the host";
    const QString owned1 = QStringLiteral("/usr/bin/dpkg");
    const QString owned2 = QStringLiteral("/usr/bin/dpkg-query");
    const QString stray1 = QStringLiteral("/etc/grub.d/ostrel-no-such-script");
    const QString stray2 = QStringLiteral("/usr/bin/ostrel-no-such-tool");
    // A CR or a line break in a name is part of it: "/usr/bin/dpkg\r" is no file of dpkg's.
    const QString stray_cr = QStringLiteral("/usr/bin/dpkg\r");
    const QString stray_lf = QStringLiteral("/usr/bin/dpkg\n/usr/bin/dpkg-query");
    const QList<QStringList> sets = {
        {},
        {owned1},
        {stray1},
        {owned1, owned2},
        {owned1, stray1, owned2},
        {stray2, owned1, stray1},
        {stray1, stray2},
        {stray_cr, owned1, stray_lf, owned2},
        {stray_cr},
    };
    for (const QStringList &paths : sets) {
        const auto fast = unowned_paths(paths);
        ASSERT_TRUE(fast.has_value());
        EXPECT_EQ(*fast, unowned_paths_one_by_one(paths)) << paths.join(QLatin1Char(' ')).toStdString();
    }
}

// A foreign script whose name holds a CR is named foreign, not taken for a
// damaged package database (dpkg names it byte for byte; decoded text would
// have turned the CR into a line break).
TEST(HostDpkg, AScriptNamedWithACarriageReturnIsForeign)
{
    if (!which(QStringLiteral("dpkg")))
        GTEST_SKIP() << "needs dpkg on the host";
    QTemporaryDir dir;
    for (const char *name : {"06_boot\rrepair", "07_x\r", "08_a\nb"})
        put_file(dir.filePath(QString::fromUtf8(name)));
    const GrubScriptsSurvey survey = survey_grub_scripts(dir.path());
    EXPECT_EQ(survey.refusal.value_or(QString()), QString());
    const QStringList expected = under_grub_d({"06_boot\rrepair", "07_x\r", "08_a\nb"});
    EXPECT_EQ(survey.foreign, expected);
    EXPECT_EQ(unowned_paths_one_by_one(list_grub_scripts(dir.path()).paths), expected);
}

// ---- the host's real dpkg on a damaged copy of its database ---------------

// The scripts grub-common installs in /etc/grub.d, as its file list names them.
QStringList packaged_scripts(const DpkgDatabaseCopy &database)
{
    QFile list(database.admindir() + QStringLiteral("/info/grub-common.list"));
    if (!list.open(QIODevice::ReadOnly))
        return {};
    QStringList scripts;
    for (const QString &line : QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(GRUB_SCRIPTS_DIR + QLatin1Char('/')) && !line.endsWith(QLatin1String("/README")))
            scripts << line;
    }
    return scripts;
}

// After an interrupted dpkg run a package's file list can be gone: dpkg 1.21
// then warns "files list file for package 'grub-common' missing; assuming
// package has no files currently installed" and exits 1 for every path it was
// asked about, exactly as for a script no package owns.
TEST(DamagedDpkgDatabase, MissingFilesListRefusesInsteadOfMakingStockScriptsForeign)
{
    DpkgDatabaseCopy database({QStringLiteral("grub-common")});
    const QStringList stock = packaged_scripts(database);
    if (!which(QStringLiteral("dpkg")) || !database.complete() || stock.isEmpty())
        GTEST_SKIP() << "needs dpkg and grub-common on the host";
    ScenarioMachine m;
    for (const QString &path : stock)
        m.write_file(path, "#!/bin/sh\n");
    m.write_file(QStringLiteral("/etc/grub.d/06_bootrepair"), "#!/bin/sh\n");
    m.stub_script(QStringLiteral("dpkg"), database.wrapper_script());
    m.use();
    const QString listed = m.root_path(GRUB_SCRIPTS_DIR);
    QStringList all = stock;
    all << QStringLiteral("/etc/grub.d/06_bootrepair");

    const GrubScriptsSurvey intact = survey_grub_scripts(listed);
    EXPECT_EQ(intact.refusal.value_or(QString()), QString());
    EXPECT_EQ(intact.foreign, under_grub_d({"06_bootrepair"}));

    ASSERT_TRUE(database.remove_files_list(QStringLiteral("grub-common")));
    const QString warning = QStringLiteral("dpkg-query: warning: files list file for package 'grub-common' missing; "
                                           "assuming package has no files currently installed");
    const GrubScriptsSurvey damaged = survey_grub_scripts(listed);
    EXPECT_EQ(damaged.refusal.value_or(QString()), deep_clean_dpkg_failed_message(1, warning));
    EXPECT_TRUE(damaged.foreign.isEmpty()) << damaged.foreign.join(QLatin1Char(' ')).toStdString();
    for (const auto &ask : {unowned_paths, unowned_paths_one_by_one}) {
        try {
            const auto answer = ask(all);
            ADD_FAILURE() << "answered " << answer.value_or(QStringList()).join(QLatin1Char(' ')).toStdString();
        } catch (const DpkgQueryError &failure) {
            EXPECT_EQ(failure.code(), 1);
            EXPECT_EQ(failure.first_error_line(), warning);
        }
    }
}

// ---- stub dpkg: the answer never depends on what dpkg prints --------------

struct StubDpkg : ::testing::Test {
    ScenarioMachine m;
    QString log_path;
    void SetUp() override
    {
        log_path = m.root_path(QStringLiteral("/dpkg-calls"));
        m.make_dir(QStringLiteral("/"));
        m.use();
    }
    // `foreign` are unowned (dpkg's "no path found" line on standard error and
    // exit status 1, as the real one answers); `print` is shell code run per argument $p to make
    // the output say whatever the case wants; `batch_status` overrides the exit
    // status of calls with several paths. Each call is logged in one write, as
    // the calls run side by side.
    void install(const QStringList &foreign, const QByteArray &print, const QByteArray &batch_status = {})
    {
        QByteArray patterns = "''";
        for (const QString &path : foreign)
            patterns += '|' + shell_quote(dpkg_search_argument(path)).toUtf8();
        m.stub_script(QStringLiteral("dpkg"),
                      "shift\nprintf '%s\\036' \"$#\" >> " + shell_quote(log_path).toUtf8() +
                          "\nstatus=0\nfor p in \"$@\"; do\n  " + print + "\n  case \"$p\" in " + patterns +
                          ") status=1; printf 'dpkg-query: no path found matching pattern %s\\n' \"$p\" >&2 ;; "
                          "esac\ndone\n" +
                          (batch_status.isEmpty() ? QByteArray() : "[ $# -gt 1 ] && exit " + batch_status + "\n") +
                          "exit $status\n");
    }
    // The number of paths of each call, in no particular order.
    QList<int> call_sizes() const
    {
        QFile file(log_path);
        file.open(QIODevice::ReadOnly);
        QList<int> sizes;
        for (const QByteArray &field : file.readAll().split('\036')) {
            if (!field.isEmpty())
                sizes << field.toInt();
        }
        std::sort(sizes.begin(), sizes.end());
        return sizes;
    }
};

const QStringList TWELVE =
    under_grub_d({"00_header", "05_debian_theme", "06_bootrepair", "10_linux", "20_linux_xen", "25_custom_x",
                  "30_os-prober", "30_uefi-firmware", "35_fwupd", "40_custom", "41_custom", "99_last"});

// dpkg names each unowned pattern byte for byte, so one call about all paths
// tells the owned from the unowned, however many are foreign.
TEST_F(StubDpkg, OneCallTellsTheOwnedFromTheUnowned)
{
    install({}, "printf 'pkg: %s\\n' \"$p\"");
    EXPECT_EQ(unowned_paths(TWELVE), QStringList());
    EXPECT_EQ(call_sizes(), (QList<int>{12}));

    QFile::remove(log_path);
    const QStringList foreign{TWELVE[2], TWELVE[5]};
    install(foreign, "case \"$p\" in *06_*|*25_*) ;; *) printf 'pkg: %s\\n' \"$p\" ;; esac");
    EXPECT_EQ(unowned_paths(TWELVE), foreign);
    EXPECT_EQ(call_sizes(), (QList<int>{12}));
}

// dpkg's answers are read by their English words: on a desktop in another
// language every call must still be made in the C locale.
TEST_F(StubDpkg, EveryCallIsMadeInTheCLocale)
{
    const QByteArray saved = qgetenv("LC_ALL");
    qputenv("LC_ALL", "de_DE.UTF-8");
    const QString seen = m.root_path(QStringLiteral("/lc_all"));
    install({TWELVE[2]}, "printf '%s\\n' \"$LC_ALL\" >> " + shell_quote(seen).toUtf8() +
                             "\n  case \"$p\" in *06_*) ;; *) printf 'pkg: %s\\n' \"$p\" ;; esac");
    EXPECT_EQ(unowned_paths(TWELVE), QStringList{TWELVE[2]});
    qputenv("LC_ALL", saved);
    QFile file(seen);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArrayList locales = file.readAll().trimmed().split('\n');
    EXPECT_GE(locales.size(), 12);
    for (const QByteArray &locale : locales)
        EXPECT_EQ(locale, "C");
}

TEST_F(StubDpkg, MisleadingOrMissingOutputStillGivesThePerPathAnswer)
{
    const QStringList foreign{TWELVE[0], TWELVE[11]};
    const struct {
        QByteArray print;
        QByteArray batch_status;
    } cases[] = {
        {"printf 'pkg: %s\\n' \"$p\"", {}},  // claims every path
        {":", {}},                           // prints nothing
        {"printf 'pkg: %s\\n' \"$p\"", "1"}, // calls with several paths always claim a stray
        {":", "1"},
    };
    for (const auto &c : cases) {
        install(foreign, c.print, c.batch_status);
        EXPECT_EQ(unowned_paths(TWELVE), foreign) << c.print.toStdString() << " " << c.batch_status.toStdString();
        EXPECT_EQ(unowned_paths_one_by_one(TWELVE), foreign);
    }
}

TEST_F(StubDpkg, MissingDpkgRefusesRatherThanCallingEveryScriptForeign)
{
    m.write_file(QStringLiteral("/etc/grub.d/10_linux"), "#!/bin/sh\n");
    EXPECT_FALSE(unowned_paths(TWELVE).has_value());
    EXPECT_EQ(survey_grub_scripts(m.root_path(QStringLiteral("/etc/grub.d"))).refusal, deep_clean_no_dpkg_message());

    // Nothing to ask about: dpkg is not needed.
    m.make_dir(QStringLiteral("/empty/etc/grub.d"));
    const GrubScriptsSurvey empty = survey_grub_scripts(m.root_path(QStringLiteral("/empty/etc/grub.d")));
    EXPECT_FALSE(empty.refusal.has_value());
    EXPECT_TRUE(empty.foreign.isEmpty());
}

// Only exit status 1 with dpkg's "no path found" lines alone means "not owned":
// any other failure of dpkg, or any other text with it, refuses the clean, the
// fast form and the one-by-one reference alike, instead of making 00_header and
// 10_linux foreign.
TEST_F(StubDpkg, ExitStatusDecidesBetweenAnswerAndRefusal)
{
    for (const char *name : {"00_header", "06_bootrepair", "10_linux"})
        m.write_file(QStringLiteral("/etc/grub.d/") + QString::fromUtf8(name), "#!/bin/sh\n");
    const QStringList scripts = under_grub_d({"00_header", "06_bootrepair", "10_linux"});
    const QString refusal_tail = QStringLiteral(
        ", so the scripts in /etc/grub.d that no package owns cannot be told apart from the packaged ones. Nothing "
        "was changed.\n\n");
    const QByteArray broken_database = "printf 'dpkg-query: error: parsing file %s near line 7\\n' "
                                       "/var/lib/dpkg/status >&2\nexit 2\n";
    const struct {
        const char *what;
        QByteArray body; // the stub's shell code after `shift`; "$@" are the paths
        QStringList foreign;
        std::optional<int> code;
        QString refusal;
    } cases[] = {
        {"every path owned", "exit 0\n", {}, {}, {}},
        {"06_bootrepair not owned",
         "for p in \"$@\"; do case \"$p\" in *06_*) s=1; echo \"dpkg-query: no path found matching pattern $p\" "
         ">&2 ;; esac; done\nexit ${s:-0}\n",
         {scripts[1]},
         {},
         {}},
        {"broken database",
         broken_database,
         {},
         2,
         "dpkg -S failed with exit status 2" + refusal_tail +
             "dpkg said: dpkg-query: error: parsing file /var/lib/dpkg/status near line 7"},
        {"killed by a signal",
         "kill -KILL $$\n",
         {},
         -9,
         "dpkg -S was killed by signal 9" + refusal_tail + "dpkg printed no error message."},
        // What dpkg 1.21.22 printed on a copy of this host's database without grub-common.list.
        {"file list missing",
         "echo \"dpkg-query: warning: files list file for package 'grub-common' missing; assuming package has no "
         "files currently installed\" >&2\nfor p in \"$@\"; do echo \"dpkg-query: no path found matching pattern "
         "$p\" >&2; done\nexit 1\n",
         {},
         1,
         "dpkg -S printed a warning or an error besides its answer" + refusal_tail +
             "dpkg said: dpkg-query: warning: files list file for package 'grub-common' missing; assuming package "
             "has no files currently installed\n\nRepair the package database first (a missing files list comes "
             "back when its package is reinstalled with apt install --reinstall), then press the button again."},
        {"exit 1 naming no path",
         "exit 1\n",
         {},
         1,
         "dpkg -S failed with exit status 1" + refusal_tail + "dpkg printed no error message."},
        {"exit 1 naming a path not asked about",
         "echo 'dpkg-query: no path found matching pattern /etc/grub.d/99_other' >&2\nexit 1\n",
         {},
         1,
         "dpkg -S printed a warning or an error besides its answer" + refusal_tail +
             "dpkg said: dpkg-query: no path found matching pattern /etc/grub.d/99_other\n\nRepair the package "
             "database first (a missing files list comes back when its package is reinstalled with apt install "
             "--reinstall), then press the button again."},
    };
    for (const auto &c : cases) {
        m.stub_script(QStringLiteral("dpkg"), "shift\n" + c.body);
        const GrubScriptsSurvey survey = survey_grub_scripts(m.root_path(QStringLiteral("/etc/grub.d")));
        EXPECT_EQ(survey.refusal.value_or(QString()), c.refusal) << c.what;
        EXPECT_EQ(survey.foreign, c.foreign) << c.what;
        for (const auto &ask : {unowned_paths, unowned_paths_one_by_one}) {
            try {
                EXPECT_EQ(ask(scripts), c.foreign) << c.what;
                EXPECT_FALSE(c.code.has_value()) << c.what;
            } catch (const DpkgQueryError &failure) {
                EXPECT_EQ(failure.code(), c.code) << c.what;
            }
        }
    }
}

TEST_F(StubDpkg, NameThatIsNotUtf8RefusesBeforeAskingDpkg)
{
    m.write_file(QStringLiteral("/etc/grub.d/00_header"), "#!/bin/sh\n");
    const QByteArray folder = QFile::encodeName(m.root_path(QStringLiteral("/etc/grub.d")));
    for (const QByteArray &name : {QByteArray("06_boot\xe9repair"), QByteArray("\xff")}) {
        QFile file(QFile::decodeName(folder) + QStringLiteral("/placeholder"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        ASSERT_EQ(::rename((folder + "/placeholder").constData(), (folder + '/' + name).constData()), 0);
    }
    install({}, ":");

    const GrubScriptListing listing = list_grub_scripts(m.root_path(QStringLiteral("/etc/grub.d")));
    EXPECT_EQ(listing.paths, under_grub_d({"00_header"}));
    EXPECT_EQ(listing.undecodable, (QStringList{"/etc/grub.d/06_boot\\xe9repair", "/etc/grub.d/\\xff"}));

    const GrubScriptsSurvey survey = survey_grub_scripts(m.root_path(QStringLiteral("/etc/grub.d")));
    EXPECT_EQ(survey.refusal, grub_scripts_undecodable_names_message(listing.undecodable));
    EXPECT_TRUE(survey.foreign.isEmpty());
    EXPECT_TRUE(call_sizes().isEmpty());
}

TEST_F(StubDpkg, DpkgThatCannotStartEndsTheSurveyWithToolStartError)
{
    const QString dpkg = m.bin_dir() + QStringLiteral("/dpkg");
    put_file(dpkg, "#!/nonexistent/interpreter\n");
    QFile::setPermissions(dpkg, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_THROW(unowned_paths(TWELVE), ToolStartError);
}

// ---- hostile names through the real sh of the pkexec step -----------------

TEST(QuarantineThroughShell, EveryNameArrivesIntactAndNothingElseRuns)
{
    ScenarioMachine m;
    const QStringList hostile{
        "-foo",
        "--",
        "06 with  spaces",
        "07'single'\"double\"",
        "08$(mkdir pwned)",
        "09`mkdir pwned2`",
        "10new\nline",
        "11_\u00e9t\u00e9_\u6f22\u5b57",
        "12;rm -rf x",
        "13&&touch y",
        "14*",
        "15\\n|>z",
    };
    for (const QString &name : hostile)
        m.write_file(QStringLiteral("/etc/grub.d/") + name, "#!/bin/sh\n");
    m.write_file(QStringLiteral("/etc/grub.d/00_header"), "#!/bin/sh\n");
    m.write_file(QStringLiteral("/etc/grub.d/README"), "read me\n");
    m.stub_script(QStringLiteral("dpkg"),
                  "shift\nfor p in \"$@\"; do [ \"$p\" = /etc/grub.d/00_header ] || { s=1; printf 'dpkg-query: no "
                  "path found matching pattern %s\\n' \"$p\" >&2; }; done\nexit ${s:-0}\n");
    m.link_real(QStringLiteral("sh"));
    m.stub_script(QStringLiteral("pkexec"), PKEXEC_RUNS_ITS_PROGRAM);
    for (const char *tool : {"mkdir", "mv", "rm", "grub-install", "update-grub"})
        m.stub(QString::fromUtf8(tool));
    m.use();

    const GrubScriptsSurvey survey = survey_grub_scripts(m.root_path(QStringLiteral("/etc/grub.d")));
    ASSERT_FALSE(survey.refusal.has_value());
    QStringList sorted = hostile;
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) { return a.toUtf8() < b.toUtf8(); });
    EXPECT_EQ(survey.foreign, under_grub_d(sorted));

    const CommandStep step =
        pkexec_step(deep_clean_sequence(survey.foreign, QStringLiteral("/boot/efi"), OldGrub::Present),
                    m.tool_path(QStringLiteral("pkexec")));
    m.forget_calls();
    const ProcessResult result = run_process(step.argv);
    EXPECT_EQ(result.outcome, ProcessResult::Outcome::Exited);
    EXPECT_EQ(result.code, 0) << result.err.toStdString();

    QList<QStringList> expected{QStringList{"pkexec"} + step.argv.mid(1), {"mkdir", "-p", "/var/backups/ostrel"}};
    for (const QString &path : survey.foreign)
        expected.append({"mv", "--backup=numbered", path, "/var/backups/ostrel/"});
    expected.append({"mv", "-T", "--backup=numbered", "/boot/grub", "/var/backups/ostrel/boot-grub-old"});
    expected.append({"grub-install", "--efi-directory=/boot/efi", "--bootloader-id=ubuntu"});
    expected.append({"update-grub"});
    EXPECT_EQ(m.calls(), expected);
    EXPECT_FALSE(QFile::exists(QStringLiteral("pwned")));
}

} // namespace

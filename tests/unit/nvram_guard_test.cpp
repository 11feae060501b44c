#include <gtest/gtest.h>

#include <unistd.h>

#include <QFile>

#include "diagnosis/nvram_findings.h"
#include "guards/nvram_guard.h"
#include "probe/efivars_space.h"
#include "support/efivars_listing.h"
#include "support/fixture_file.h"
#include "support/scenario_machine.h"

namespace {

// efi-pstore's record of 1,024 bytes behind the 4 attribute bytes: the size the
// tests give the dumps of a listing that shows no sizes.
constexpr qint64 DUMP_FILE_SIZE = 1028;

TEST(EfivarsSurvey, CountsVariablesAndCrashDumpsOfCapturedListings)
{
    const struct {
        const char *listing;
        int variables;
        qint64 variable_bytes;
        int dumps;
        qint64 dump_bytes;
    } cases[] = {
        {"efivars/starlabs_no_dumps.txt", 11, 585, 0, 0},
        {"efivars/dell_xps_dumps.txt", 38, 38 * DUMP_FILE_SIZE, 30, 30 * DUMP_FILE_SIZE},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.listing);
        ScenarioMachine m;
        write_efivars(m, tool_output_fixture(QString::fromLatin1(c.listing)), DUMP_FILE_SIZE);
        const EfivarsSurvey survey = survey_efivars(m.machine(1000).root);
        EXPECT_FALSE(survey.unreadable);
        EXPECT_EQ(survey.variables, c.variables);
        EXPECT_EQ(survey.variable_bytes, c.variable_bytes);
        EXPECT_EQ(survey.dumps, c.dumps);
        EXPECT_EQ(survey.dump_bytes, c.dump_bytes);
        // A folder that is not efivarfs has no say about the firmware's room.
        EXPECT_FALSE(survey.free_bytes);
    }
}

TEST(EfivarsSurvey, AnUnlistableFolderIsSaidSoNeverEmpty)
{
    ScenarioMachine m;
    EXPECT_EQ(survey_efivars(m.machine(1000).root).unreadable,
              QStringLiteral("/sys/firmware/efi/efivars does not exist"));
    if (::geteuid() == 0)
        GTEST_SKIP() << "root lists any folder";
    write_efivars(m, tool_output_fixture("efivars/dell_xps_dumps.txt"), DUMP_FILE_SIZE);
    QFile::setPermissions(m.root_path(EFIVARS_DIR), QFileDevice::WriteOwner);
    const EfivarsSurvey survey = survey_efivars(m.machine(1000).root);
    QFile::setPermissions(m.root_path(EFIVARS_DIR),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(survey.unreadable, QStringLiteral("/sys/firmware/efi/efivars cannot be listed"));
    EXPECT_EQ(survey.dumps, 0);
}

EfivarsSurvey survey_of(int dumps, qint64 dump_bytes, std::optional<qint64> free_bytes)
{
    EfivarsSurvey survey;
    survey.variables = 40;
    survey.variable_bytes = 40 * 1024;
    survey.dumps = dumps;
    survey.dump_bytes = dump_bytes;
    survey.free_bytes = free_bytes;
    return survey;
}

const QString REWRITE_RISK = QStringLiteral(
    "This action runs grub-install, which rewrites the \"ubuntu\" firmware entry: when the NVRAM is full "
    "the new entry cannot be written, and the old one may already be deleted, so that the firmware "
    "would find no \"ubuntu\" entry at the next start.");
const QString DELETE_DUMPS = QStringLiteral(
    "\n\nDelete the crash dumps (logs of earlier kernel crashes), restart the computer so that the firmware frees "
    "their space, then press this button again. In a terminal:\n    sudo rm "
    "/sys/firmware/efi/efivars/dump-type0-*\n\nNothing was changed.");

TEST(NvramRoom, RefusesUnlessTheRoomIsShownAndNotesWhatItCouldNotSee)
{
    EfivarsSurvey unread;
    unread.unreadable = QStringLiteral("/sys/firmware/efi/efivars does not exist");
    const struct {
        const char *name;
        EfivarsSurvey survey;
        std::optional<QString> refusal;
        QString note;
    } cases[] = {
        {"no_dumps_room_unknown", survey_of(0, 0, std::nullopt), std::nullopt, {}},
        {"no_dumps_room_shown", survey_of(0, 0, 100 * 1024), std::nullopt, {}},
        {"dumps_room_unknown",
         survey_of(30, 30 * 1028, std::nullopt),
         "The firmware's NVRAM holds 30 crash dumps that Linux saved there (dump-type0-..., 30.1 KiB in all), and the "
         "firmware does not say how much room is left. Crash dumps are the usual reason an NVRAM runs full. " +
             REWRITE_RISK + DELETE_DUMPS,
         {}},
        {"one_dump_room_short",
         survey_of(1, 1028, 6 * 1024),
         "The firmware's NVRAM holds 1 crash dump that Linux saved there (dump-type0-..., 1.0 KiB in all); the "
         "firmware reports only 6.0 KiB free. Crash dumps are the usual reason an NVRAM runs full. " +
             REWRITE_RISK + DELETE_DUMPS,
         {}},
        {"no_dumps_room_short",
         survey_of(0, 0, 32),
         "The firmware reports only 0.0 KiB free in its NVRAM. " + REWRITE_RISK +
             "\n\nMake room first: delete the firmware entries you no longer use (efibootmgr lists them; as root, "
             "efibootmgr -b XXXX -B deletes entry XXXX), restart the computer so that the firmware frees their "
             "space, then press this button again.\n\nNothing was changed.",
         {}},
        {"dumps_room_shown", survey_of(3, 3 * 1028, NVRAM_ROOM_NEEDED), std::nullopt,
         "NVRAM: The firmware's NVRAM holds 3 crash dumps that Linux saved there (dump-type0-..., 3.0 KiB in all); "
         "the firmware reports 16.0 KiB free, enough for the \"ubuntu\" entry. To free their space anyway: sudo rm "
         "/sys/firmware/efi/efivars/dump-type0-*, then restart."},
        {"unread", unread, std::nullopt,
         "NVRAM: whether the firmware's NVRAM has room for the \"ubuntu\" entry that grub-install writes could not be "
         "checked (/sys/firmware/efi/efivars does not exist)."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const GuardVerdict verdict = judge_nvram_room(c.survey);
        EXPECT_EQ(verdict.refusal, c.refusal);
        EXPECT_EQ(verdict.note, c.note);
    }
}

} // namespace

namespace {

// Diagnose names what makes buttons 4, 7 and 8 refuse, with the way out, and
// the crash dumps that are there without harm yet.
TEST(NvramFindings, WhatMakesTheButtonsRefuseIsNamedFirst)
{
    struct Case {
        const char *name;
        EfivarsSurvey survey;
        QList<LogLine> lines;
    };
    const QString dumps = QStringLiteral("The firmware's NVRAM holds 3 crash dumps that Linux saved there "
                                         "(dump-type0-..., 48.0 KiB in all); ");
    const Case cases[] = {
        {"dumps and too little room",
         {std::nullopt, 40, 60'000, 3, 48 * 1024, 8 * 1024},
         {{dumps + QStringLiteral("the firmware reports 8.0 KiB free: buttons 4, 7 and 8 refuse to run until they are "
                                  "gone, since a full NVRAM can lose the \"ubuntu\" entry. → delete them (sudo rm "
                                  "/sys/firmware/efi/efivars/dump-type0-*), restart the computer, then press 1 "
                                  "again.\n"),
           QStringLiteral("err")}}},
        {"dumps with room left",
         {std::nullopt, 40, 60'000, 3, 48 * 1024, 100 * 1024},
         {{dumps + QStringLiteral("the firmware reports 100.0 KiB free, enough for now. → to free their space: sudo rm "
                                  "/sys/firmware/efi/efivars/dump-type0-*, then restart.\n"),
           QStringLiteral("warn")}}},
        {"no dumps, too little room",
         {std::nullopt, 40, 60'000, 0, 0, 4 * 1024},
         {{QStringLiteral("The firmware reports only 4.0 KiB free in its NVRAM: buttons 4, 7 and 8 refuse to run. → "
                          "delete the firmware entries you no longer use (as root, efibootmgr -b XXXX -B deletes entry "
                          "XXXX), restart the computer, then press 1 again.\n"),
           QStringLiteral("err")}}},
        {"no dumps, room", {std::nullopt, 40, 60'000, 0, 0, 100 * 1024}, {}},
        {"efivarfs not listed", {QStringLiteral("[Errno 13] Permission denied"), 0, 0, 0, 0, std::nullopt}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MachineFacts facts;
        facts.uefi = true;
        facts.efivars = c.survey;
        QList<LogLine> lines;
        append_nvram_findings(lines, facts);
        EXPECT_EQ(lines, c.lines);
    }
}

} // namespace

/*
 * Tests how a model's parameter file is judged, written and read back. check gives a verdict and
 * the model mark for a file's bytes. render stamps a clock into the text and leaves the records
 * untouched. bytesOver merges a plain file into the bytes already on disk, while an encoded
 * model's file is always encoded afresh, and read undoes render. ParameterFileDisk::check gives
 * the same verdicts for paths on test drives. OpenOutcome, reached through MainParaCore on drives
 * or through fromBytes, reports whether the card file, the backup copy or the defaults were
 * loaded, and which files were refused.
 */
#include "TestDrives.h"
#include "camera/CameraDefaults.h"
#include "context/AppContext.h"
#include "params/MainParaCore.h"
#include "params/OpenOutcome.h"
#include "params/ParameterFileCodec.h"
#include "params/ParameterFileDisk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

using Verdict = FileCheck::Verdict;

const ModelDescriptor& model(const char* entry)
{
    return *ModelCatalogue::find(entry);
}

// The smallest file a check accepts: a KRTFileMark section with the given Model value and one
// administrator number, with CRLF line ends. The number "111" is what later tests look for to
// prove the file was read.
std::string plainFile(const std::string& mark)
{
    return "[KRTFileMark]\r\nModel=" + mark + "\r\n[Receive number and receive email]\r\nAdministratorNum=111\r\n";
}

std::string utf16(const std::string& ascii)
{
    // Two-byte byte-order mark, then each ASCII character followed by a zero byte.
    std::string out = "\xFF\xFE";
    for (const char c : ascii)
        out += std::string{c, '\0'};
    return out;
}

TEST(ParameterFileTest, WhatAFileIsForAModel)
{
    struct Case
    {
        const char* name;
        const char* model;
        std::optional<std::string> bytes;
        Verdict verdict;
        // The Model value as check reports it: trimmed of surrounding blanks but not case-folded.
        // It is empty whenever the verdict is reached before the mark is read.
        const char* mark;
    } const cases[] = {
        {"valid", "TQ270", plainFile("TQ270"), Verdict::Valid, "TQ270"},
        {"mark with blanks around it", "TQ270", plainFile("  TQ270 "), Verdict::Valid, "TQ270"},
        {"no file", "TQ270", std::nullopt, Verdict::Missing, ""},
        {"mark in lower case", "TQ270", plainFile("tq270"), Verdict::OtherModel, "tq270"},
        {"another model", "TQ270", plainFile("TQ355"), Verdict::OtherModel, "TQ355"},
        {"no mark", "TQ270", std::string("[Camera Setting]\r\nPIR Trigger=1\r\n"), Verdict::NoFileMark, ""},
        {"empty", "TQ270", std::string(), Verdict::NoFileMark, ""},
        {"UTF-8 with a byte-order mark", "TQ270", "\xEF\xBB\xBF" + plainFile("TQ270"), Verdict::ByteOrderMark, ""},
        {"UTF-16", "TQ270", utf16(plainFile("TQ270")), Verdict::ByteOrderMark, ""},
        {"over 1 MiB", "TQ270", plainFile("TQ270") + std::string(1 << 20, ' '), Verdict::TooLarge, ""},
        {"encoded", "RV731Q-40K", ParameterFileCodec::encode(plainFile("RV731Q-40K")), Verdict::Valid, "RV731Q-40K"},
        {"plain text under the .BIN name", "RV731Q-40K", plainFile("RV731Q-40K"), Verdict::Undecodable, ""},
        {"encoded file of the other model", "RV731Q-40K", ParameterFileCodec::encode(plainFile("RV731Q-33K")),
         Verdict::OtherModel, "RV731Q-33K"},
    };
    // Each case runs the same four checks. valid() and an empty reason() must agree for every
    // verdict. For valid files, including the encoded one after decoding, the text must carry the
    // administrator number.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileCheck check = ParameterFile::check(model(c.model), c.bytes);
        EXPECT_EQ(check.verdict, c.verdict);
        EXPECT_EQ(check.mark, c.mark);
        // An over-1-MiB file here is 1 << 20 = 1048576 spaces plus the plain file, so it is past
        // the limit by the whole plain file's length.
        EXPECT_EQ(check.valid(), check.reason().empty());
        if (check.valid()) {
            EXPECT_NE(check.text.find("AdministratorNum=111"), std::string::npos);
        }
    }
}

TEST(ParameterFileTest, RenderingLeavesTheRecordAsItIs)
{
    const ModelDescriptor& tq270 = model("TQ270");
    ParameterRecords records;
    applyCameraDefaults(tq270, records.cameraSettings);
    // The records hold a 2020 clock while render is stamped with 2026. The text must show the
    // stamp, and the records must still equal the saved copy under operator==.
    records.cameraSettings.setSetClock(true);
    records.cameraSettings.setClockFields({2020, 2, 3, 4, 5, 6});
    const CameraSettings before = records.cameraSettings;

    const ParameterFile file = ParameterFile::render(tq270, records, {}, {2026, 7, 8, 9, 10, 11});
    EXPECT_NE(file.text().find("Clock Year=2026\r\n"), std::string::npos);
    EXPECT_TRUE(records.cameraSettings == before);
}

// The main dialogs never rewrite a file as a whole: what a save does not
// write stays where it stood.
TEST(ParameterFileTest, BytesOverAnExistingFileKeepWhatTheSaveDoesNotWrite)
{
    const ModelDescriptor& tq270 = model("TQ270");
    ParameterRecords records;
    applyCameraDefaults(tq270, records.cameraSettings);
    CustomerSection::CustomerInfo customer{};
    // The '-' is taken out when rendering, so the merged file below holds +491701.
    customer[0] = "+49 170-1";
    const ParameterFile file = ParameterFile::render(tq270, records, customer, {});

    // A leading comment line and a foreign key after AdministratorNum must both survive the merge,
    // with only the keys the save writes rewritten in place.
    const std::string existing = "; set up by the shop\r\n" + plainFile("TQ270") + "Shop Note=keep me\r\n";
    const std::string merged = file.bytesOver(existing);
    EXPECT_TRUE(merged.starts_with("; set up by the shop\r\n[KRTFileMark]\r\nModel=TQ270\r\n"));
    EXPECT_NE(merged.find("AdministratorNum=+491701\r\nShop Note=keep me\r\n"), std::string::npos);
    // With nothing on disk, the merge is just the rendered text.
    EXPECT_EQ(file.bytesOver(""), file.text());

    // The encoded file is always made new.
    const ModelDescriptor& rv = model("RV731Q-40K");
    const ParameterFile encoded = ParameterFile::render(rv, records, customer, {});
    EXPECT_EQ(encoded.bytesOver("anything"), ParameterFileCodec::encode(encoded.text()));
}

TEST(ParameterFileTest, ReadingBackGivesTheRecordsThatWereRendered)
{
    const ModelDescriptor& tq270 = model("TQ270");
    ParameterRecords records;
    applyCameraDefaults(tq270, records.cameraSettings);
    records.networkParameters.fields[NetworkParameters::SendEmailAddr] = "cam@example.org";
    records.ftpParameters.fields[FtpParameters::FtpServer] = "ftp.example.org";
    records.cameraSettings.setValue(CameraKey::PirTrigger, 2);
    // A phone number without '-' or blanks, so render does not change it and the read-back
    // customer info can equal it exactly.
    CustomerSection::CustomerInfo customer{"+491", "", "", "", "me@example.org", "", "", ""};
    const ParameterFile file = ParameterFile::render(tq270, records, customer, {});

    ParameterRecords back;
    CustomerSection::CustomerInfo backCustomer{};
    ParameterFile::read(tq270, file.text(), back, backCustomer);
    EXPECT_EQ(backCustomer, customer);
    EXPECT_EQ(back.networkParameters.fields, records.networkParameters.fields);
    EXPECT_EQ(back.ftpParameters.fields, records.ftpParameters.fields);
    EXPECT_EQ(back.cameraSettings.value(CameraKey::PirTrigger), 2);
    // Rendering what was read must reproduce the first text byte for byte, so read has to recover
    // every value render writes, not only the ones checked above.
    EXPECT_EQ(ParameterFile::render(tq270, back, backCustomer, {}).text(), file.text());
}

TEST(ParameterFileTest, WhatStandsAtAPlaceOnADrive)
{
    TestDrives drives;
    drives.addDrive('E');
    FileSystem files(drives.map());
    // A directory standing at the file's path makes the path Unreadable rather than Missing.
    std::filesystem::create_directories(drives.native('E', "GSM/TQ270.TXT"));
    EXPECT_EQ(ParameterFileDisk::check(files, model("TQ270"), "E:\\GSM\\TQ270.TXT").verdict, Verdict::Unreadable);
    // The file mark is valid, but the 1 MiB of padding makes it TooLarge.
    TestDrives::writeText(drives.native('E', "GSM/TQ355.TXT"), plainFile("TQ355") + std::string(1 << 20, ';'));
    EXPECT_EQ(ParameterFileDisk::check(files, model("TQ355"), "E:\\GSM\\TQ355.TXT").verdict, Verdict::TooLarge);
    EXPECT_EQ(ParameterFileDisk::check(files, model("TQ355"), "E:\\GSM\\none.TXT").verdict, Verdict::Missing);
}

/// The desktop's opening on test drives, and what it reports.
class OpenOutcomeTest : public testing::Test
{
protected:
    // Each test gets a C and an E drive and a fixed clock. The context needs the drive map, so it
    // is built in the constructor body, which is why it is held in an optional.
    OpenOutcomeTest() : clock({2026, 3, 4, 5, 6, 0})
    {
        drives.addDrive('C');
        drives.addDrive('E');
        context.emplace(drives.map(), RegistryStore((drives.base() / "registry").string()), messages, clock);
    }
    const OpenOutcome& open(const char* entry)
    {
        // A fresh core per call. Mng_CurModSaveInfoSet must return 1 before Mng_SearchDisks does
        // the opening. The returned reference lives only as long as core.
        core = std::make_unique<MainParaCore>(*context, entry);
        EXPECT_EQ(core->Mng_CurModSaveInfoSet(), 1);
        core->Mng_SearchDisks();
        return core->openOutcome();
    }

    TestDrives drives;
    RecordingMessageService messages;
    FixedClock clock;
    std::optional<AppContext> context;
    std::unique_ptr<MainParaCore> core;
};

TEST_F(OpenOutcomeTest, TheCardsFileIsLoaded)
{
    TestDrives::writeText(drives.native('E', "GSM/TQ270.TXT"), plainFile("TQ270"));
    const OpenOutcome& outcome = open("TQ270");
    EXPECT_EQ(outcome.source, OpenOutcome::Source::CardFile);
    EXPECT_EQ(outcome.path, "E:\\GSM\\TQ270.TXT");
    EXPECT_TRUE(outcome.refused.empty());
    EXPECT_EQ(outcome.summary(), "E:\\GSM\\TQ270.TXT read.");
}

TEST_F(OpenOutcomeTest, AnotherModelsFileIsDeletedAndSaysWhy)
{
    // The card file names another model and the backup starts with a byte-order mark, so both are
    // refused, card first, and the defaults are loaded.
    TestDrives::writeText(drives.native('E', "GSM/TQ270.TXT"), plainFile("TQ355"));
    TestDrives::writeText(drives.native('C', "TavrinoxaBackup/TQ270.TXT"), "\xEF\xBB\xBF" + plainFile("TQ270"));
    const OpenOutcome& outcome = open("TQ270");
    EXPECT_EQ(outcome.source, OpenOutcome::Source::Defaults);
    ASSERT_EQ(outcome.refused.size(), 2u);
    EXPECT_EQ(outcome.refused[0].path, "E:\\GSM\\TQ270.TXT");
    EXPECT_EQ(outcome.refused[0].check.verdict, Verdict::OtherModel);
    EXPECT_TRUE(outcome.refused[0].deleted);
    EXPECT_EQ(outcome.refused[1].path, "C:\\TavrinoxaBackup\\TQ270.TXT");
    EXPECT_EQ(outcome.refused[1].check.verdict, Verdict::ByteOrderMark);
    // The summary speaks only of the card file's refusal, not of the backup's.
    EXPECT_EQ(outcome.summary(), "E:\\GSM\\TQ270.TXT could not be read: its file mark names another model "
                                 "(Model=TQ355). The defaults are shown; saving will replace the file.");
    EXPECT_TRUE(messages.texts().empty()) << "the desktop says nothing of it";
}

TEST_F(OpenOutcomeTest, TheBackupCopyStandsInForACardWithoutAFile)
{
    // No card file exists, so the backup is loaded, and its administrator number reaches the
    // core's customer info.
    TestDrives::writeText(drives.native('C', "TavrinoxaBackup/TQ270.TXT"), plainFile("TQ270"));
    const OpenOutcome& outcome = open("TQ270");
    EXPECT_EQ(outcome.source, OpenOutcome::Source::BackupCopy);
    EXPECT_EQ(outcome.path, "C:\\TavrinoxaBackup\\TQ270.TXT");
    EXPECT_EQ(core->customerInfo()[0], "111");
}

TEST(OpenOutcomeBytesTest, ACardsBytesAsThePageHasThem)
{
    const ModelDescriptor& tq270 = model("TQ270");
    struct Case
    {
        const char* name;
        std::optional<std::string> card;
        std::optional<std::string> backup;
        OpenOutcome::Source source;
        std::size_t refused;
        const char* phone;
    } const cases[] = {
        {"valid card", plainFile("TQ270"), std::nullopt, OpenOutcome::Source::CardFile, 0, "111"},
        {"no file", std::nullopt, std::nullopt, OpenOutcome::Source::Defaults, 0, ""},
        {"byte-order mark", "\xEF\xBB\xBF" + plainFile("TQ270"), std::nullopt, OpenOutcome::Source::Defaults, 1, ""},
        {"invalid card, valid backup", plainFile("TQ355"), plainFile("TQ270"), OpenOutcome::Source::BackupCopy, 1,
         "111"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParameterRecords records;
        CustomerSection::CustomerInfo customer{};
        // fromBytes takes the card path and optional bytes for the card and the backup, then fills
        // records and customer in place. A card with a byte-order mark and no backup is refused
        // once and leaves the defaults. A wrong-model card with a good backup is refused once and
        // the backup is loaded.
        const OpenOutcome outcome =
            OpenOutcome::fromBytes(tq270, "GSM\\TQ270.TXT", c.card, c.backup, records, customer);
        EXPECT_EQ(outcome.source, c.source);
        EXPECT_EQ(outcome.refused.size(), c.refused);
        EXPECT_EQ(customer[0], c.phone);
        // Even the no-file case, with nothing refused, has a summary to show.
        EXPECT_FALSE(outcome.summary().empty());
    }
}

} // namespace

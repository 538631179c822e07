/*
 * Tests of the krt-cli write command, run through the fixture's run helper, which takes an
 * argument list, returns the exit status and fills the out and err streams. Each test makes card
 * folders with card(), writes a model's parameter file into their GSM folder and reads it back as
 * text. fileOf decodes .BIN files through ParameterFileCodec, and value picks one key out through
 * IniDocument. The tests cover --set item texts, phone and clock handling, replacing foreign
 * files, batch runs over several cards, the backup copy on C:, drive letters from KRT_DRIVES, byte
 * equality with the main dialog's SAVE, signals during a run and leftover temporary files.
 */
#include "CliFixture.h"
#include "TickingClock.h"

#include "context/AppContext.h"
#include "network/NetworkSections.h"
#include "network/OperatorDatabase.h"
#include "params/MainParaCore.h"
#include "params/ParameterFileCodec.h"
#include "platform/FileSystem.h"
#include "platform/IniDocument.h"

#include <csignal>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

class CliWriteTest : public CliFixture
{
protected:
    // Reads root/GSM/name and decodes it only when the extension is exactly ".BIN". The comparison
    // is case-sensitive, so a "x.bin" file would come back in its raw bytes.
    std::string fileOf(const fs::path& root, const std::string& name)
    {
        std::string bytes = TestDrives::readText(root / "GSM" / name);
        return fs::path(name).extension() == ".BIN" ? ParameterFileCodec::decode(bytes) : bytes;
    }
    // Returns "<missing>" when the section or key is absent, so a test that expects "" can tell an
    // empty value from a missing key.
    static std::string value(const std::string& text, const char* section, const char* key)
    {
        return IniDocument(text).read(section, key, "<missing>", 256);
    }
    // Builds its own DriveMap and FileSystem only to set the read-only attribute on a native path.
    // Because ASSERT_TRUE is a fatal assertion inside a void helper, a failure returns from this
    // helper only, and the calling test goes on.
    static void makeReadOnly(const fs::path& file)
    {
        DriveMap map;
        FileSystem files(map);
        ASSERT_TRUE(files.setAttributes(file.string(), FileAttribute::ReadOnly));
    }
};

// One model of each layout: what write puts in the file, show reads back.
TEST_F(CliWriteTest, WriteThenShowRoundTripsEveryKey)
{
    // model is the text the user types, which may differ in case or carry a suffix ("tq270",
    // "TQ240 SERIES"). file is the name the file must get under GSM; for example, "RV720Q-16kXS"
    // writes RV720Q.TXT.
    struct Case
    {
        const char* model;
        const char* file;
    } const cases[] = {{"TQ240 SERIES", "TQ240.TXT"},    {"tq270", "TQ270.TXT"},
                       {"RV731Q-40K", "RV731Q-40K.BIN"}, {"TQ480-E", "TQ480-E.TXT"},
                       {"RV720Q-16kXS", "RV720Q.TXT"},   {"RV610W-16kXS", "RV610W.TXT"}};
    for (const Case& c : cases) {
        // Each case gets a card folder named after its file, so no two cases share a GSM folder.
        const fs::path root = card(std::string("card-") + c.file);
        ASSERT_EQ(run({"write", c.model, root.string(), "--phone", "+49 170 1", "--email", "me@example.org",
                       "--clock", "2025-06-01T08:30:00"}),
                  0)
            << c.model << ": " << err.str();
        // The file is read before show runs, so the comparison is against the bytes that write
        // left.
        const std::string text = fileOf(root, c.file);
        ASSERT_EQ(run({"show", (root / "GSM" / c.file).string()}), 0) << c.model << ": " << err.str();
        const std::string shown = out.str();
        std::size_t keys = 0;
        // Every key in the file must appear in show's output at the start of a line as "key =
        // value". An empty value gives "key =" with no trailing space, for example "GPS Location
        // =" but "Language = 4".
        IniDocument(text).forEachKey([&](std::string_view, std::string_view key, std::string_view v) {
            ++keys;
            const std::string line = std::string(key) + " =" + (v.empty() ? "" : " ") + std::string(v);
            EXPECT_NE(shown.find("\n" + line), std::string::npos) << c.model << ": " << key;
        });
        // A file that parsed to almost nothing would make the loop above pass trivially; more than
        // 30 keys rules that out.
        EXPECT_GT(keys, 30u) << c.model;
        // The phone given as "+49 170 1" is stored and shown with its spaces dropped.
        EXPECT_NE(shown.find("AdministratorNum = +491701"), std::string::npos) << c.model;
        EXPECT_NE(shown.find("Clock Year = 2025"), std::string::npos) << c.model;
        // The written card must also pass check with status 0.
        EXPECT_EQ(run({"check", root.string()}), 0) << c.model << ": " << out.str();
    }
}

TEST_F(CliWriteTest, ValuesThatWereNeverSetStayUnset)
{
    for (const char* model : {"RV720Q-33K", "RV718W-16kXS"}) {
        const fs::path root = card(model);
        ASSERT_EQ(run({"write", model, root.string()}), 0) << err.str();
        // RV720Q-33K keeps its full name in the file name, while RV718W-16kXS writes RV718W.TXT.
        const std::string file = model == std::string("RV720Q-33K") ? "RV720Q-33K.TXT" : "RV718W.TXT";
        const std::string text = fileOf(root, file);
        // The pattern "\r\nKey=\r\n" proves the key is present with an empty value, not left out
        // of the file.
        for (const char* key : {"Attachment Size", "Recycle Storage", "GPS Location"})
            EXPECT_NE(text.find(std::string("\r\n") + key + "=\r\n"), std::string::npos)
                << model << ": " << key;
    }
    const fs::path encrypted = card("RV731Q-33K");
    ASSERT_EQ(run({"write", "RV731Q-33K", encrypted.string()}), 0) << err.str();
    // The encrypted model is searched after fileOf decodes its .BIN file.
    EXPECT_NE(fileOf(encrypted, "RV731Q-33K.BIN").find("\r\nPicture Type=\r\n"), std::string::npos);
}

TEST_F(CliWriteTest, YesReplacesAFileWithForeignContentByTheCleanFile)
{
    const fs::path clean = card("clean");
    ASSERT_EQ(run({"write", "TQ270", clean.string()}), 0) << err.str();
    const fs::path used = card("used");
    ASSERT_EQ(run({"write", "TQ270", used.string()}), 0) << err.str();
    const fs::path file = used / "GSM" / "TQ270.TXT";
    // Wraps the written file with an unknown section in front, and with unknown keys and a further
    // section after it.
    TestDrives::writeText(file, "[Old Section]\r\nKeep=1\r\n" + TestDrives::readText(file) +
                                    "Warp Drive=1\r\nPIR Trigger=7\r\n[Notes]\r\nx=y\r\n");
    // check exits 1 on the foreign content.
    ASSERT_EQ(run({"check", used.string()}), 1);
    // With --yes, write replaces the whole file. The result is byte-equal to a fresh card's file,
    // so neither the foreign sections nor the foreign keys survive.
    ASSERT_EQ(run({"write", "TQ270", used.string(), "--yes"}), 0) << err.str();
    EXPECT_EQ(TestDrives::readText(file), TestDrives::readText(clean / "GSM" / "TQ270.TXT"));
    EXPECT_EQ(run({"check", used.string()}), 0) << out.str();

    // A file that is not even the model's is replaced the same way.
    TestDrives::writeText(file, "garbage without a section\r\n");
    // Even a file without any section is replaced rather than refused.
    ASSERT_EQ(run({"write", "TQ270", used.string(), "--yes"}), 0) << err.str();
    EXPECT_EQ(TestDrives::readText(file), TestDrives::readText(clean / "GSM" / "TQ270.TXT"));
}

TEST_F(CliWriteTest, ItemsAreTakenByTheirTextAsTheDialogShowsThem)
{
    const fs::path root = card("card");
    // --set takes "Section/Key=Text", where Text is an item as the dialog lists it. The section
    // and key match in any case ("camera setting/language"), and spaces around the text are
    // trimmed (" deutsch ").
    ASSERT_EQ(
        run({"write", "TQ270", root.string(), "--set", "Camera Setting/PIR Trigger=High", "--set",
             "camera setting/language= deutsch ", "--set", "Via Internet Settings/SMTP SSL=tls", "--set",
             "Camera Setting/GameCall PlayTime=off", "--set", "Camera Setting/Max Number=Unlimited"}),
        0)
        << err.str();
    const std::string text = fileOf(root, "TQ270.TXT");
    // Each text is stored as its item's value. High gives 2, deutsch gives 2, tls gives 2, off
    // gives -1 and Unlimited gives 100.
    EXPECT_EQ(value(text, "Camera Setting", "PIR Trigger"), "2");
    EXPECT_EQ(value(text, "Camera Setting", "Language"), "2");
    EXPECT_EQ(value(text, "Via Internet Settings", "SMTP SSL"), "2");
    EXPECT_EQ(value(text, "Camera Setting", "GameCall PlayTime"), "-1");
    EXPECT_EQ(value(text, "Camera Setting", "Max Number"), "100");

    // This second write to the same card passes --yes, as every rewrite of an existing card in
    // these tests does.
    ASSERT_EQ(run({"write", "TQ270", root.string(), "--yes", "--set", "Camera Setting/Language="}), 0)
        << err.str();
    // An empty text after "=" stores an empty value, which counts as no item chosen.
    EXPECT_EQ(value(fileOf(root, "TQ270.TXT"), "Camera Setting", "Language"), "") << "empty: nothing chosen";
}

TEST_F(CliWriteTest, TheClockIsTheOneGivenOrThePcsTime)
{
    const fs::path given = card("given");
    // 2024-02-29 23:59:58 is written as six Clock keys in a row, with no leading zeros (Month=2).
    ASSERT_EQ(run({"write", "TQ270", given.string(), "--clock", "2024-02-29T23:59:58"}), 0) << err.str();
    const std::string text = fileOf(given, "TQ270.TXT");
    EXPECT_NE(
        text.find("Clock Year=2024\r\nClock Month=2\r\nClock Day=29\r\nClock Hour=23\r\nClock Minute=59\r\n"
                  "Clock Second=58\r\n"),
        std::string::npos);
    const fs::path earliest = card("earliest");
    // 1753-01-01 is accepted as the earliest date.
    ASSERT_EQ(run({"write", "TQ270", earliest.string(), "--clock", "1753-01-01T00:00:00"}), 0) << err.str();
    EXPECT_NE(fileOf(earliest, "TQ270.TXT").find("Clock Year=1753\r\nClock Month=1\r\nClock Day=1\r\n"),
              std::string::npos)
        << "the first day the dialogs' picker offers";
    const fs::path now = card("now");
    // "now" takes the run's clock, which the fixture fixes at 2025-06-01 08:30.
    ASSERT_EQ(run({"write", "TQ270", now.string(), "--clock", "now"}), 0) << err.str();
    EXPECT_NE(
        fileOf(now, "TQ270.TXT").find("Clock Year=2025\r\nClock Month=6\r\nClock Day=1\r\nClock Hour=8\r\n"),
        std::string::npos)
        << "the fixed clock of the test";
}

TEST_F(CliWriteTest, PhoneNumbersAreSavedAsTheMainDialogSavesThem)
{
    const fs::path root = card("card");
    // Both the --phone option and a --set of a phone key go through the same number rule.
    ASSERT_EQ(run({"write", "TQ270", root.string(), "--phone", "+49 170-555_0123", "--set",
                   "Receive number and receive email/PhoneNum2=0170 1"}),
              0)
        << err.str();
    const std::string text = fileOf(root, "TQ270.TXT");
    // Spaces, the hyphen and the underscore are dropped: "+49 170-555_0123" becomes
    // "+491705550123", and "0170 1" becomes "01701".
    EXPECT_EQ(value(text, "Receive number and receive email", "AdministratorNum"), "+491705550123");
    EXPECT_EQ(value(text, "Receive number and receive email", "PhoneNum2"), "01701");
}

TEST_F(CliWriteTest, ABatchGoesOnPastAFailedCardAndEndsWithOneLine)
{
    const fs::path one = card("cam1");
    const fs::path locked = card("cam2");
    const fs::path two = card("cam3");
    // Only the middle card holds a file, which is then made read-only.
    ASSERT_EQ(run({"write", "TQ270", locked.string()}), 0);
    makeReadOnly(locked / "GSM" / "TQ270.TXT");
    // There are four targets: a good card, the read-only one, cam98 (never created) and another
    // good card. The run exits 1, but it goes on past both failures.
    EXPECT_EQ(run({"write", "TQ270", one.string(), locked.string(), (drives.base() / "cam98").string(),
                   two.string(), "--yes"}),
              1);
    // The summary counts 2 written of 4 and lists the failed targets in the order given.
    EXPECT_NE(out.str().find("2 of 4 cards written; failed: " + locked.string() + ", " +
                             (drives.base() / "cam98").string() + "\n"),
              std::string::npos)
        << out.str();
    // Each failure gets its own reason on err.
    EXPECT_NE(err.str().find("TQ270.TXT was not written: the file is read-only"), std::string::npos)
        << err.str();
    EXPECT_NE(err.str().find("cam98: no such folder"), std::string::npos) << err.str();
    // The cards on both sides of the failures were still written.
    EXPECT_TRUE(fs::exists(one / "GSM" / "TQ270.TXT"));
    EXPECT_TRUE(fs::exists(two / "GSM" / "TQ270.TXT"));
}

TEST_F(CliWriteTest, AFailedCardLeavesItsBytesAndTheBackupAlone)
{
    const fs::path root = card("card");
    // The first write creates the card file and the backup copy.
    ASSERT_EQ(run({"write", "TQ270", root.string(), "--phone", "111"}), 0);
    const fs::path file = root / "GSM" / "TQ270.TXT";
    const std::string old = TestDrives::readText(file);
    const std::string oldBackup = TestDrives::readText(backup("TQ270.TXT"));
    ASSERT_EQ(oldBackup, old) << "the backup copy follows a card written";
    makeReadOnly(file);
    // The second write fails on the read-only card file and exits 1.
    EXPECT_EQ(run({"write", "TQ270", root.string(), "--phone", "222", "--yes"}), 1);
    EXPECT_EQ(TestDrives::readText(file), old);
    // The backup still holds the first write's bytes, so a failed card does not update its backup
    // copy.
    EXPECT_EQ(TestDrives::readText(backup("TQ270.TXT")), oldBackup);
}

TEST_F(CliWriteTest, EveryFailureNamesItsCause)
{
    // A folder where the file goes; a file where the GSM folder goes.
    const fs::path folder = card("folder");
    // A directory stands where TQ270.TXT should be written.
    fs::create_directories(folder / "GSM" / "TQ270.TXT");
    EXPECT_EQ(run({"write", "TQ270", folder.string(), "--yes"}), 1);
    EXPECT_NE(err.str().find("was not written: something other than a file stands there"), std::string::npos)
        << err.str();
    const fs::path file = card("file");
    // A plain file named GSM stands where the folder must be made.
    TestDrives::writeText(file / "GSM", "not a folder");
    EXPECT_EQ(run({"write", "TQ270", file.string()}), 1);
    EXPECT_NE(err.str().find("could not be made: a file stands where the folder goes"), std::string::npos)
        << err.str();

    // Letters: one KRT_DRIVES does not map, one it maps to a folder that is not there.
    mapDrives("E=" + (drives.base() / "gone").string());
    // F: is not mapped; the message names the letters that are mapped.
    EXPECT_EQ(run({"write", "TQ270", "F:"}), 1);
    EXPECT_NE(err.str().find("krt-cli: F: no such drive; KRT_DRIVES maps C, E\n"), std::string::npos)
        << err.str();
    // The lower-case "e:" is accepted and echoed in the message as it was typed. The message says
    // which folder E: stands for and that the folder is missing.
    EXPECT_EQ(run({"write", "TQ270", "e:"}), 1);
    EXPECT_NE(
        err.str().find("krt-cli: e: no such folder: E: stands for " + (drives.base() / "gone").string()),
        std::string::npos)
        << err.str();

    // A letter that is there: written as that drive.
    mapDrives("E=" + card("E").string());
    // Once E: maps to an existing folder, the write succeeds and out reports the letter with the
    // native path.
    EXPECT_EQ(run({"write", "TQ270", "E:"}), 0) << err.str();
    EXPECT_NE(out.str().find("E: " + (drives.base() / "E" / "GSM" / "TQ270.TXT").string() + " written"),
              std::string::npos)
        << out.str();

    // A C: that is not there, then no C: at all, for the backup copy: the card
    // counts, the backup's failure is told.
    ::setenv("KRT_DRIVES", ("C=" + (drives.base() / "gone").string() + ";E=" + card("E1").string()).c_str(),
             1);
    // C: maps to a missing folder, so the backup copy fails. The card still counts, so the status
    // is 0, and the backup's failure goes to err.
    EXPECT_EQ(run({"write", "TQ270", "E:"}), 0) << err.str();
    EXPECT_NE(
        err.str().find("was not written: no such folder: C: stands for " + (drives.base() / "gone").string()),
        std::string::npos)
        << err.str();
    // Without a C: in KRT_DRIVES, C: is the tool's own folder, and the backup
    // goes there; a mistyped entry is told.
    ::setenv("KRT_DRIVES", ("E=" + card("E2").string() + ";F:/typo").c_str(), 1);
    // With no C entry, the backup lands under the base's data/krt-config/drive_c folder. "F:/typo"
    // has no "=" and is dropped with a message.
    EXPECT_EQ(run({"write", "TQ270", "E:"}), 0) << err.str();
    EXPECT_TRUE(std::filesystem::exists(drives.base() / "data/krt-config/drive_c/TavrinoxaBackup/TQ270.TXT"))
        << err.str();
    EXPECT_NE(err.str().find("krt-cli: KRT_DRIVES: \"F:/typo\" left out"), std::string::npos) << err.str();
}

TEST_F(CliWriteTest, AProfileOfTheSameLayoutIsTheStart)
{
    const fs::path first = card("first");
    // The source profile carries a phone number and Language=4.
    ASSERT_EQ(run({"write", "TQ270", first.string(), "--phone", "555", "--set", "Camera Setting/Language=4"}),
              0);
    const fs::path second = card("second");
    // --from starts TQ355 from TQ270's file.
    ASSERT_EQ(run({"write", "TQ355", second.string(), "--from", (first / "GSM" / "TQ270.TXT").string()}), 0)
        << err.str();
    const std::string text = fileOf(second, "TQ355.TXT");
    // The Model key is rewritten to the target model, while the other values are taken over.
    EXPECT_EQ(value(text, "KRTFileMark", "Model"), "TQ355");
    EXPECT_EQ(value(text, "Receive number and receive email", "AdministratorNum"), "555");
    EXPECT_EQ(value(text, "Camera Setting", "Language"), "4");
    // A profile whose values the target's lists do not have is refused.
    ASSERT_EQ(run({"write", "TQ270", first.string(), "--yes", "--set", "Camera Setting/Language=14"}), 0);
    // --from also takes the GSM folder instead of the file. The target RV720Q-40K has no item 14,
    // so the write is refused with status 1, and the message begins listing the target's items.
    EXPECT_EQ(run({"write", "RV720Q-40K", card("third").string(), "--from", (first / "GSM").string()}), 1);
    EXPECT_NE(err.str().find("Language=14: not one of 0 English"), std::string::npos) << err.str();
}

// The clock moves on between the card and the backup copy; both hold the
// time the card was stamped with.
TEST_F(CliWriteTest, CardAndBackupHoldTheSameBytesUnderAMovingClock)
{
    // The ticking clock starts at 2026-03-04 05:06:00.
    const TickingClock ticking({2026, 3, 4, 5, 6, 0});
    for (const char* file : {"TQ270.TXT", "RV731Q-33K.BIN"}) {
        const std::string model = fs::path(file).stem().string();
        const fs::path root = card(model);
        // runCli writes straight into out and err, so both are emptied for each file type.
        out.str({});
        err.str({});
        // runCli gets the ticking clock instead of the fixture's fixed one.
        ASSERT_EQ(runCli({"write", model, root.string()}, out, err, ticking), 0) << err.str();
        // The backup must match the card byte for byte, even though the clock has moved on between
        // the two writes.
        EXPECT_EQ(TestDrives::readText(root / "GSM" / file), TestDrives::readText(backup(file))) << model;
    }
}

// Settings that are not the defaults (contacts, an operator's preset,
// camera values) give the same file from krt-cli as from the main dialog's
// SAVE.
TEST_F(CliWriteTest, WriteGivesTheBytesTheDesktopSaveGives)
{
    const OperatorDatabase& operators = OperatorDatabase::instance();
    // The preset used is the first operator of the first country in the database.
    const int country = operators.findCountry(operators.countryNames().front());
    const OperatorDatabase::Preset& preset =
        *operators.findPreset(country, operators.operatorNames(country).front());

    // One plain model and one encrypted model.
    for (const char* entry : {"TQ270", "RV731Q-40K"}) {
        SCOPED_TRACE(entry);
        const ModelDescriptor& model = *ModelCatalogue::find(entry);
        std::vector<std::string> args{"write", entry, card(std::string("cli-") + entry).string(),
                                      "--phone", "+49 170 5550123", "--phone", "0170-2",
                                      "--email", "ranger@example.org", "--set", "Camera Setting/PIR Trigger=2",
                                      "--set", "Camera Setting/Language=4"};

        // The desktop: the main dialog's core opened on an empty card.
        TestDrives desktop;
        desktop.addDrive('C');
        desktop.addDrive('E');
        RecordingMessageService messages;
        // The desktop side gets its own drives, registry folder and message service, so its file
        // cannot reuse anything the CLI wrote.
        AppContext context(desktop.map(), RegistryStore((desktop.base() / "registry").string()), messages, clock);
        MainParaCore core(context, entry,
                          model.isEncrypted() ? MainParaCore::Variant::Encrypted : MainParaCore::Variant::Plain);
        // Mng_CurModSaveInfoSet must return 1 before the disks are searched and the data saved.
        ASSERT_EQ(core.Mng_CurModSaveInfoSet(), 1);
        core.Mng_SearchDisks();
        ParameterRecords& records = context.records();
        // Each preset field is copied into the desktop's records. Only non-empty fields also
        // become a --set for the CLI.
        for (std::size_t field = 0; field < NetworkParameters::FieldCount; ++field) {
            records.networkParameters.fields[field] = std::string(preset[field]);
            if (!preset[field].empty())
                args.insert(args.end(), {"--set", std::string(networkFieldKey(field).section) + "/" +
                                                      networkFieldKey(field).key + "=" + std::string(preset[field])});
        }
        // The eight customer slots mirror the CLI arguments: the two --phone values fill the first
        // two, and the --email fills the fifth.
        core.customerInfo() = {"+49 170 5550123", "0170-2", "", "", "ranger@example.org", "", "", ""};
        records.cameraSettings.setValue(CameraKey::PirTrigger, 2);
        records.cameraSettings.setValue(CameraKey::Language, 4);
        // On failure, the last message the desktop showed is printed.
        ASSERT_TRUE(core.saveAll()) << messages.texts().back();

        ASSERT_EQ(run(args), 0) << err.str();
        // The CLI's card file and the desktop's E: file must be byte-equal.
        EXPECT_EQ(TestDrives::readText(drives.base() / (std::string("cli-") + entry) / "GSM" / model.fileName.data()),
                  TestDrives::readText(desktop.native('E', "GSM/" + std::string(model.fileName))));
    }
}

/// An output stream that raises a signal once a text has been written to it,
/// as a user's Ctrl+C arrives while a card is being written.
class SignalOnText : public std::stringbuf
{
public:
    // The text to wait for, and the signal to raise once it has been written.
    SignalOnText(std::string text, int signal) : m_text(std::move(text)), m_signal(signal) {}

protected:
    // Searches the whole buffer, so a text split over several writes is still found. m_raised
    // makes the signal fire only once.
    int sync() override
    {
        if (!m_raised && str().find(m_text) != std::string::npos) {
            m_raised = true;
            std::raise(m_signal);
        }
        return 0;
    }
    // Checks after every write, so the signal is raised right after the text lands and before the
    // writer goes on.
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        const std::streamsize written = std::stringbuf::xsputn(s, n);
        sync();
        return written;
    }

private:
    std::string m_text;
    int m_signal;
    bool m_raised = false;
};

TEST_F(CliWriteTest, AnInterruptedRunFinishesTheCardInProgressAndSaysWhatItDid)
{
    const fs::path first = card("cam1");
    const fs::path second = card("cam2");
    const fs::path third = card("cam3");
    // The expected statuses are 128 plus the signal number: 130 for SIGINT and 143 for SIGTERM.
    for (const auto& [signal, status] : {std::pair{SIGINT, 130}, std::pair{SIGTERM, 143}}) {
        SCOPED_TRACE(status);
        // The GSM folders are removed, so the second signal starts from empty cards.
        for (const fs::path& root : {first, second, third})
            fs::remove_all(root / "GSM");
        // The signal fires when out gets the first card's "written" line.
        SignalOnText buffer("TQ270.TXT written\n", signal);
        std::ostream interrupted(&buffer);
        err.str({});
        EXPECT_EQ(runCli({"write", "TQ270", first.string(), second.string(), third.string()}, interrupted, err,
                         clock),
                  status);
        // The first card and its backup are complete, and the second card was never started.
        EXPECT_TRUE(fs::exists(first / "GSM/TQ270.TXT"));
        EXPECT_TRUE(fs::exists(backup("TQ270.TXT"))) << "the backup copy of the card in progress";
        EXPECT_FALSE(fs::exists(second / "GSM/TQ270.TXT"));
        // The summary names the signal and lists the cards not written, in order.
        EXPECT_NE(buffer.str().find(std::string("1 of 3 cards written; interrupted (") +
                                    (signal == SIGINT ? "SIGINT" : "SIGTERM") + "), not written: " + second.string() +
                                    ", " + third.string() + "\n"),
                  std::string::npos)
            << buffer.str();
    }
    // The signals are the system's again afterwards.
    struct sigaction now{};
    ::sigaction(SIGINT, nullptr, &now);
    // After the run, SIGINT's handler is back to the default.
    EXPECT_EQ(now.sa_handler, SIG_DFL);
}

TEST_F(CliWriteTest, LeftoversOfAKilledRunAreRemoved)
{
    const fs::path root = card("cam");
    // Half-written temporary files are left in the card's GSM folder and in the backup folder on
    // C:.
    TestDrives::writeText(root / "GSM/.krt-save-abc123.tmp", "half");
    TestDrives::writeText(drives.native('C', "TavrinoxaBackup/.krt-save-def456.tmp"), "half");
    ASSERT_EQ(run({"write", "TQ270", root.string()}), 0) << err.str();
    // A successful write removes both leftovers.
    EXPECT_FALSE(fs::exists(root / "GSM/.krt-save-abc123.tmp"));
    EXPECT_FALSE(fs::exists(drives.native('C', "TavrinoxaBackup/.krt-save-def456.tmp")));
}

} // namespace

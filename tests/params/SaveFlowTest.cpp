/*
 * Tests SaveFlow, the step machine a front end drives to save a parameter file. The flow hands out
 * steps one at a time and is told each outcome through answered, written, done or downloaded.
 * drive plays the front end against it. The cases fix the step order for the backup-first and
 * card-first orders. They check that the file is rendered once, after the question, and that both
 * writes get the same bytes. They also cover what the user is told on failure, refusals of
 * unwritable or checked values, and the report of a download. DesktopSaveTest repeats the
 * same-bytes check through MainParaCore under a clock that moves.
 */
#include "TestDrives.h"
#include "TickingClock.h"
#include "camera/CameraDefaults.h"
#include "context/AppContext.h"
#include "params/MainParaCore.h"
#include "params/SaveFlow.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Step = SaveFlow::Step;

const ModelDescriptor& model(const char* entry)
{
    return *ModelCatalogue::find(entry);
}

/// The records and contacts a save renders, with the camera defaults.
struct Settings
{
    explicit Settings(const ModelDescriptor& m) { applyCameraDefaults(m, records.cameraSettings); }
    ParameterRecords records;
    CustomerSection::CustomerInfo customer{};
};

/// Runs a flow the way a front end does, answering each step from the
/// case, and notes the steps seen and whether anything was said before
/// the card write was reported.
struct FlowRun
{
    std::vector<Step> steps;
    // The bytes of every write step in the order handed out, so a case can show backup and card
    // received identical bytes.
    std::vector<std::string> bytesWritten;
    bool toldBeforeCardWrite = false;
};

// Loops on step() until Done. It answers Ask with the given answer and reports each write as
// succeeded, or failed with a fixed error text. It marks PlaceSound and RemoveOthers done without
// doing anything.
FlowRun drive(SaveFlow& flow, RecordingMessageService& messages, MessageAnswer answer, bool backupOk, bool cardOk)
{
    FlowRun run;
    bool cardReported = false;
    for (Step step = flow.step();; step = flow.step()) {
        run.steps.push_back(step);
        // Checked at the start of each step, so a message shown while the card write is reported
        // is only seen after cardReported is set. A message that appears after the backup write is
        // seen at WriteCard and counts as told too early.
        if (!cardReported && !messages.shown().empty())
            run.toldBeforeCardWrite = true;
        switch (step) {
        case Step::Ask:
            flow.answered(answer);
            break;
        case Step::WriteBackup:
            run.bytesWritten.push_back(flow.file().bytes());
            // These error texts are the causes the failure test below expects to see in the
            // message details.
            flow.written(backupOk, backupOk ? "" : "No space left on device");
            break;
        case Step::WriteCard:
            run.bytesWritten.push_back(flow.file().bytes());
            cardReported = true;
            flow.written(cardOk, cardOk ? "" : "Input/output error");
            break;
        case Step::PlaceSound:
        case Step::RemoveOthers:
            flow.done();
            break;
        case Step::Done:
            return run;
        }
    }
}

TEST(SaveFlowTest, StepsAndWhatTheUserIsTold)
{
    struct Case
    {
        const char* name;
        SaveFlow::Order order;
        bool ask;
        bool tell;
        MessageAnswer answer;
        bool backupOk;
        bool cardOk;
        std::vector<Step> steps;
        std::vector<std::string> told;
    } const cases[] = {
        {"desktop, all written", SaveFlow::Order::BackupFirst, true, true, MessageAnswer::Ok, true, true,
         {Step::Ask, Step::WriteBackup, Step::WriteCard, Step::PlaceSound, Step::RemoveOthers, Step::Done},
         {SaveFlow::kSaved}},
        {"desktop, cancelled", SaveFlow::Order::BackupFirst, true, true, MessageAnswer::Cancel, true, true,
         {Step::Ask, Step::Done}, {}},
        // The sound is still placed; the other drives keep what may be the only good copy.
        {"desktop, card fails", SaveFlow::Order::BackupFirst, true, true, MessageAnswer::Ok, true, false,
         {Step::Ask, Step::WriteBackup, Step::WriteCard, Step::PlaceSound, Step::Done}, {SaveFlow::kSaveFailed}},
        {"desktop, backup fails", SaveFlow::Order::BackupFirst, true, true, MessageAnswer::Ok, false, true,
         {Step::Ask, Step::WriteBackup, Step::WriteCard, Step::PlaceSound, Step::RemoveOthers, Step::Done},
         {SaveFlow::kSaved}},
        {"krt-cli, card then backup", SaveFlow::Order::CardFirst, false, false, MessageAnswer::Ok, true, true,
         {Step::WriteCard, Step::WriteBackup, Step::PlaceSound, Step::RemoveOthers, Step::Done}, {}},
        {"krt-cli, no backup of a card not written", SaveFlow::Order::CardFirst, false, false, MessageAnswer::Ok,
         true, false, {Step::WriteCard, Step::PlaceSound, Step::Done}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ModelDescriptor& tq270 = model("TQ270");
        Settings settings(tq270);
        RecordingMessageService messages;
        // renders counts calls to the render callback and also becomes the stamp's seconds. A
        // second render would therefore both break the count and change the bytes.
        int renders = 0;
        SaveFlow flow(messages,
                      {&tq270, "E:\\GSM\\TQ270.TXT", "C:\\TavrinoxaBackup\\TQ270.TXT", c.order, c.ask, c.tell, false,
                       true, true},
                      [&] {
                          ++renders;
                          return ParameterFile::render(tq270, settings.records, settings.customer,
                                                       {2026, 1, 2, 3, 4, renders});
                      });
        const FlowRun run = drive(flow, messages, c.answer, c.backupOk, c.cardOk);
        EXPECT_EQ(run.steps, c.steps);
        EXPECT_EQ(messages.texts(), c.told);
        EXPECT_FALSE(run.toldBeforeCardWrite);
        // A cancelled save never renders, and an answered one renders exactly once.
        EXPECT_EQ(renders, c.answer == MessageAnswer::Ok ? 1 : 0) << "rendered once, after the question";
        for (const std::string& bytes : run.bytesWritten)
            EXPECT_EQ(bytes, run.bytesWritten.front()) << "backup and card hold the same bytes";
        // Set only when the user answered Ok and the card write succeeded; a backup alone does not
        // count.
        EXPECT_EQ(flow.cardWritten(), c.answer == MessageAnswer::Ok && c.cardOk);
    }
}

TEST(SaveFlowTest, FailuresNameTheirCausesAndTheBackupCopy)
{
    const ModelDescriptor& tq270 = model("TQ270");
    Settings settings(tq270);
    const auto render = [&] { return ParameterFile::render(tq270, settings.records, settings.customer, {}); };
    // Only the model and the two paths are given, so the flow uses its default order and asks
    // first, as the desktop does.
    const SaveFlow::Setup setup{&tq270, "E:\\GSM\\TQ270.TXT", "C:\\TavrinoxaBackup\\TQ270.TXT"};

    // Each flow gets its own message service, so each count covers that flow alone.
    RecordingMessageService saved;
    SaveFlow backupFails(saved, setup, render);
    drive(backupFails, saved, MessageAnswer::Ok, false, true);
    ASSERT_EQ(saved.shown().size(), 1u);
    EXPECT_EQ(saved.shown()[0].detail,
              "The backup copy was not written: C:\\TavrinoxaBackup\\TQ270.TXT: No space left on device");

    RecordingMessageService failed;
    SaveFlow cardFails(failed, setup, render);
    drive(cardFails, failed, MessageAnswer::Ok, true, false);
    ASSERT_EQ(failed.shown().size(), 1u);
    EXPECT_EQ(failed.shown()[0].icon, MessageIcon::Error);
    EXPECT_EQ(failed.shown()[0].detail, "E:\\GSM\\TQ270.TXT: Input/output error");
}

// A value with a line break would put lines of its own into the file: no
// write step is handed out, and the failure says why.
TEST(SaveFlowTest, AFileThatCannotBeWrittenReachesNoWriteStep)
{
    const ModelDescriptor& tq270 = model("TQ270");
    Settings settings(tq270);
    // The line break sits in customer slot 4. The flow ends right after the question with
    // kSaveFailed naming the card path, though no write step was handed out.
    settings.customer[4] = "me@example.org\r\n[KRTFileMark]";
    RecordingMessageService messages;
    SaveFlow flow(messages, {&tq270, "E:\\GSM\\TQ270.TXT", "C:\\TavrinoxaBackup\\TQ270.TXT"},
                  [&] { return ParameterFile::render(tq270, settings.records, settings.customer, {}); });
    const FlowRun run = drive(flow, messages, MessageAnswer::Ok, true, true);
    EXPECT_EQ(run.steps, (std::vector<Step>{Step::Ask, Step::Done}));
    ASSERT_EQ(messages.texts(), std::vector<std::string>{SaveFlow::kSaveFailed});
    EXPECT_NE(messages.shown()[0].detail.find("E:\\GSM\\TQ270.TXT: a value holds a line break"), std::string::npos);
}

// Front ends whose fields take any text refuse, writing nothing, what no
// dialog would store, with the file rules' wording; a value the file would
// cut is refused too rather than cut silently.
TEST(SaveFlowTest, CheckedValuesRefuseTheWholeSave)
{
    const ModelDescriptor& tq270 = model("TQ270");
    struct Case
    {
        const char* name;
        std::function<void(Settings&)> edit;
        const char* detail;
    } const cases[] = {
        {"port of letters", [](Settings& s) { s.records.networkParameters.fields[NetworkParameters::SendEmailPort] = "abc"; },
         "[Via Internet Settings] SendEmailPort=abc: "},
        {"FTP port out of range", [](Settings& s) { s.records.ftpParameters.fields[FtpParameters::FtpPort] = "70000"; },
         "[Via FTP Settings] FTPPort=70000: "},
        {"phone number past 80 bytes", [](Settings& s) { s.customer[0] = std::string(81, '7'); },
         "[Receive number and receive email] AdministratorNum=7777"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings settings(tq270);
        c.edit(settings);
        RecordingMessageService messages;
        // Relative paths, as a front end without drive letters has them.
        SaveFlow::Setup setup{&tq270, "GSM\\TQ270.TXT", "TQ270.TXT"};
        setup.checkValues = true;
        SaveFlow flow(messages, setup,
                      [&] { return ParameterFile::render(tq270, settings.records, settings.customer, {}); });
        const FlowRun run = drive(flow, messages, MessageAnswer::Ok, true, true);
        EXPECT_EQ(run.steps, (std::vector<Step>{Step::Ask, Step::Done}));
        ASSERT_EQ(messages.texts(), std::vector<std::string>{SaveFlow::kRefused});
        EXPECT_NE(messages.shown()[0].detail.find(c.detail), std::string::npos) << messages.shown()[0].detail;
    }
}

TEST(SaveFlowTest, ADownloadIsToldAsADownload)
{
    const ModelDescriptor& tq270 = model("TQ270");
    Settings settings(tq270);
    RecordingMessageService messages;
    SaveFlow::Setup setup{&tq270, "GSM\\TQ270.TXT", "TQ270.TXT"};
    setup.removeOthers = true;
    SaveFlow flow(messages, setup, [&] { return ParameterFile::render(tq270, settings.records, settings.customer, {}); });
    // The answer can be given before the first step() call; the flow then starts at WriteBackup.
    flow.answered(MessageAnswer::Ok);
    ASSERT_EQ(flow.step(), Step::WriteBackup);
    flow.written(true);
    ASSERT_EQ(flow.step(), Step::WriteCard);
    // downloaded() replaces written() for the card step. It returns the next step directly and
    // skips RemoveOthers. The message names the backup file as downloaded and the card path it
    // should be copied to.
    EXPECT_EQ(flow.downloaded(), Step::Done) << "nothing on a card, so nothing removed elsewhere";
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"TQ270.TXT downloaded: copy it to the card as GSM\\TQ270.TXT"});
    EXPECT_FALSE(flow.cardWritten());
}

/// The desktop's SAVE on test drives.
class DesktopSaveTest : public testing::Test
{
protected:
    // TickingClock moves on between readings, so any second render would stamp a different time.
    DesktopSaveTest() : clock({2026, 3, 4, 5, 6, 0})
    {
        drives.addDrive('C');
        drives.addDrive('E');
        context.emplace(drives.map(), RegistryStore((drives.base() / "registry").string()), messages, clock);
    }

    TestDrives drives;
    RecordingMessageService messages;
    TickingClock clock;
    std::optional<AppContext> context;
};

// The clock moves on between the backup copy and the card file; both hold
// the one time the save was stamped with.
TEST_F(DesktopSaveTest, BackupAndCardHoldTheSameBytesUnderAMovingClock)
{
    for (const char* entry : {"TQ270", "RV731Q-40K"}) {
        SCOPED_TRACE(entry);
        // The variant follows isEncrypted, so the loop covers both a plain TQ270 save and an
        // encoded RV731Q-40K save.
        MainParaCore core(*context, entry,
                          ModelCatalogue::find(entry)->isEncrypted() ? MainParaCore::Variant::Encrypted
                                                                     : MainParaCore::Variant::Plain);
        ASSERT_EQ(core.Mng_CurModSaveInfoSet(), 1);
        core.Mng_SearchDisks();
        // The defaults set the clock, so the stamp is really written into the file and a moving
        // clock could make the two copies differ.
        ASSERT_TRUE(context->records().cameraSettings.setClock());
        ASSERT_TRUE(core.saveAll());
        const std::string file = ModelCatalogue::find(entry)->fileName.data();
        const std::string card = TestDrives::readText(drives.native('E', "GSM/" + file));
        // Both copies are read back from the test drives and must be byte-identical.
        EXPECT_EQ(TestDrives::readText(drives.native('C', "TavrinoxaBackup/" + file)), card);
        EXPECT_FALSE(card.empty());
    }
}

} // namespace

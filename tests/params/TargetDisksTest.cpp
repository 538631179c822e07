/*
 * Tests how MainParaCore finds, loads, cleans up and saves a model's parameter file across drive
 * letters that TestDrives maps to temporary folders. Each test maps drives with withDrives, which
 * builds an AppContext with a recording message service and a fixed clock. It then calls open,
 * which constructs the core, sets the model's save info and runs the disk search. The checks cover
 * which copy was loaded (read through phone), the listed and selected save targets, which files
 * were deleted or copied aside, and the messages shown. withDrives must run before open, because
 * open dereferences the context it emplaces.
 */
#include "TestDrives.h"
#include "context/AppContext.h"
#include "params/MainParaCore.h"
#include "params/OpenOutcome.h"
#include "params/TargetDisks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// A small valid file of a model, told apart by its first phone number.
std::string parameterFile(const std::string& modelValue, const std::string& phone)
{
    // Lines end in CRLF. The model goes under [KRTFileMark], and the phone becomes the first
    // customer info entry. For example, parameterFile("TQ270", "444") loads as phone "444", which
    // shows which drive's copy was read.
    return "[KRTFileMark]\r\nModel=" + modelValue + "\r\n[Receive number and receive email]\r\nAdministratorNum=" +
           phone + "\r\n";
}

// core is declared after context, so it is destroyed first, before the context it was built from.
class TargetDisksTest : public testing::Test
{
protected:
    // The fixed time makes the time-stamped names of copies kept aside predictable (see
    // DeletedFilesAreKeptOnThePcFirst).
    TargetDisksTest() : clock({2025, 6, 1, 8, 30, 0}) {}

    /// Maps the letters, creating the folders of those in `present`; the
    /// others are drives whose card is not in yet.
    void withDrives(const std::string& present, const std::string& absent = "")
    {
        for (const char letter : present)
            drives.addDrive(letter);
        for (const char letter : absent)
            drives.addDrive(letter, false);
        // Each call re-emplaces the context. A test that changes the map afterwards must emplace
        // again itself, as some tests below do.
        context.emplace(drives.map(), RegistryStore((drives.base() / "registry").string()), messages, clock);
    }

    MainParaCore& open(const std::string& entry)
    {
        // Replacing core lets one test open several times. Every entry opened through here is
        // expected to return 1, and the disk search runs only after that call.
        core = std::make_unique<MainParaCore>(*context, entry);
        EXPECT_EQ(core->Mng_CurModSaveInfoSet(), 1);
        core->Mng_SearchDisks();
        return *core;
    }

    void put(char letter, const std::string& relative, const std::string& bytes)
    {
        // relative is a slash-separated path under the drive's folder, not a Windows path.
        TestDrives::writeText(drives.native(letter, relative), bytes);
    }
    [[nodiscard]] bool has(char letter, const std::string& relative) const
    {
        return fs::exists(drives.native(letter, relative));
    }
    // An empty result means no file or backup copy was loaded.
    [[nodiscard]] std::string phone() const { return core->customerInfo()[0]; }

    TestDrives drives;
    RecordingMessageService messages;
    FixedClock clock;
    // Left empty until withDrives has mapped the drives the context needs.
    std::optional<AppContext> context;
    std::unique_ptr<MainParaCore> core;
};

TEST_F(TargetDisksTest, ValidFileOnCIsLoadedAndRemovedAfterASaveToE)
{
    withDrives("CE");
    put('C', "GSM/TQ355.TXT", parameterFile("TQ355", "111"));

    MainParaCore& c = open("TQ355");
    // Every usable drive is listed in letter order. C: holds the only valid file, so it is loaded
    // and selected at index 0.
    EXPECT_EQ(c.saveTargets().items(), (std::vector<std::string>{"C:\\GSM\\TQ355.TXT", "E:\\GSM\\TQ355.TXT"}));
    EXPECT_EQ(c.saveTargets().selected(), 0);
    EXPECT_EQ(c.saveTarget(), "C:\\GSM\\TQ355.TXT");
    EXPECT_EQ(phone(), "111");

    c.selectSaveTarget(1);
    EXPECT_EQ(c.saveTarget(), "E:\\GSM\\TQ355.TXT");
    // No answer is queued, so the confirming Question goes through, as the writes checked below
    // show.
    c.saveAll();
    EXPECT_TRUE(has('E', "GSM/TQ355.TXT"));
    EXPECT_FALSE(has('C', "GSM/TQ355.TXT")) << "only the target keeps a copy";
    EXPECT_TRUE(has('C', "TavrinoxaBackup/TQ355.TXT")) << "the backup folder is not touched";
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"Sava all parameters to \"E:\\GSM\\TQ355.TXT\" ?",
                                                          "OK,All parameters have been saved success !"}));
    EXPECT_EQ(messages.shown()[0].icon, MessageIcon::Question);
    EXPECT_EQ(messages.shown()[1].icon, MessageIcon::Information);
}

TEST_F(TargetDisksTest, HighestValidDriveWins)
{
    withDrives("CDEF");
    put('D', "GSM/TQ270.TXT", parameterFile("TQ270", "444"));
    put('F', "GSM/TQ270.TXT", parameterFile("TQ270", "666"));
    put('E', "GSM/TQ270.TXT", parameterFile("TQ355", "555"));

    // D: and F: hold valid TQ270 files, and E: holds a TQ355 file under the TQ270 name. The
    // highest letter with a valid file, F:, is loaded and selected: index 3 of C, D, E, F.
    MainParaCore& c = open("TQ270");
    EXPECT_EQ(c.saveTarget(), "F:\\GSM\\TQ270.TXT");
    EXPECT_EQ(c.saveTargets().selected(), 3);
    EXPECT_EQ(phone(), "666");
    EXPECT_TRUE(has('E', "GSM/TQ270.TXT")) << "another model's file is left alone when a valid one exists";
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(TargetDisksTest, NoValidFileAndNoBackupFolderGivesDefaultsOnTheLastDrive)
{
    withDrives("CE");
    // With no valid file and no backup copy, defaults are used and the last usable drive, E:,
    // becomes the target.
    MainParaCore& c = open("TQ270");
    EXPECT_TRUE(fs::is_directory(drives.native('E', "GSM")));
    EXPECT_TRUE(fs::is_directory(drives.native('C', "TavrinoxaBackup")));
    // The card folder is made only on the chosen drive, while the backup folder is always made on
    // C:.
    EXPECT_FALSE(has('C', "GSM")) << "only the chosen drive gets a card folder";
    EXPECT_EQ(c.saveTarget(), "E:\\GSM\\TQ270.TXT");
    EXPECT_EQ(c.saveTargets().selected(), 1);
    EXPECT_TRUE(context->records().cameraSettings.setClock()) << "defaults set the clock flag";
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(TargetDisksTest, WrongModelFileIsDeletedOnlyOnTheChosenDrive)
{
    withDrives("CDE");
    put('D', "GSM/TQ270.TXT", parameterFile("TQ355", "d"));
    put('E', "GSM/TQ270.TXT", parameterFile("TQ355", "e"));
    // The read-only mark shows that the search clears it before deleting a card file. Backups are
    // treated differently (see InvalidBackupIsDeletedUnlessReadOnly).
    ASSERT_TRUE(context->files().setAttributes("E:\\GSM\\TQ270.TXT", FileAttribute::ReadOnly));

    // D: and E: both hold wrong-model files, and only E:, the drive chosen as target, is cleaned.
    open("TQ270");
    EXPECT_FALSE(has('E', "GSM/TQ270.TXT")) << "read-only is cleared before the deletion";
    EXPECT_TRUE(has('D', "GSM/TQ270.TXT"));
    EXPECT_EQ(phone(), "") << "never loaded";
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(TargetDisksTest, UndeletableInvalidCardFileIsReported)
{
    withDrives("CE");
    // A directory at the file's path cannot be removed as a file, which triggers the warning. The
    // space before the closing quote is part of the expected text.
    fs::create_directories(drives.native('E', "GSM/TQ270.TXT"));
    MainParaCore& c = open("TQ270");
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "Can't delete invalid file \"E:\\GSM\\TQ270.TXT \",\nPlease delete it manually!");
    EXPECT_EQ(messages.shown()[0].icon, MessageIcon::Warning);
    EXPECT_EQ(messages.shown()[0].title, MessageTitle::Tips);
    EXPECT_EQ(c.saveTarget(), "E:\\GSM\\TQ270.TXT");
}

TEST_F(TargetDisksTest, BackupCopyIsLoadedWhenNoDriveHoldsAValidFile)
{
    withDrives("CE");
    // With no valid card file, the backup copy on C: is loaded, but the target is still the last
    // drive.
    put('C', "TavrinoxaBackup/TQ270.TXT", parameterFile("TQ270", "backup"));
    MainParaCore& c = open("TQ270");
    EXPECT_EQ(phone(), "backup");
    EXPECT_EQ(c.saveTarget(), "E:\\GSM\\TQ270.TXT");
}

TEST_F(TargetDisksTest, InvalidBackupIsDeletedUnlessReadOnly)
{
    withDrives("CE");
    // "TQ27" differs from the entry "TQ270", so the model must match exactly, not as a prefix.
    put('C', "TavrinoxaBackup/TQ270.TXT", parameterFile("TQ27", "x"));
    open("TQ270");
    EXPECT_FALSE(has('C', "TavrinoxaBackup/TQ270.TXT"));
    EXPECT_TRUE(messages.shown().empty());

    put('C', "TavrinoxaBackup/TQ270.TXT", parameterFile("TQ27", "x"));
    // Unlike the card file above, a read-only backup is kept, and a warning is shown instead.
    ASSERT_TRUE(context->files().setAttributes("C:\\TavrinoxaBackup\\TQ270.TXT", FileAttribute::ReadOnly));
    open("TQ270");
    EXPECT_TRUE(has('C', "TavrinoxaBackup/TQ270.TXT")) << "the backup's read-only mark is respected";
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "Can't delete invalid back-up file,\nPlease delete it manually!");
    EXPECT_EQ(messages.shown()[0].icon, MessageIcon::Warning);
    EXPECT_EQ(phone(), "");
}

TEST_F(TargetDisksTest, NoUsableDriveAtAll)
{
    // Both drives are mapped but their folders are missing, so none is usable.
    withDrives("", "CE");
    MainParaCore& c = open("TQ270");
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "No disk is valid !");
    EXPECT_EQ(messages.shown()[0].icon, MessageIcon::Error);
    // The list is empty, yet saveTarget still falls back to the C: path, and defaults are applied.
    EXPECT_TRUE(c.saveTargets().items().empty());
    EXPECT_EQ(c.saveTarget(), "C:\\GSM\\TQ270.TXT");
    EXPECT_TRUE(context->records().cameraSettings.setClock());
}

TEST_F(TargetDisksTest, RefreshAppendsNewDrivesAndDropsGoneOnes)
{
    withDrives("CDF", "E");
    // Initially the list is C, D, F, because E's folder does not exist yet.
    MainParaCore& c = open("TQ270");
    c.selectSaveTarget(0);
    // Returns false when the set of usable drives is unchanged, and true after each change below.
    EXPECT_FALSE(c.refreshSaveTargets()) << "nothing changed";

    // Creating E's folder makes the drive usable.
    fs::create_directories(drives.native('E', "")); // a card put in after the dialog opened
    EXPECT_TRUE(c.refreshSaveTargets());
    EXPECT_EQ(c.saveTargets().items(), (std::vector<std::string>{"C:\\GSM\\TQ270.TXT", "D:\\GSM\\TQ270.TXT",
                                                                  "F:\\GSM\\TQ270.TXT", "E:\\GSM\\TQ270.TXT"}))
        << "a new drive goes to the end, not sorted in";
    EXPECT_EQ(c.saveTarget(), "C:\\GSM\\TQ270.TXT") << "an addition does not move the target";

    fs::remove_all(drives.native('D', ""));
    EXPECT_TRUE(c.refreshSaveTargets());
    EXPECT_EQ(c.saveTargets().items(),
              (std::vector<std::string>{"C:\\GSM\\TQ270.TXT", "F:\\GSM\\TQ270.TXT", "E:\\GSM\\TQ270.TXT"}));
    // After D: goes, the list is C, F, E and the selection is 2, the last entry E:, even though
    // C:, selected before, is still listed.
    EXPECT_EQ(c.saveTargets().selected(), 2) << "removing a drive that was not the target still moves it";
    EXPECT_EQ(c.saveTarget(), "E:\\GSM\\TQ270.TXT");
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(TargetDisksTest, CancelledSaveWritesNothing)
{
    withDrives("CE");
    MainParaCore& c = open("TQ270");
    // The queued Cancel answers the confirmation, so the single question is the only message
    // shown.
    messages.answerNext(MessageAnswer::Cancel);
    c.saveAll();
    EXPECT_FALSE(has('E', "GSM/TQ270.TXT"));
    EXPECT_FALSE(has('C', "TavrinoxaBackup/TQ270.TXT"));
    EXPECT_EQ(messages.shown().size(), 1u);
}

TEST_F(TargetDisksTest, FailedCardWriteStillPlacesTheSoundButKeepsTheOtherCopies)
{
    withDrives("CDE");
    put('D', "GSM/TQ270.TXT", parameterFile("TQ270", "d"));
    MainParaCore& c = open("TQ270");
    // D: holds the only valid file, so it is the target at index 1 of C, D, E.
    ASSERT_EQ(c.saveTarget(), "D:\\GSM\\TQ270.TXT");
    put('E', "GSM/TQ270.TXT", parameterFile("TQ270", "old e"));
    // A read-only card file makes the save's card write fail, because unlike the search's
    // deletion, the save does not clear the mark.
    ASSERT_TRUE(context->files().setAttributes("E:\\GSM\\TQ270.TXT", FileAttribute::ReadOnly));
    c.selectSaveTarget(2);
    ASSERT_EQ(c.saveTarget(), "E:\\GSM\\TQ270.TXT");

    int placed = 0;
    // Only the third of the three hooks is given, and it counts how often the sound is placed.
    c.setGameCallAudioHooks({{}, {}, [&placed] { ++placed; }});
    // A non-empty audio path is one of the conditions for placing the sound (see the next test's
    // table).
    context->records().gameCallAudioPath = "/home/me/call.mp3";
    c.saveAll();

    // The failed write leaves E's old content intact.
    EXPECT_EQ(TestDrives::readText(drives.native('E', "GSM/TQ270.TXT")), parameterFile("TQ270", "old e"));
    EXPECT_TRUE(has('C', "TavrinoxaBackup/TQ270.TXT")) << "the backup copy is written before the card";
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[1].text, "Save failed ,please check your disk and try again later!");
    EXPECT_EQ(messages.shown()[1].icon, MessageIcon::Error);
    EXPECT_EQ(messages.shown()[1].detail, "E:\\GSM\\TQ270.TXT: the file is read-only");
    EXPECT_EQ(placed, 1);
    // The card holds no new file, so D:'s copy may be the only good one.
    EXPECT_EQ(TestDrives::readText(drives.native('D', "GSM/TQ270.TXT")), parameterFile("TQ270", "d"));
}

TEST_F(TargetDisksTest, SoundIsPlacedOnlyForAudioModelsWithAChosenFile)
{
    withDrives("CE");
    struct Case
    {
        const char* entry;
        const char* path;
        int placed;
    } const cases[] = {{"TQ270", "/x/call.wav", 1}, {"TQ270", "", 0}, {"TQ355", "/x/call.wav", 0}};
    for (const Case& k : cases) {
        // Reopening each round gives a fresh core for each case's entry.
        MainParaCore& c = open(k.entry);
        int placed = 0;
        c.setGameCallAudioHooks({{}, {}, [&placed] { ++placed; }});
        context->records().gameCallAudioPath = k.path;
        c.saveAll();
        EXPECT_EQ(placed, k.placed) << k.entry << " '" << k.path << "'";
    }
}

TEST_F(TargetDisksTest, DefaultSettingAsksFirst)
{
    withDrives("CE");
    MainParaCore& c = open("TQ330");
    CameraSettings& camera = context->records().cameraSettings;
    camera.setCameraName("Deer stand");
    // A copy of the edited settings, to show that a cancelled default changes nothing.
    const CameraSettings edited = camera;

    messages.answerNext(MessageAnswer::Cancel);
    c.defaultSetting();
    EXPECT_EQ(camera, edited);

    messages.clear();
    // With no Cancel queued, the confirmation goes through and the camera name resets to "Camera".
    c.defaultSetting();
    EXPECT_EQ(camera.cameraName(), "Camera");
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"Set all camera parameters to default ?",
                                                          "OK,All camera parameters have been set to default !"}));

    // Built without the save info call or the disk search; this entry has no defaults to apply, so
    // a warning is shown.
    MainParaCore unknown(*context, "TQ331");
    messages.clear();
    unknown.defaultSetting();
    EXPECT_EQ(messages.texts().back(), "Default setings is not applied, no data is modified !");
    EXPECT_EQ(messages.shown().back().icon, MessageIcon::Warning);
}

// One card reachable under two letters holds the saved file under both; the
// removal on other disks must not delete what was just saved.
TEST_F(TargetDisksTest, TheSavedFileIsNotRemovedThroughAnotherLetterOfTheSameCard)
{
    withDrives("CE");
    // F: is mapped to the same folder as E:, and the context is rebuilt from the map that now
    // includes F:.
    drives.map().set('F', drives.native('E', "").string());
    context.emplace(drives.map(), RegistryStore((drives.base() / "registry").string()), messages, clock);
    put('E', "GSM/TQ270.TXT", parameterFile("TQ270", "111"));

    MainParaCore& c = open("TQ270");
    // The list is C, E, F, and index 1 selects E: even though F: sees the same valid file.
    c.selectSaveTarget(1);
    ASSERT_EQ(c.saveTarget(), "E:\\GSM\\TQ270.TXT");
    c.saveAll();
    EXPECT_TRUE(has('E', "GSM/TQ270.TXT"));
    EXPECT_EQ(messages.texts().back(), "OK,All parameters have been saved success !");
}

// A card file in a format the camera reads, but not of this tool's making.
TEST_F(TargetDisksTest, CardFilesThatAreNoParameterFiles)
{
    struct Case
    {
        const char* what;
        std::string bytes;
        bool loaded;
    };
    const std::string mark = parameterFile("TQ270", "123");
    // Each case writes E's card file, reopens, and checks whether the file was loaded and kept.
    const Case cases[] = {
        {"lone CR line ends are lines", "[KRTFileMark]\rModel=TQ270\r[Receive number and receive email]\r"
                                        "AdministratorNum=123\r",
         true},
        {"over 1 MiB is no parameter file", mark + "[Junk]\r\n" + std::string(1 << 20, 'j') + "\r\n", false},
        {"exactly 1 MiB still is", mark + std::string((1 << 20) - mark.size() - 2, ';') + "\r\n", true},
    };
    withDrives("CE");
    for (const Case& c : cases) {
        put('E', "GSM/TQ270.TXT", c.bytes);
        open("TQ270");
        EXPECT_EQ(phone(), c.loaded ? "123" : "") << c.what;
        EXPECT_EQ(has('E', "GSM/TQ270.TXT"), c.loaded) << c.what << ": an invalid card file is deleted";
        // Clears the card folder so the next case starts without a file.
        fs::remove_all(drives.native('E', "GSM"));
    }
}

// A file the camera must not meet is deleted, but it may hold the user's
// settings (saved by an editor with a byte-order mark, say): a copy of it
// stays on the PC first.
TEST_F(TargetDisksTest, DeletedFilesAreKeptOnThePcFirst)
{
    withDrives("CE");
    // Three bytes are prepended to an otherwise valid file, which makes it invalid.
    const std::string card = "\xEF\xBB\xBF" + parameterFile("TQ270", "123");
    // A lowercase model fails the match, so model comparison is case-sensitive.
    const std::string backup = parameterFile("tq270", "456");
    put('E', "GSM/TQ270.TXT", card);
    put('C', "TavrinoxaBackup/TQ270.TXT", backup);
    open("TQ270");
    EXPECT_FALSE(has('E', "GSM/TQ270.TXT"));
    EXPECT_FALSE(has('C', "TavrinoxaBackup/TQ270.TXT"));
    // Copies go under Replaced, named with the fixed clock's time stamp, and a second copy in the
    // same second gets " (2)".
    EXPECT_EQ(TestDrives::readText(drives.native('C', "TavrinoxaBackup/Replaced/2025-06-01 083000 TQ270.TXT")), card);
    EXPECT_EQ(TestDrives::readText(drives.native('C', "TavrinoxaBackup/Replaced/2025-06-01 083000 (2) TQ270.TXT")),
              backup);
    EXPECT_TRUE(messages.texts().empty());

    // The copies are never read back as the backup copy.
    open("TQ270");
    // Reopening finds neither copy: the Replaced folder is not read as a backup, so defaults are
    // used.
    EXPECT_EQ(core->openOutcome().source, OpenOutcome::Source::Defaults);
}

TEST_F(TargetDisksTest, AFileThatCannotBeKeptIsNotDeleted)
{
    withDrives("E");
    // C: stands for a folder that is not there: no copy can be kept.
    drives.addDrive('C', false);
    context.emplace(drives.map(), RegistryStore((drives.base() / "registry").string()), messages, clock);
    put('E', "GSM/TQ270.TXT", parameterFile("TQ355", "123"));
    open("TQ270");
    // Without a kept copy, the wrong-model card file is left in place and the deletion warning
    // carries the reason.
    EXPECT_TRUE(has('E', "GSM/TQ270.TXT"));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "Can't delete invalid file \"E:\\GSM\\TQ270.TXT \",\nPlease delete it manually!");
    EXPECT_NE(messages.shown()[0].detail.find("no copy could be kept on the PC"), std::string::npos);
}

// The card's folder is made by the card's own write, whatever C: is.
TEST_F(TargetDisksTest, AnUnusableCDoesNotKeepAFreshCardFromBeingSaved)
{
    withDrives("E");
    drives.addDrive('C', false);
    context.emplace(drives.map(), RegistryStore((drives.base() / "registry").string()), messages, clock);
    MainParaCore& c = open("TQ270");
    // Removing the card folder after the search leaves the save's own card write to recreate it.
    fs::remove_all(drives.native('E', "GSM"));
    messages.clear();
    // The save still succeeds, and the success message's detail notes the backup copy that could
    // not be written.
    EXPECT_TRUE(c.saveAll());
    EXPECT_TRUE(has('E', "GSM/TQ270.TXT"));
    ASSERT_EQ(messages.texts().back(), "OK,All parameters have been saved success !");
    EXPECT_NE(messages.shown().back().detail.find("The backup copy was not written: C:\\TavrinoxaBackup\\TQ270.TXT"),
              std::string::npos)
        << messages.shown().back().detail;
}

// Two cards found as mounted volumes, each with a valid file; the one the
// file is loaded from is pulled before SAVE, its mount point left behind
// as an empty folder on the PC's disk. Nothing may be written there, and
// the other card keeps its file.
TEST_F(TargetDisksTest, ACardPulledBeforeSaveGetsNothingAndCostsTheOtherCardNothing)
{
    const fs::path c = drives.addDrive('C');
    const fs::path first = drives.base() / "media/CAM1";
    const fs::path second = drives.base() / "media/CAM2";
    // Maps each mount folder to a device number, which the volume watch reports back.
    std::map<std::string, std::uint64_t> devices{{first.string(), 1}, {second.string(), 2}};
    DriveMap map = DriveMap::automatic(c.string(), {});
    // The first callback lists the mounted folders, and the second gives a folder's device number,
    // or none for an unknown folder.
    map.setVolumeWatch({[&] { return std::vector<std::string>{first.string(), second.string()}; },
                        [&](const std::string& folder) -> std::optional<std::uint64_t> {
                            return devices.contains(folder) ? std::optional(devices[folder]) : std::nullopt;
                        }});
    // The two volumes get D: and E: in order, with C: for the PC folder.
    map.rescanSystem();
    TestDrives::writeText(first / "GSM/TQ270.TXT", parameterFile("TQ270", "111"));
    TestDrives::writeText(second / "GSM/TQ270.TXT", parameterFile("TQ270", "222"));
    context.emplace(map, RegistryStore((drives.base() / "registry").string()), messages, clock);

    MainParaCore& core = open("TQ270");
    // Both cards hold valid files, so the higher letter, E:, is loaded (phone "222") and becomes
    // the target.
    ASSERT_EQ(core.saveTarget(), "E:\\GSM\\TQ270.TXT");
    ASSERT_EQ(phone(), "222");
    // Pulled: the folder now lies on the PC's own disk.
    devices[second.string()] = 7;
    fs::remove_all(second / "GSM");
    messages.clear();
    EXPECT_FALSE(core.saveAll());
    ASSERT_EQ(messages.texts().back(), "Save failed ,please check your disk and try again later!");
    EXPECT_NE(messages.shown().back().detail.find("the card is no longer there: E: stood for the volume mounted at"),
              std::string::npos)
        << messages.shown().back().detail;
    EXPECT_FALSE(fs::exists(second / "GSM")) << "nothing written into the empty mount point";
    EXPECT_EQ(TestDrives::readText(first / "GSM/TQ270.TXT"), parameterFile("TQ270", "111"))
        << "the other card keeps its file";
}

TEST_F(TargetDisksTest, AFifoAtTheCardPathDoesNotHangTheSearch)
{
    withDrives("CE");
    fs::create_directories(drives.native('E', "GSM"));
    // Reading a FIFO with no writer could block. The search must treat it as an invalid file and
    // remove it.
    ASSERT_EQ(::mkfifo(drives.native('E', "GSM/TQ270.TXT").c_str(), 0666), 0);
    MainParaCore& c = open("TQ270");
    EXPECT_EQ(c.saveTarget(), "E:\\GSM\\TQ270.TXT");
    c.saveAll();
    EXPECT_EQ(messages.texts().back(), "OK,All parameters have been saved success !")
        << "the FIFO was removed as an invalid file and the save wrote a file";
    EXPECT_TRUE(fs::is_regular_file(drives.native('E', "GSM/TQ270.TXT")));
}

// "GSM" on the card is a link to a folder on the PC: nothing may be written there.
TEST_F(TargetDisksTest, ACardFolderLinkedOffTheCardIsRefused)
{
    withDrives("CE");
    const fs::path elsewhere = drives.base() / "elsewhere";
    fs::create_directories(elsewhere);
    // The card's GSM folder is a directory link pointing outside the card.
    fs::create_directory_symlink(elsewhere, drives.native('E', "GSM"));

    MainParaCore& c = open("TQ270");
    ASSERT_EQ(c.saveTarget(), "E:\\GSM\\TQ270.TXT");
    // The save is refused for the card, yet the backup copy on C: is still written.
    c.saveAll();
    EXPECT_EQ(messages.texts().back(), "Save failed ,please check your disk and try again later!");
    EXPECT_TRUE(fs::is_empty(elsewhere)) << "nothing is written off the card";
    EXPECT_TRUE(fs::exists(drives.native('C', "TavrinoxaBackup/TQ270.TXT"))) << "the backup copy is kept";
}

TEST_F(TargetDisksTest, TemporariesOfKilledSavesAreRemovedAtTheSearch)
{
    withDrives("CE");
    // Files named like interrupted save temporaries, on the card and in the backup folder, are
    // removed by the search, while other files in those folders stay.
    put('E', "GSM/.krt-save-Ab12Cd.tmp", std::string(4096, 'x'));
    put('C', "TavrinoxaBackup/.krt-save-0a1B2c.tmp", "x");
    put('E', "GSM/NOTES.TXT", "mine");
    open("TQ270");
    EXPECT_FALSE(has('E', "GSM/.krt-save-Ab12Cd.tmp"));
    EXPECT_FALSE(has('C', "TavrinoxaBackup/.krt-save-0a1B2c.tmp"));
    EXPECT_TRUE(has('E', "GSM/NOTES.TXT"));
}

} // namespace

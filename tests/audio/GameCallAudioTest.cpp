/*
 * Tests placing the game-call sound on a card. The fixture builds a C: and an E: drive, an
 * AppContext, a ConversionTool over the ffmpeg it finds, and a GameCallAudio. Source tones are
 * made by running ffmpeg directly, and the tests then check E:\DCIM\100KRTIM\ADUI0001.WAV and the
 * messages shown. The space probe, conversion runner and step hook let a test force a full card, a
 * cancel, or a pause in the middle of staging. StagingTest covers the copy of the program in
 * C:\KRT_TEMP. Every test is skipped when no ffmpeg is found.
 */
#include "TestDrives.h"
#include "audio/ConversionTool.h"
#include "audio/GameCallAudio.h"
#include "audio/GameCallWav.h"
#include "camera/CameraDefaults.h"
#include "context/AppContext.h"
#include "models/ModelCatalogue.h"
#include "params/MainParaCore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <future>
#include <spawn.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <thread>

// Passed to posix_spawn so the child runs with the test's environment.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// Runs the conversion program directly, to make the test inputs.
bool runFfmpeg(std::vector<std::string> args)
{
    const std::string program = ConversionTool::findProgram();
    // The program becomes argv[0], followed by options: do not read stdin, report only errors, and
    // overwrite the output without asking.
    args.insert(args.begin(), {program, "-nostdin", "-loglevel", "error", "-y"});
    // argv points into the strings of args, which stay alive until the spawn has returned.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // An empty result from findProgram() means there is no program, so false is returned without
    // spawning.
    if (program.empty() || ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child that exits non-zero, or does not exit normally, counts as a failure.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Takes four bytes at `at` in host order, which matches the WAV's little-endian fields on a
// little-endian host. Callers check the length before reading.
std::uint32_t le32(const std::string& b, std::size_t at)
{
    std::uint32_t v = 0;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}
std::uint16_t le16(const std::string& b, std::size_t at)
{
    std::uint16_t v = 0;
    std::memcpy(&v, b.data() + at, 2);
    return v;
}

class GameCallAudioTest : public testing::Test
{
protected:
    // The context is built only after both drives exist. The tool takes the context's files, and
    // the audio takes both the context and the tool, which fixes the order of construction.
    GameCallAudioTest() : clock({2025, 6, 1, 8, 30, 0})
    {
        drives.addDrive('C');
        drives.addDrive('E');
        context.emplace(drives.map(), RegistryStore((drives.base() / "registry").string()), messages, clock);
        tool = std::make_unique<ConversionTool>(context->files(), messages, ConversionTool::findProgram());
        audio = std::make_unique<GameCallAudio>(*context, *tool);
    }

    void SetUp() override
    {
        // The constructor has already run by this point; it stored an empty program path.
        if (ConversionTool::findProgram().empty())
            GTEST_SKIP() << "no ffmpeg on this machine";
    }

    /// A one-second tone in the given format, under `name` in the test folder.
    fs::path tone(const std::string& name)
    {
        const fs::path path = drives.base() / "sounds" / name;
        fs::create_directories(path.parent_path());
        // The file extension picks the output format: mp3, wav or aac.
        EXPECT_TRUE(runFfmpeg({"-f", "lavfi", "-i", "sine=frequency=440:duration=1", path.string()}));
        return path;
    }

    int place(const fs::path& source)
    {
        context->records().gameCallAudioPath = source.string();
        // Places against the TQ270 file on E:. A result of 1 means the placement ran; the rename
        // tests show that declining the rename also returns 1.
        return audio->PlaceGameCallAudio("E:\\GSM\\TQ270.TXT");
    }

    [[nodiscard]] fs::path sound() const { return drives.native('E', "DCIM/100KRTIM/ADUI0001.WAV"); }

    TestDrives drives;
    RecordingMessageService messages;
    FixedClock clock;
    std::optional<AppContext> context;
    std::unique_ptr<ConversionTool> tool;
    std::unique_ptr<GameCallAudio> audio;
};

// The cameras read WAV simply: the canonical 44-byte header and nothing else.
TEST_F(GameCallAudioTest, EveryInputFormatGivesTheCameraFormat)
{
    // Every placement test starts staging first.
    tool->startStaging();
    for (const char* name : {"call.mp3", "call.wav", "call.aac"}) {
        const fs::path source = tone(name);
        ASSERT_EQ(place(source), 1) << name;
        const std::string wav = TestDrives::readText(sound());
        ASSERT_GT(wav.size(), 44u) << name;
        EXPECT_EQ(wav.substr(0, 4), "RIFF") << name;
        // The RIFF size is the file size less 8. A one-second tone has 22,050 data bytes, so the
        // file is 22,094 bytes and this field holds 22,086.
        EXPECT_EQ(le32(wav, 4), wav.size() - 8) << name;
        EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ") << name;
        EXPECT_EQ(le32(wav, 16), 16u) << name;
        EXPECT_EQ(le16(wav, 20), 1u) << name << ": PCM";
        EXPECT_EQ(le16(wav, 22), 1u) << name << ": mono";
        EXPECT_EQ(le32(wav, 24), 22050u) << name;
        // The byte rate is 22,050 samples × 1 channel × 1 byte, and the block align (947) is 1
        // byte.
        EXPECT_EQ(le32(wav, 28), 22050u) << name << ": byte rate";
        EXPECT_EQ(le16(wav, 32), 1u) << name << ": block align";
        EXPECT_EQ(le16(wav, 34), 8u) << name << ": bits";
        EXPECT_EQ(wav.substr(36, 4), "data") << name;
        // The data size is everything after the 44-byte header, so there is no other chunk.
        EXPECT_EQ(le32(wav, 40), wav.size() - 44) << name;
    }
    EXPECT_TRUE(messages.shown().empty()) << "no DCIM folder: created without a question";
}

// The web page writes the camera's file itself: it must be the file the
// desktop's conversion makes, header and samples alike.
TEST_F(GameCallAudioTest, TheWebPagesFileIsTheConversionsFile)
{
    tool->startStaging();
    ASSERT_EQ(place(tone("call.wav")), 1);
    const std::string converted = TestDrives::readText(sound());
    ASSERT_GT(converted.size(), GameCallWav::kHeaderSize);
    const std::string samples = converted.substr(GameCallWav::kHeaderSize);
    const std::vector<std::uint8_t> bytes(samples.begin(), samples.end());
    // Rebuilding the file from its samples alone must give back the converted file byte for byte.
    EXPECT_EQ(GameCallWav::fileBytes(bytes), converted);
}

// The user's path reaches the program as one argument: nothing in it is run.
TEST_F(GameCallAudioTest, APathFullOfShellCharactersIsJustAFileName)
{
    tool->startStaging();
    // The name holds quotes, command substitutions, a separator, a percent variable and non-ASCII
    // bytes.
    const fs::path source = tone("it's \"my\" $(touch x) `touch y` ; %VAR% caf\xC3\xA9 \xE9.mp3");
    const fs::path before = fs::current_path();
    // Any command run by the shell would create x or y in the test folder. The directory is put
    // back before the checks, so a failing check cannot leave it changed.
    fs::current_path(drives.base());
    const int placed = place(source);
    fs::current_path(before);
    EXPECT_EQ(placed, 1);
    EXPECT_TRUE(fs::exists(sound()));
    EXPECT_FALSE(fs::exists(drives.base() / "x"));
    EXPECT_FALSE(fs::exists(drives.base() / "y"));

    const std::string command = TestDrives::readText(drives.native('C', "KRT_TEMP/_[krttmp]_.bat"));
    EXPECT_EQ(command.find('\n'), std::string::npos) << "one line, nothing after it";
    // The fixed conversion options: mono, 22,050 Hz, unsigned 8-bit PCM, no metadata, and
    // bit-exact output.
    EXPECT_NE(command.find(" -ac 1 -ar 22050 -acodec pcm_u8 -map_metadata -1 -fflags +bitexact "), std::string::npos);
    EXPECT_NE(command.find(source.string()), std::string::npos);
}

TEST_F(GameCallAudioTest, TheCommandFileIsReplacedNotAppended)
{
    tool->startStaging();
    ASSERT_EQ(place(tone("first.wav")), 1);
    ASSERT_EQ(place(tone("second.wav")), 1);
    const std::string command = TestDrives::readText(drives.native('C', "KRT_TEMP/_[krttmp]_.bat"));
    EXPECT_EQ(command.find("first.wav"), std::string::npos);
    // The file starts with the quoted program path, so the second command took the place of the
    // first rather than following it.
    EXPECT_EQ(command.front(), '"');
    EXPECT_NE(command.find("second.wav"), std::string::npos);
}

// Counting a rejected conversion as done would tell the user the camera has
// its sound when it has none.
TEST_F(GameCallAudioTest, ARejectedSourceIsTransformFailedAndLeavesNothing)
{
    tool->startStaging();
    const fs::path junk = drives.base() / "junk.mp3";
    // A single byte repeated 4096 times, which the converter cannot read as sound.
    TestDrives::writeText(junk, std::string(4096, '\x5a'));
    EXPECT_EQ(place(junk), 0);
    EXPECT_FALSE(fs::exists(sound()));
    ASSERT_FALSE(messages.shown().empty());
    EXPECT_EQ(messages.shown().back().text, "Transform Failed.");
    EXPECT_EQ(messages.shown().back().title, MessageTitle::Application);
}

// A DCIM folder that is a link off the card: nothing is written there, and
// the failure names the real cause, not a missing drive.
TEST_F(GameCallAudioTest, ADcimLeadingOffTheCardIsRefusedWithItsCause)
{
    tool->startStaging();
    const fs::path elsewhere = drives.base() / "elsewhere";
    fs::create_directories(elsewhere / "100KRTIM");
    fs::remove_all(drives.native('E', "DCIM"));
    // E:\DCIM becomes a link to a folder outside the drive's folder.
    fs::create_directory_symlink(elsewhere, drives.native('E', "DCIM"));
    EXPECT_EQ(place(tone("call.wav")), 0);
    EXPECT_TRUE(fs::is_empty(elsewhere / "100KRTIM"));
    ASSERT_FALSE(messages.shown().empty());
    EXPECT_NE(messages.shown().back().detail.find("leads out of the folder of its drive"), std::string::npos)
        << messages.shown().back().text << " / " << messages.shown().back().detail;
}

TEST_F(GameCallAudioTest, NoProgramIsTransformFailed)
{
    // An empty program path stands for an ffmpeg that is not installed.
    ConversionTool none(context->files(), messages, "");
    GameCallAudio withoutProgram(*context, none);
    none.startStaging();
    context->records().gameCallAudioPath = tone("call.wav").string();
    EXPECT_EQ(withoutProgram.PlaceGameCallAudio("E:\\GSM\\TQ270.TXT"), 0);
    EXPECT_EQ(messages.texts().back(), "Transform Failed.");
    EXPECT_EQ(messages.shown().back().detail, "no conversion program: ffmpeg is not installed");
}

TEST_F(GameCallAudioTest, CancelStopsTheProgramAndRemovesThePartialFile)
{
    tool->startStaging();
    const fs::path source = drives.base() / "long.wav";
    ASSERT_TRUE(runFfmpeg({"-f", "lavfi", "-i", "sine=frequency=440:duration=600", source.string()}));
    // The runner gives the job 50 ms and then cancels it, so placement sees the Cancelled state.
    audio->setConversionRunner([](ConversionJob& job) {
        job.poll(50);
        job.cancel();
        return job.state();
    });
    EXPECT_EQ(place(source), 0);
    EXPECT_FALSE(fs::exists(sound()));
    EXPECT_TRUE(messages.shown().empty()) << "the user stopped it: nothing to report";
}

TEST_F(GameCallAudioTest, FirstPictureIsRenamedAfterTheQuestion)
{
    tool->startStaging();
    TestDrives::writeText(drives.native('E', "DCIM/100KRTIM/IMAG0001.JPG"), "jpeg");
    // The picture is read-only, and the rename must still succeed.
    ASSERT_TRUE(context->files().setAttributes("E:\\DCIM\\100KRTIM\\IMAG0001.JPG", FileAttribute::ReadOnly));
    EXPECT_EQ(place(tone("call.wav")), 1);
    EXPECT_TRUE(fs::exists(drives.native('E', "DCIM/100KRTIM/IMAG0001_RenameForSaveAudioFile.JPG")));
    EXPECT_FALSE(fs::exists(drives.native('E', "DCIM/100KRTIM/IMAG0001.JPG")));
    EXPECT_TRUE(fs::exists(sound()));
    ASSERT_EQ(messages.shown().size(), 2u);
    // The question names both files even though only the picture exists.
    EXPECT_EQ(messages.shown()[0].text, "You must rename the existed \"IMAG0001.JPG\" and \"VIDE0001.AVI\" if you "
                                        "want to save the audio file ,continue ?");
    EXPECT_EQ(messages.shown()[0].title, MessageTitle::KrtTips);
    EXPECT_EQ(messages.shown()[1].text, "OK,audio file have been saved !");
}

TEST_F(GameCallAudioTest, DecliningTheRenamePlacesNothing)
{
    tool->startStaging();
    TestDrives::writeText(drives.native('E', "DCIM/100KRTIM/VIDE0001.AVI"), "avi");
    // Answers the rename question with Cancel; placement still returns 1.
    messages.answerNext(MessageAnswer::Cancel);
    EXPECT_EQ(place(tone("call.wav")), 1);
    EXPECT_EQ(messages.texts().back(), "You have given up saving audio file !");
    EXPECT_TRUE(fs::exists(drives.native('E', "DCIM/100KRTIM/VIDE0001.AVI")));
    EXPECT_FALSE(fs::exists(sound()));
}

TEST_F(GameCallAudioTest, AReadOnlySoundFromAnEarlierSaveIsReplaced)
{
    tool->startStaging();
    TestDrives::writeText(sound(), "old");
    ASSERT_TRUE(context->files().setAttributes("E:\\DCIM\\100KRTIM\\ADUI0001.WAV", FileAttribute::ReadOnly));
    EXPECT_EQ(place(tone("call.wav")), 1);
    EXPECT_NE(TestDrives::readText(sound()), "old");
    // Replacing an earlier read-only sound asks nothing.
    EXPECT_TRUE(messages.shown().empty());
}

// The card's sound goes only once the new one is complete: every way a
// conversion can fail leaves the camera the sound it had, and nothing else.
TEST_F(GameCallAudioTest, AFailedConversionLeavesTheOldSound)
{
    tool->startStaging();
    const fs::path junk = drives.base() / "junk.mp3";
    TestDrives::writeText(junk, std::string(4096, '\x5a'));
    const fs::path longTone = drives.base() / "long.wav";
    ASSERT_TRUE(runFfmpeg({"-f", "lavfi", "-i", "sine=frequency=440:duration=600", longTone.string()}));
    // The detail is a substring expected in the failure message's detail. A null detail means no
    // message is shown, as for Cancel.
    struct Case
    {
        const char* what;
        fs::path source;
        bool cancel;
        std::uintmax_t free;
        const char* detail;
    } const cases[] = {
        {"not a sound", junk, false, 1u << 30, "junk.mp3: "}, // the program's own words about it
        {"a source that vanished", drives.base() / "gone.mp3", false, 1u << 30, "No such file or directory"},
        {"a full card", longTone, false, 1000, "not enough space on the card: 12.6 MB needed, 0.0 MB free"},
        {"Cancel", longTone, true, 1u << 30, nullptr},
    };
    // Each case writes the old sound again and clears the messages. The probe reports c.free
    // bytes. The runner either waits for the end or cancels after 50 ms. For the full card, 600 s
    // × 22,050 bytes plus the header is 13,230,044 bytes, about 12.6 MB, while 1000 free bytes
    // show as 0.0 MB.
    for (const Case& c : cases) {
        TestDrives::writeText(sound(), "old sound");
        messages.clear();
        audio->setSpaceProbe([&c](const std::string&) { return std::optional<std::uintmax_t>(c.free); });
        audio->setConversionRunner([&c](ConversionJob& job) {
            if (!c.cancel)
                return job.wait();
            job.poll(50);
            job.cancel();
            return job.state();
        });
        EXPECT_EQ(place(c.source), 0) << c.what;
        EXPECT_EQ(TestDrives::readText(sound()), "old sound") << c.what;
        // The folder must hold exactly one entry, the old sound, so no temporary file is left.
        EXPECT_EQ(fs::directory_entry(drives.native('E', "DCIM/100KRTIM")).exists() &&
                      std::distance(fs::directory_iterator(drives.native('E', "DCIM/100KRTIM")), {}) == 1,
                  true)
            << c.what << ": the temporary file goes";
        if (!c.detail) {
            EXPECT_TRUE(messages.shown().empty()) << c.what;
            continue;
        }
        ASSERT_EQ(messages.shown().size(), 1u) << c.what;
        EXPECT_EQ(messages.shown()[0].text, "Transform Failed.") << c.what;
        EXPECT_NE(messages.shown()[0].detail.find(c.detail), std::string::npos)
            << c.what << ": " << messages.shown()[0].detail;
    }
}

// On a nearly full card the new sound may fit only in the old one's place:
// the space the replaced "ADUI0001.WAV" gives back counts.
TEST_F(GameCallAudioTest, TheSpaceOfTheReplacedSoundCounts)
{
    tool->startStaging();
    const fs::path source = tone("call.wav"); // one second: 44 + 22,050 bytes
    struct Case
    {
        const char* what;
        std::size_t oldSize;
        std::uintmax_t free;
        bool placed;
    } const cases[] = {
        {"fits once the old sound goes", 30000, 1000, true},
        {"fits beside the old sound", 100, 1u << 30, true},
        {"does not fit even then", 10000, 1000, false},
    };
    // A one-second sound needs 22,094 bytes. In the first case 30,000 + 1,000 = 31,000 bytes is
    // enough. In the second, the free space alone is enough. In the third, 10,000 + 1,000 = 11,000
    // bytes is too little.
    for (const Case& c : cases) {
        const std::string old(c.oldSize, 'o');
        TestDrives::writeText(sound(), old);
        messages.clear();
        audio->setSpaceProbe([&c](const std::string&) { return std::optional<std::uintmax_t>(c.free); });
        EXPECT_EQ(place(source), c.placed ? 1 : 0) << c.what;
        const std::string now = TestDrives::readText(sound());
        // In every case the folder ends with only ADUI0001.WAV.
        EXPECT_EQ(std::distance(fs::directory_iterator(drives.native('E', "DCIM/100KRTIM")), {}), 1) << c.what;
        if (c.placed) {
            EXPECT_EQ(now.substr(0, 4), "RIFF") << c.what;
            EXPECT_GT(now.size(), 44u) << c.what;
            EXPECT_TRUE(messages.shown().empty()) << c.what;
            continue;
        }
        EXPECT_EQ(now, old) << c.what << ": the camera keeps its sound";
        ASSERT_EQ(messages.shown().size(), 1u) << c.what;
        EXPECT_EQ(messages.shown()[0].text, "Transform Failed.");
        EXPECT_NE(messages.shown()[0].detail.find("not enough space on the card"), std::string::npos)
            << messages.shown()[0].detail;
    }
}

// The old sound made room and the new one never came: it is put back as it
// was, read-only mark included.
TEST_F(GameCallAudioTest, AnOldSoundThatMadeRoomIsPutBackOnCancel)
{
    tool->startStaging();
    const fs::path longTone = drives.base() / "long.wav";
    ASSERT_TRUE(runFfmpeg({"-f", "lavfi", "-i", "sine=frequency=440:duration=600", longTone.string()}));
    // 14 MiB is 14,680,064 bytes, more than the 13,230,044 bytes that 600 s need. With the 1000
    // free bytes, the new sound fits only in the old one's place.
    const std::string old(14 * 1024 * 1024, 'o'); // more than the 600 seconds take
    TestDrives::writeText(sound(), old);
    ASSERT_TRUE(context->files().setAttributes("E:\\DCIM\\100KRTIM\\ADUI0001.WAV", FileAttribute::ReadOnly));
    audio->setSpaceProbe([](const std::string&) { return std::optional<std::uintmax_t>(1000); });
    int runs = 0;
    audio->setConversionRunner([&runs](ConversionJob& job) {
        // The first run has no room beside the old sound and stops at once. The second run is
        // cancelled after the old sound has made room.
        if (++runs == 1)
            return job.wait(); // stops at once: no room beside the old sound
        job.poll(50);
        job.cancel();
        return job.state();
    });
    EXPECT_EQ(place(longTone), 0);
    EXPECT_EQ(runs, 2) << "converted again once the old sound made room";
    EXPECT_TRUE(TestDrives::readText(sound()) == old);
    // The restored sound keeps its read-only mark.
    EXPECT_TRUE(context->files().isReadOnly("E:\\DCIM\\100KRTIM\\ADUI0001.WAV"));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(GameCallAudioTest, DecliningTheRenameKeepsTheOldSound)
{
    tool->startStaging();
    TestDrives::writeText(sound(), "old sound");
    TestDrives::writeText(drives.native('E', "DCIM/100KRTIM/IMAG0001.JPG"), "jpeg");
    messages.answerNext(MessageAnswer::Cancel);
    // Declining the rename still returns 1, and the old sound stays as it was.
    EXPECT_EQ(place(tone("call.wav")), 1);
    EXPECT_EQ(TestDrives::readText(sound()), "old sound");
    EXPECT_TRUE(fs::exists(drives.native('E', "DCIM/100KRTIM/IMAG0001.JPG")));
}

// The card's own files as the source: they are read before anything on the
// card is renamed or replaced.
TEST_F(GameCallAudioTest, ASourceOnTheCardItselfIsConvertedBeforeItMoves)
{
    tool->startStaging();
    // Each pass starts from a fresh DCIM. The source is either the target ADUI0001.WAV itself, or
    // VIDE0001.AVI, which has to be renamed.
    for (const char* name : {"ADUI0001.WAV", "VIDE0001.AVI"}) {
        fs::remove_all(drives.native('E', "DCIM"));
        const fs::path onCard = drives.native('E', std::string("DCIM/100KRTIM/") + name);
        fs::create_directories(onCard.parent_path());
        // The tone file has a name of its own, for example "call-ADUI0001.WAV.wav", and is copied
        // onto the card under the card's name.
        fs::copy_file(tone(std::string("call-") + name + ".wav"), onCard);
        messages.clear();
        EXPECT_EQ(place(onCard), 1) << name;
        const std::string wav = TestDrives::readText(sound());
        EXPECT_GT(wav.size(), 44u) << name;
        EXPECT_EQ(le32(wav, 24), 22050u) << name;
        for (const std::string& text : messages.texts())
            EXPECT_NE(text, "Transform Failed.") << name;
    }
    // The renamed video is left from the second pass.
    EXPECT_TRUE(fs::exists(drives.native('E', "DCIM/100KRTIM/VIDE0001_RenameForSaveAudioFile.AVI")));
    EXPECT_EQ(messages.texts().back(), "OK,audio file have been saved !");
}

// Where the platform's ffmpeg is a link, the file it names is staged.
TEST_F(GameCallAudioTest, AConversionProgramBehindALinkIsStaged)
{
    const fs::path link = drives.base() / "bin" / "ffmpeg";
    fs::create_directories(link.parent_path());
    fs::create_symlink(ConversionTool::findProgram(), link);
    ConversionTool linked(context->files(), messages, link.string());
    GameCallAudio withLink(*context, linked);
    // The tool resolves the link, and program() reports the file the link names.
    EXPECT_EQ(linked.program(), fs::canonical(link).string());
    linked.startStaging();
    ASSERT_TRUE(linked.waitUntilStaged());
    context->records().gameCallAudioPath = tone("call.wav").string();
    EXPECT_EQ(withLink.PlaceGameCallAudio("E:\\GSM\\TQ270.TXT"), 1);
    EXPECT_GT(fs::file_size(sound()), 44u);
}

// A save killed midway leaves its half-made sound; the next one removes it.
TEST_F(GameCallAudioTest, ALeftoverTemporarySoundIsRemoved)
{
    tool->startStaging();
    // Only the leftover temporary sound is removed; a file with the same prefix and another
    // extension stays.
    TestDrives::writeText(drives.native('E', "DCIM/100KRTIM/.krt-sound-abc123.wav"), "half");
    TestDrives::writeText(drives.native('E', "DCIM/100KRTIM/.krt-sound-notes.txt"), "mine");
    EXPECT_EQ(place(tone("call.wav")), 1);
    EXPECT_FALSE(fs::exists(drives.native('E', "DCIM/100KRTIM/.krt-sound-abc123.wav")));
    EXPECT_TRUE(fs::exists(drives.native('E', "DCIM/100KRTIM/.krt-sound-notes.txt")));
}

TEST_F(GameCallAudioTest, SaveOfAModelWithoutGameCallNeverTouchesDcim)
{
    struct Case
    {
        const char* model;
        bool placed;
    } const cases[] = {{"TQ355", false}, {"TQ270", true}};
    for (const Case& c : cases) {
        fs::remove_all(drives.native('E', "DCIM"));
        MainParaCore core(*context, c.model);
        core.attachGameCallAudio(*audio);
        ASSERT_EQ(core.Mng_CurModSaveInfoSet(), 1);
        // The save goes to E: under the model's relative card path.
        core.setSaveTarget("E:\\" + core.fileTexts().relativeCardPath);
        applyCameraDefaults(*ModelCatalogue::find(c.model), context->records().cameraSettings);
        context->records().gameCallAudioPath = tone("call.wav").string();
        core.saveAll();
        EXPECT_EQ(fs::exists(drives.native('E', "DCIM")), c.placed) << c.model;
        // Clears the sound state before the next model.
        core.Mng_GameCallAudio(MainParaCore::kAudioCleanUp);
    }
}

class StagingTest : public GameCallAudioTest
{
protected:
    [[nodiscard]] fs::path folder() const { return drives.native('C', "KRT_TEMP"); }
};

TEST_F(StagingTest, StageCleanUpAndStageAgain)
{
    tool->startStaging();
    ASSERT_TRUE(tool->waitUntilStaged());
    // Passes when the folder carries the hidden attribute, or when the file system refuses a user
    // extended attribute and so cannot record one.
    EXPECT_TRUE(context->files().attributes("C:\\KRT_TEMP").value_or(0) & FileAttribute::Hidden ||
                ::setxattr(folder().c_str(), "user.krt.probe", "1", 1, 0) != 0)
        << "the folder is hidden where the file system can say so";
    // The staged copy must be executable by its owner.
    EXPECT_EQ(fs::status(folder() / "ffmpeg.exe").permissions() & fs::perms::owner_exec, fs::perms::owner_exec);

    // cleanUp() removes the whole folder; staging can run again afterwards.
    tool->cleanUp();
    EXPECT_FALSE(fs::exists(folder()));
    tool->startStaging();
    EXPECT_TRUE(tool->waitUntilStaged());
}

// Two instances share the folder; the one that exits first removes it. The
// other's next conversion stages the program again instead of failing.
TEST_F(StagingTest, AConversionAfterTheFolderWasRemovedStagesAgain)
{
    tool->startStaging();
    ASSERT_TRUE(tool->waitUntilStaged());
    // Stands for another instance removing the shared folder.
    fs::remove_all(folder());
    EXPECT_EQ(place(tone("call.wav")), 1);
    EXPECT_GT(fs::file_size(sound()), 44u);
    EXPECT_TRUE(fs::exists(folder() / "ffmpeg.exe"));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(StagingTest, ALeftoverFolderIsEmptiedAndRefilled)
{
    TestDrives::writeText(folder() / "ffmpeg.exe", "stale");
    TestDrives::writeText(folder() / "notes.txt", "x");
    TestDrives::writeText(folder() / "sub" / "deep.bin", "y");
    tool->startStaging();
    // The stale "ffmpeg.exe" must be replaced by a working copy.
    ASSERT_TRUE(tool->waitUntilStaged()) << "the staged program is a fresh copy";
    EXPECT_FALSE(fs::exists(folder() / "notes.txt"));
    EXPECT_TRUE(fs::is_directory(folder() / "sub")) << "subfolders stay, emptied";
    EXPECT_TRUE(fs::is_empty(folder() / "sub"));
}

TEST_F(StagingTest, AnUndeletableLeftoverIsReportedOnTheWaitingThread)
{
    TestDrives::writeText(folder() / "locked.txt", "x");
    // The read-only file cannot be deleted, which makes emptying the folder fail.
    ASSERT_TRUE(context->files().setAttributes("C:\\KRT_TEMP\\locked.txt", FileAttribute::ReadOnly));
    tool->startStaging();
    EXPECT_TRUE(tool->waitUntilStaged()) << "staging goes on";
    ASSERT_EQ(messages.shown().size(), 1u);
    // One message about the folder; staging still finishes.
    EXPECT_EQ(messages.shown()[0].text, "Delete Directory \"C:\\KRT_TEMP\" failed !");
}

// A SAVE while the worker is still copying waits for it and converts from a
// whole program.
TEST_F(StagingTest, ASaveDuringStagingWaitsForIt)
{
    // `inside` tells the test that the hook has reached its first step. `gate` holds the hook
    // there until the save thread has started.
    std::promise<void> inside;
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    bool first = true;
    tool->setStepHook([&] {
        // Only the first step blocks; later steps pass straight through.
        if (!std::exchange(first, false)) {
            return;
        }
        inside.set_value();
        opened.wait();
    });
    tool->startStaging();
    inside.get_future().wait();
    // The worker is held inside its first step, so staging is still in progress.
    EXPECT_TRUE(tool->isStaging());
    const fs::path source = tone("call.wav");
    int placed = -1;
    std::thread save([&] { placed = place(source); });
    // Opens the gate so staging can finish; the save thread waits for it and then converts.
    gate.set_value();
    save.join();
    EXPECT_EQ(placed, 1);
    EXPECT_TRUE(fs::exists(sound()));
}

} // namespace

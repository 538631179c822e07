/*
 * Tests FileSystem, which resolves drive-letter paths such as "E:\GSM\TQ270.TXT" to folders named
 * by a DriveMap from TestDrives, and checks each result both through FileSystem and on the native
 * files. Every test starts from a fresh fixture whose drive E holds GSM/TQ270.TXT containing
 * "old". Tests that depend on user extended attributes first probe with setxattr, then skip or
 * relax their checks where the file system has none. FileSystemLinkTest adds a folder treated as
 * lying off drive E, to check that links leading there are refused.
 */
#include "TestDrives.h"
#include "platform/CUtil.h"
#include "platform/FileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace fs = std::filesystem;

namespace {

class FileSystemTest : public testing::Test
{
protected:
    // drives is declared before files, so it is built first and drives.map() is ready here; drive
    // E is added only after files exists, and the two-letter test likewise maps F after
    // construction and expects files to see it.
    FileSystemTest() : files(drives.map())
    {
        drives.addDrive('E');
        TestDrives::writeText(drives.native('E', "GSM/TQ270.TXT"), "old");
    }

    TestDrives drives;
    FileSystem files;
};

// Root ignores permission bits, so the read-only attribute must be enforced
// by the tool itself for delete, rename and write alike.
TEST_F(FileSystemTest, ReadOnlyFileRefusesDeleteRenameAndWriteEvenForRoot)
{
    ASSERT_TRUE(files.setAttributes("E:\\GSM\\TQ270.TXT", FileAttribute::ReadOnly));
    EXPECT_TRUE(files.isReadOnly("E:\\GSM\\TQ270.TXT"));

    // Each refusal must leave the file as it was, which the direct read below confirms.
    EXPECT_FALSE(files.deleteFile("E:\\GSM\\TQ270.TXT"));
    EXPECT_FALSE(files.rename("E:\\GSM\\TQ270.TXT", "E:\\GSM\\OTHER.TXT"));
    EXPECT_FALSE(files.writeFile("E:\\GSM\\TQ270.TXT", "new"));
    EXPECT_EQ(TestDrives::readText(drives.native('E', "GSM/TQ270.TXT")), "old");

    // Clearing the mark through the helper must unlock all three operations again, in this order,
    // ending with the file gone.
    CUtil::ClearReadOnlyAttribute(files, "E:\\GSM\\TQ270.TXT");
    EXPECT_FALSE(files.isReadOnly("E:\\GSM\\TQ270.TXT"));
    EXPECT_TRUE(files.writeFile("E:\\GSM\\TQ270.TXT", "new"));
    EXPECT_TRUE(files.rename("E:\\GSM\\TQ270.TXT", "E:\\GSM\\OTHER.TXT"));
    EXPECT_TRUE(files.deleteFile("E:\\GSM\\OTHER.TXT"));
    EXPECT_FALSE(files.exists("E:\\GSM\\OTHER.TXT"));
}

// C: holds the backup copies with the sending password: what the tool makes
// there no other user can read; a card keeps the system's usual modes.
TEST_F(FileSystemTest, FoldersAndFilesOnCAreTheUsersAlone)
{
    drives.addDrive('C');
    TestDrives::writeText(drives.native('C', "old.TXT"), "an earlier version's copy");
    // A file made beforehand as 0644 checks that rewriting an existing file on C narrows it to
    // 0600, not only that new files start private.
    fs::permissions(drives.native('C', "old.TXT"), fs::perms(0644));
    // A fixed umask of 022 makes the expected modes independent of the runner; it is restored
    // before the ASSERT, which would otherwise return early and leave it changed.
    const mode_t mask = ::umask(022);
    // Chained with && so the first failure stops the rest and lastError still names its cause.
    const bool made = files.createDirectory("C:\\TavrinoxaBackup") &&
                      files.writeFile("C:\\TavrinoxaBackup\\TQ270.TXT", "SendEmailPassword=secret") &&
                      files.writeFile("C:\\old.TXT", "new") && files.createDirectory("E:\\DCIM") &&
                      files.writeFile("E:\\DCIM\\card.TXT", "x");
    ::umask(mask);
    ASSERT_TRUE(made) << files.lastError();
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
    // file-type bits.
    auto mode = [](const fs::path& path) {
        struct stat st{};
        EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
        return st.st_mode & 07777;
    };
    EXPECT_EQ(mode(drives.native('C', "TavrinoxaBackup")), 0700u);
    EXPECT_EQ(mode(drives.native('C', "TavrinoxaBackup/TQ270.TXT")), 0600u);
    EXPECT_EQ(mode(drives.native('C', "old.TXT")), 0600u) << "a copy others could read is closed";
    // Under umask 022 a card gets the usual 0755 for folders and 0644 for files.
    EXPECT_EQ(mode(drives.native('E', "DCIM")), 0755u);
    EXPECT_EQ(mode(drives.native('E', "DCIM/card.TXT")), 0644u);

    // The staging worker's files, over native paths of C:.
    DriveMap nativeOnly;
    // Only C is mapped, and the paths below are native, not letter paths; they still get private
    // modes because they lie in C's folder.
    nativeOnly.set('C', drives.native('C', "").string());
    FileSystem worker(nativeOnly);
    ASSERT_TRUE(worker.createDirectory(drives.native('C', "KRT_TEMP").string()));
    ASSERT_TRUE(worker.writeFile(drives.native('C', "KRT_TEMP/ffmpeg.exe").string(), "program"));
    EXPECT_EQ(mode(drives.native('C', "KRT_TEMP")), 0700u);
    EXPECT_EQ(mode(drives.native('C', "KRT_TEMP/ffmpeg.exe")), 0600u);
}

TEST_F(FileSystemTest, ClearReadOnlyOnAMissingPathDoesNothing)
{
    CUtil::ClearReadOnlyAttribute(files, "E:\\GSM\\MISSING.TXT");
    EXPECT_FALSE(files.exists("E:\\GSM\\MISSING.TXT"));
}

TEST_F(FileSystemTest, WriteReplacesTheWholeFileAndKeepsItsMarks)
{
    // marksKept is true only where user extended attributes work; the hidden-mark check runs only
    // then.
    const bool marksKept =
        ::setxattr(drives.native('E', "GSM/TQ270.TXT").c_str(), "user.krt.probe", "1", 1, 0) == 0;
    files.setAttributes("E:\\GSM\\TQ270.TXT", FileAttribute::Hidden);
    ASSERT_TRUE(files.writeFile("E:\\GSM\\TQ270.TXT", "new bytes"));
    EXPECT_EQ(TestDrives::readText(drives.native('E', "GSM/TQ270.TXT")), "new bytes");
    // Only the rewritten file may stand in the folder, so nothing written beside it during the
    // rewrite may remain.
    EXPECT_EQ(files.list("E:\\GSM"), std::vector<std::string>{"TQ270.TXT"}) << "no temporary file is left";
    if (marksKept) {
        // value_or(0) makes a missing file count as carrying no mark.
        EXPECT_TRUE(files.attributes("E:\\GSM\\TQ270.TXT").value_or(0) & FileAttribute::Hidden)
            << "the hidden mark survives a rewrite";
    }
}

TEST_F(FileSystemTest, HiddenAndSystemMarksAreKeptBesideTheFile)
{
    if (::setxattr(drives.native('E', "GSM/TQ270.TXT").c_str(), "user.krt.probe", "1", 1, 0) != 0)
        GTEST_SKIP() << "this file system keeps no user extended attributes";
    ASSERT_TRUE(files.setAttributes("E:\\GSM\\TQ270.TXT", FileAttribute::Hidden | FileAttribute::System));
    EXPECT_EQ(*files.attributes("E:\\GSM\\TQ270.TXT") & (FileAttribute::Hidden | FileAttribute::System),
              FileAttribute::Hidden | FileAttribute::System);
    // Normal must clear Hidden and System together.
    ASSERT_TRUE(files.setAttributes("E:\\GSM\\TQ270.TXT", FileAttribute::Normal));
    EXPECT_EQ(*files.attributes("E:\\GSM\\TQ270.TXT") & (FileAttribute::Hidden | FileAttribute::System), 0u);
}

TEST_F(FileSystemTest, FoldersAreMadeOneLevelAtATime)
{
    // createDirectory makes no missing parents, refuses an existing folder, accepts a trailing
    // backslash, and removeDirectory refuses a folder that is not empty.
    EXPECT_FALSE(files.createDirectory("E:\\A\\B")) << "parent missing";
    EXPECT_TRUE(files.createDirectory("E:\\A"));
    EXPECT_FALSE(files.createDirectory("E:\\A")) << "exists already";
    EXPECT_TRUE(files.createDirectory("E:\\A\\B\\"));
    EXPECT_TRUE(files.isDirectory("E:\\A\\B"));
    EXPECT_FALSE(files.removeDirectory("E:\\A")) << "not empty";
    EXPECT_TRUE(files.removeDirectory("E:\\A\\B"));
    // After the failed removal, A is still reported as a directory.
    EXPECT_EQ(files.attributes("E:\\A").value_or(0) & FileAttribute::Directory, FileAttribute::Directory);
}

TEST_F(FileSystemTest, RenameRefusesAnExistingTarget)
{
    TestDrives::writeText(drives.native('E', "GSM/B.TXT"), "b");
    EXPECT_FALSE(files.rename("E:\\GSM\\TQ270.TXT", "E:\\GSM\\B.TXT"));
    // RenameIfExists reports success when the source is missing, but passes on rename's refusal of
    // an existing target; B keeps its content throughout.
    EXPECT_TRUE(CUtil::RenameIfExists(files, "E:\\GSM\\NONE.TXT", "E:\\GSM\\B.TXT")) << "nothing to rename";
    EXPECT_FALSE(CUtil::RenameIfExists(files, "E:\\GSM\\TQ270.TXT", "E:\\GSM\\B.TXT"));
    EXPECT_EQ(TestDrives::readText(drives.native('E', "GSM/B.TXT")), "b");
}

// Opening a FIFO for reading waits for a writer: the tool would hang on a
// card that holds one where its file should be.
TEST_F(FileSystemTest, SpecialFilesAreUnreadableWithoutBlocking)
{
    const fs::path fifo = drives.native('E', "GSM/FIFO.TXT");
    // If readFile opened the FIFO for reading, it would wait for a writer and the test would hang
    // instead of failing.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    EXPECT_EQ(files.readFile("E:\\GSM\\FIFO.TXT"), std::nullopt);
    EXPECT_FALSE(files.writeFile("E:\\GSM\\FIFO.TXT", "x")) << "a FIFO is not replaced by a file";
    // A folder is refused as well, not read as empty.
    EXPECT_EQ(files.readFile("E:\\GSM"), std::nullopt) << "a folder is no file";
}

TEST_F(FileSystemTest, AFileOverTheLimitIsNotRead)
{
    // The limit is inclusive: 4097 bytes are refused, exactly 4096 are read.
    const std::string limitSized(4096, 'x');
    TestDrives::writeText(drives.native('E', "GSM/BIG.TXT"), limitSized + "y");
    EXPECT_EQ(files.readFile("E:\\GSM\\BIG.TXT", limitSized.size()), std::nullopt);
    TestDrives::writeText(drives.native('E', "GSM/BIG.TXT"), limitSized);
    EXPECT_EQ(files.readFile("E:\\GSM\\BIG.TXT", limitSized.size()), limitSized);
}

TEST_F(FileSystemTest, TheHeadOfAFileOfAnySizeIsRead)
{
    // 70000 'a' bytes then "tail", 70004 in all: a head of 10 gives ten 'a's, and a head of 70004
    // holds the whole file with "tail" at offset 70000.
    TestDrives::writeText(drives.native('E', "GSM/BIG.BIN"), std::string(70000, 'a') + "tail");
    EXPECT_EQ(files.readFileHead("E:\\GSM\\BIG.BIN", 10), std::string(10, 'a'));
    EXPECT_EQ(files.readFileHead("E:\\GSM\\BIG.BIN", 70004)->substr(70000), "tail");
    EXPECT_EQ(files.readFileHead("E:\\GSM\\TQ270.TXT", 10), "old") << "a shorter file comes whole";
    const fs::path fifo = drives.native('E', "GSM/FIFO.BIN");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    // A FIFO is refused here too, without blocking.
    EXPECT_EQ(files.readFileHead("E:\\GSM\\FIFO.BIN", 10), std::nullopt);
}

// The new file takes the old one's place in one step, or nothing changes.
TEST_F(FileSystemTest, ReplaceSwapsInTheNewFileOrLeavesTheOldOne)
{
    // The new content is staged as a separate file in the same folder, then moved over the target.
    TestDrives::writeText(drives.native('E', "GSM/.new.tmp"), "new");
    ASSERT_TRUE(files.setAttributes("E:\\GSM\\TQ270.TXT", FileAttribute::ReadOnly));
    // A read-only target refuses the replace, names the cause, and keeps its old content.
    EXPECT_FALSE(files.replace("E:\\GSM\\.new.tmp", "E:\\GSM\\TQ270.TXT"));
    EXPECT_EQ(files.lastError(), "the file is read-only");
    EXPECT_EQ(TestDrives::readText(drives.native('E', "GSM/TQ270.TXT")), "old");

    CUtil::ClearReadOnlyAttribute(files, "E:\\GSM\\TQ270.TXT");
    EXPECT_TRUE(files.replace("E:\\GSM\\.new.tmp", "E:\\GSM\\TQ270.TXT"));
    EXPECT_EQ(TestDrives::readText(drives.native('E', "GSM/TQ270.TXT")), "new");
    // A successful replace moves the source, so it is gone afterwards.
    EXPECT_FALSE(fs::exists(drives.native('E', "GSM/.new.tmp")));

    // A directory standing at the target's name is not replaced and is still a directory
    // afterwards.
    fs::create_directories(drives.native('E', "GSM/DIR.TXT"));
    TestDrives::writeText(drives.native('E', "GSM/.new.tmp"), "new");
    EXPECT_FALSE(files.replace("E:\\GSM\\.new.tmp", "E:\\GSM\\DIR.TXT"));
    EXPECT_TRUE(fs::is_directory(drives.native('E', "GSM/DIR.TXT")));
}

// A failure names its cause, so the user can act on it.
TEST_F(FileSystemTest, AFailedWriteSaysWhy)
{
    // Each case pairs a failing path with the exact text lastError must then hold: a missing
    // folder, an unmapped letter, and a folder where a file was named.
    struct Case
    {
        const char* path;
        const char* cause;
    } const cases[] = {
        {"E:\\NOFOLDER\\TQ270.TXT", "the folder does not exist"},
        {"F:\\GSM\\TQ270.TXT", "no drive F:"},
        {"E:\\GSM", "something other than a file stands there"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(files.writeFile(c.path, "x")) << c.path;
        EXPECT_EQ(files.lastError(), c.cause) << c.path;
    }
    ASSERT_TRUE(files.setAttributes("E:\\GSM\\TQ270.TXT", FileAttribute::ReadOnly));
    EXPECT_FALSE(files.deleteFile("E:\\GSM\\TQ270.TXT"));
    EXPECT_EQ(files.lastError(), "the file is read-only");
    EXPECT_FALSE(files.createDirectory("E:\\GSM"));
    // For an existing folder the message is the system's own text for an existing path, not a
    // wording of the tool's.
    EXPECT_EQ(files.lastError(), "File exists");
}

TEST_F(FileSystemTest, FreeSpaceIsTheVolumes)
{
    const auto free = files.freeSpace("E:\\GSM");
    ASSERT_TRUE(free.has_value());
    // Other programs write meanwhile: the two figures only come close.
    const auto expected = static_cast<double>(fs::space(drives.native('E', "GSM")).available);
    // The tolerance is 64 MiB, because other writers change the free space between the two
    // readings.
    EXPECT_NEAR(static_cast<double>(*free), expected, 64.0 * 1024 * 1024);
    // An unmapped letter gives no figure rather than zero.
    EXPECT_EQ(files.freeSpace("F:\\"), std::nullopt);
}

// A card may hold links that lead anywhere on the PC; the tool acts only in
// the folder its drive letter stands for.
class FileSystemLinkTest : public FileSystemTest
{
protected:
    // outside lies under the test drives' base folder, and the tests treat it as off drive E.
    FileSystemLinkTest() : outside(drives.base() / "outside")
    {
        fs::create_directories(outside);
        TestDrives::writeText(outside / "TQ270.TXT", "[KRTFileMark]\r\nModel=TQ270\r\n");
    }

    // The stat result is not checked; st starts zeroed, so a failed stat reads as mode 0.
    [[nodiscard]] mode_t outsideMode() const
    {
        struct stat st{};
        ::stat((outside / "TQ270.TXT").c_str(), &st);
        return st.st_mode & 07777;
    }

    fs::path outside;
};

TEST_F(FileSystemLinkTest, AFolderLinkLeavingTheDriveIsRefused)
{
    // A folder link on E pointing outside makes every operation through it fail, and nothing
    // appears in or vanishes from the outside folder.
    fs::create_directory_symlink(outside, drives.native('E', "LINKED"));
    EXPECT_EQ(files.nativePath("E:\\LINKED\\TQ270.TXT"), std::nullopt);
    EXPECT_FALSE(files.writeFile("E:\\LINKED\\NEW.TXT", "x"));
    EXPECT_EQ(files.readFile("E:\\LINKED\\TQ270.TXT"), std::nullopt);
    EXPECT_FALSE(files.isDirectory("E:\\LINKED"));
    EXPECT_FALSE(files.deleteFile("E:\\LINKED\\TQ270.TXT"));
    EXPECT_FALSE(fs::exists(outside / "NEW.TXT")) << "nothing is written off the drive";
    EXPECT_TRUE(fs::exists(outside / "TQ270.TXT"));
    // A path that climbs out with ".." is refused in the same way.
    EXPECT_EQ(files.nativePath("E:\\GSM\\..\\..\\outside\\TQ270.TXT"), std::nullopt) << "no climbing out";
}

TEST_F(FileSystemLinkTest, AFolderLinkWithinTheDriveIsFollowed)
{
    // The link's target, GSM, is on the same drive, so the write goes through and lands in GSM.
    fs::create_directory_symlink(drives.native('E', "GSM"), drives.native('E', "ALIAS"));
    EXPECT_TRUE(files.writeFile("E:\\ALIAS\\NEW.TXT", "x"));
    EXPECT_EQ(TestDrives::readText(drives.native('E', "GSM/NEW.TXT")), "x");
}

TEST_F(FileSystemLinkTest, AttributeChangesNeverFollowALink)
{
    ::chmod((outside / "TQ270.TXT").c_str(), 0444);
    fs::create_symlink(outside / "TQ270.TXT", drives.native('E', "GSM/LINK.TXT"));

    // Neither the helper nor setAttributes may touch the link's target; reading and writing
    // through the file link fail too, and the target's text stays unchanged.
    CUtil::ClearReadOnlyAttribute(files, "E:\\GSM\\LINK.TXT");
    EXPECT_FALSE(files.setAttributes("E:\\GSM\\LINK.TXT", FileAttribute::Normal));
    EXPECT_EQ(outsideMode(), 0444u) << "the file the link points to keeps its read-only mark";
    EXPECT_EQ(files.readFile("E:\\GSM\\LINK.TXT"), std::nullopt) << "a link is not read through";
    EXPECT_FALSE(files.writeFile("E:\\GSM\\LINK.TXT", "x"));
    EXPECT_EQ(TestDrives::readText(outside / "TQ270.TXT"), "[KRTFileMark]\r\nModel=TQ270\r\n");
}

TEST_F(FileSystemTest, LeftoverTemporariesAreRemovedAndNothingElse)
{
    // Of these five, only ".krt-save-a1B2c3.tmp" must go; names without "save-", with a
    // five-letter middle, without the ".tmp" pattern, or without the prefix all stay.
    for (const char* name : {".krt-save-a1B2c3.tmp", ".krt-Zx81Qw", ".krt-save-short.tmp", "notes.tmp", ".krt-config"})
        TestDrives::writeText(drives.native('E', std::string("GSM/") + name), "junk");
    files.removeSaveTemporaries("E:\\GSM\\");
    // The expected names are in byte order ('.' before 'T' before 'n'), which list must return.
    EXPECT_EQ(files.list("E:\\GSM"),
              (std::vector<std::string>{".krt-Zx81Qw", ".krt-config", ".krt-save-short.tmp", "TQ270.TXT", "notes.tmp"}));
}

TEST_F(FileSystemTest, ANewFileDoesNotInheritTheTemporarysHiddenMark)
{
    if (::setxattr(drives.native('E', "GSM/TQ270.TXT").c_str(), "user.krt.probe", "1", 1, 0) != 0)
        GTEST_SKIP() << "this file system keeps no user extended attributes";
    // Neither a newly written file nor a rewritten one may end up with the Hidden mark.
    ASSERT_TRUE(files.writeFile("E:\\GSM\\NEW.TXT", "x"));
    ASSERT_TRUE(files.writeFile("E:\\GSM\\TQ270.TXT", "y"));
    EXPECT_EQ(*files.attributes("E:\\GSM\\NEW.TXT") & FileAttribute::Hidden, 0u);
    EXPECT_EQ(*files.attributes("E:\\GSM\\TQ270.TXT") & FileAttribute::Hidden, 0u);
}

TEST_F(FileSystemTest, TheSameFileUnderTwoLettersIsRecognised)
{
    // F is mapped to E's folder after files was built, so one file is reachable under two letters.
    drives.map().set('F', drives.native('E', "").string());
    TestDrives::writeText(drives.native('E', "GSM/OTHER.TXT"), "old");
    // Only the same file matches; a different file, or a path that does not exist, gives false.
    EXPECT_TRUE(files.isSameFile("E:\\GSM\\TQ270.TXT", "F:\\GSM\\TQ270.TXT"));
    EXPECT_FALSE(files.isSameFile("E:\\GSM\\TQ270.TXT", "F:\\GSM\\OTHER.TXT"));
    EXPECT_FALSE(files.isSameFile("E:\\GSM\\TQ270.TXT", "E:\\GSM\\MISSING.TXT"));
}

} // namespace

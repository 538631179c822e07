/*
 * Tests DriveMap, which maps the drive letters C: to Z: to native folders. A map can come from a
 * KRT_DRIVES-style variable, from the environment, where C: falls back to a per-user folder kept
 * at mode 0700, or from mount table text filtered to writable card file systems. Automatic maps
 * are rescanned as volumes come and go, while maps given by hand stay fixed. The tests also cover
 * Windows-to-native path translation, the usability check for a drive, and VolumeProbe's system
 * file system probe on images made with mkfs tools.
 */
#include "TestDrives.h"
#include "platform/DriveMap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A mistyped entry used to vanish without a word, and with it the card.
TEST(DriveMapVariable, EntriesThatAreNoDriveAreNamed)
{
    std::vector<std::string> problems;
    // Entries are split at ';'. Each malformed entry is reported in order with its reason, while
    // the empty entry between ";;" is skipped silently. The valid C and F entries are kept.
    const DriveMap map = DriveMap::fromVariable("E:/x;E=;B=/b;C=/c;;F=/f", &problems);
    EXPECT_EQ(map.nativeRoot('C'), "/c");
    EXPECT_EQ(map.nativeRoot('F'), "/f");
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "KRT_DRIVES: \"E:/x\" left out: an entry is LETTER=FOLDER, such as E=/media/me/CARD",
                            "KRT_DRIVES: \"E=\" left out: no folder after the \"=\"",
                            "KRT_DRIVES: \"B=/b\" left out: the drive is one letter from C to Z",
                        }));
}

// Without C: a save kept no backup and the sound had no staging folder, and
// SAVE still said it had saved.
TEST(DriveMapVariable, CIsTheToolsOwnFolderWhenTheVariableMapsNone)
{
    // TestDrives is used here only for its temporary base folder.
    TestDrives drives;
    const fs::path data = drives.base() / "data";
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    ::setenv("KRT_DRIVES", "E=/media/me/CARD;E:/typo", 1);
    // The variables are set just for this call and removed after it. The variable maps no C:, so
    // C: becomes drive_c under the data home and is created, and the typo entry yields the single
    // problem.
    const DriveMap map = DriveMap::fromEnvironment();
    ::unsetenv("KRT_DRIVES");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(map.nativeRoot('C'), (data / "krt-config" / "drive_c").string());
    EXPECT_TRUE(fs::is_directory(data / "krt-config" / "drive_c"));
    EXPECT_EQ(map.nativeRoot('E'), "/media/me/CARD");
    ASSERT_EQ(map.problems().size(), 1u);
    EXPECT_NE(map.problems()[0].find("\"E:/typo\""), std::string::npos);
}

// lstat reports a link's own mode rather than its target's. The mask keeps the permission and
// special bits.
mode_t modeOf(const fs::path& path)
{
    struct stat st{};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

// Without HOME and XDG_DATA_HOME, C: used to be a folder under /tmp that
// every local user could read, backup copies and sending password included.
TEST(DriveMapPcFolder, ComesFromTheAccountsHomeElseAPrivateFolder)
{
    TestDrives drives;
    const fs::path account = drives.base() / "account";
    const fs::path temp = drives.base() / "tmp";
    fs::create_directories(account);
    fs::create_directories(temp);
    const std::string uid = std::to_string(::geteuid());
    // A permissive umask is set so that any 0700 seen comes from pcFolder itself, not from the
    // umask. It is restored after the loop.
    const mode_t mask = ::umask(022);
    struct Case
    {
        const char* what;
        // From the cases, the places are, in order: the data home, HOME, the password database's
        // home, and the temporary folder.
        DriveMap::PcFolderPlaces places;
        fs::path expected;
        // Each folder from here down is 0700.
        fs::path privateFrom; // each folder from here down is 0700
    } const cases[] = {
        {"the data home", {(drives.base() / "data").string(), "", "", temp.string()},
         drives.base() / "data/krt-config/drive_c", drives.base() / "data"},
        {"HOME", {"", (drives.base() / "home").string(), account.string(), temp.string()},
         drives.base() / "home/.local/share/krt-config/drive_c", drives.base() / "home"},
        {"a relative data home counts for nothing", {"rel", "", account.string(), temp.string()},
         account / ".local/share/krt-config/drive_c", account / ".local"},
        {"no HOME: the password database's home", {"", "", account.string(), temp.string()},
         account / ".local/share/krt-config/drive_c", account / ".local"},
        {"no home at all", {"", "", "", temp.string()}, temp / ("krt-config-" + uid) / "drive_c",
         temp / ("krt-config-" + uid)},
    };
    // The cases run in order of precedence: an absolute data home, then HOME, then the password
    // database's home, then a uid-named folder in the temporary folder. A relative data home is
    // ignored.
    for (const Case& c : cases) {
        std::string problem;
        const std::optional<std::string> folder = DriveMap::pcFolder(c.places, &problem);
        ASSERT_EQ(folder, c.expected.string()) << c.what << ": " << problem;
        // Checks each folder from expected up to and including privateFrom. For "no home at all",
        // that is drive_c and krt-config-<uid>.
        for (fs::path p = c.expected; p != c.privateFrom.parent_path(); p = p.parent_path())
            EXPECT_EQ(modeOf(p), 0700u) << c.what << ": " << p;
    }
    ::umask(mask);
}

// A folder the user made open before is closed; in the shared temporary
// folder a name someone else holds first is not taken.
TEST(DriveMapPcFolder, NeverOneOthersCanRead)
{
    TestDrives drives;
    const fs::path home = drives.base() / "home";
    fs::create_directories(home / ".local/share/krt-config/drive_c");
    fs::permissions(home / ".local/share/krt-config/drive_c", fs::perms(0755));
    // A folder that already exists with mode 0755 is reused and tightened to 0700.
    EXPECT_EQ(DriveMap::pcFolder({"", home.string(), "", ""}), (home / ".local/share/krt-config/drive_c").string());
    EXPECT_EQ(modeOf(home / ".local/share/krt-config/drive_c"), 0700u);

    const fs::path temp = drives.base() / "tmp";
    const fs::path taken = temp / ("krt-config-" + std::to_string(::geteuid()));
    fs::create_directories(temp / "elsewhere");
    // A link placed first at the uid-named path must not be followed. pcFolder picks another
    // folder under temp, and the link's target stays empty.
    fs::create_directory_symlink(temp / "elsewhere", taken);
    const std::optional<std::string> folder = DriveMap::pcFolder({"", "", "", temp.string()});
    ASSERT_TRUE(folder.has_value());
    EXPECT_EQ(fs::path(*folder).parent_path().parent_path(), temp);
    EXPECT_NE(fs::path(*folder).parent_path(), taken) << "a link put there first is not followed";
    EXPECT_EQ(modeOf(fs::path(*folder).parent_path()), 0700u);
    EXPECT_TRUE(fs::is_empty(temp / "elsewhere"));

    std::string problem;
    // When the temporary folder does not exist and no home is given, no folder results and the
    // problem says why.
    EXPECT_EQ(DriveMap::pcFolder({"", "", "", (drives.base() / "missing/tmp").string()}, &problem), std::nullopt);
    EXPECT_NE(problem.find("C: left out: no home folder"), std::string::npos) << problem;
}

TEST(DriveMapVariable, ParsesLettersAndSkipsWhatIsNotADrive)
{
    // Spaces around entries are trimmed and the letter may be lowercase. The value is split only
    // at the first '=', and a trailing ';' is harmless. B (below C), Q (no '='), R (empty folder)
    // and AA (two letters) are all dropped.
    const DriveMap map = DriveMap::fromVariable(" C=/home/me/c ; e:=/media/me/CARD;B=/b;Q;R=;AA=/x;F=/path=with=equals;");
    EXPECT_EQ(map.nativeRoot('C'), "/home/me/c");
    EXPECT_EQ(map.nativeRoot('E'), "/media/me/CARD");
    // Lookups accept either case of the letter.
    EXPECT_EQ(map.nativeRoot('e'), "/media/me/CARD");
    EXPECT_EQ(map.nativeRoot('F'), "/path=with=equals");
    EXPECT_EQ(map.nativeRoot('B'), std::nullopt) << "A: and B: are not drive roots of the tool";
    EXPECT_EQ(map.nativeRoot('Q'), std::nullopt);
    EXPECT_EQ(map.nativeRoot('R'), std::nullopt);
    EXPECT_EQ(map.nativeRoot('D'), std::nullopt);
}

TEST(DriveMapMounts, KeepsRemovableVolumesInSortedOrder)
{
    // Each mountinfo line holds, in order: ids, device, root, mount point, options, optional
    // fields, '-', type, source and super options. "\040" in a mount point is decoded as a space.
    // The repeated CAM line is listed once, the broken line is ignored, and proc, tmpfs and ext4
    // mounts are left out.
    const char* mountinfo =
        "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
        "30 22 0:25 / /proc rw,nosuid - proc proc rw\n"
        "61 22 8:33 / /run/media/me/SD\\040CARD rw,nosuid shared:40 - vfat /dev/sdc1 rw\n"
        "62 22 8:17 / /media/me/CAM rw,nosuid shared:41 - vfat /dev/sdb1 rw\n"
        "63 22 8:49 / /mnt/usb rw shared:42 - exfat /dev/sdd1 rw\n"
        "64 22 0:50 / /mnt rw shared:43 - tmpfs tmpfs rw\n"
        "65 22 0:51 / /mediafiles rw shared:44 - ext4 /dev/sde1 rw\n"
        "66 22 8:17 / /media/me/CAM rw,nosuid shared:41 - vfat /dev/sdb1 rw\n"
        "broken line\n";
    EXPECT_EQ(DriveMap::removableMountPoints(mountinfo),
              (std::vector<std::string>{"/media/me/CAM", "/mnt/usb", "/run/media/me/SD CARD"}));
}

// Only what can be a camera's card gets a letter: a share or a system disk
// under /mnt would otherwise sort after the card and become the save target.
TEST(DriveMapMounts, OnlyWritableFatOrExfatVolumesOncePerVolume)
{
    // Kept: vfat, exfat, msdos and fuseblk.exfat mounts that are read-write in both the mount and
    // super options. The second mount of /dev/sdb1 with the same root is one card, while its /DCIM
    // root bound elsewhere counts as another. nfs4, cifs, ext4, read-only mounts and the
    // ntfs-probed fuseblk are dropped.
    const char* mountinfo =
        "70 22 8:17 / /media/me/CARD rw,nosuid shared:41 - vfat /dev/sdb1 rw\n"
        "71 22 0:60 / /mnt/nas rw,relatime shared:50 - nfs4 nas:/share rw,vers=4.2\n"
        "72 22 0:61 / /mnt/smb rw shared:51 - cifs //nas/photos rw\n"
        "73 22 8:2 / /mnt/system ro,relatime shared:52 - ext4 /dev/sda2 ro\n"
        "74 22 8:33 / /media/me/LOCKED ro,nosuid shared:53 - vfat /dev/sdc1 ro\n"
        "75 22 8:49 / /media/me/WIN rw,nosuid shared:54 - fuseblk /dev/sdd1 rw,user_id=0\n"
        "76 22 8:65 / /media/me/BIG rw,nosuid shared:55 - fuseblk.exfat /dev/sde1 rw,user_id=0\n"
        "77 22 8:17 / /mnt/card-again rw shared:41 - vfat /dev/sdb1 rw\n"
        "78 22 8:17 /DCIM /mnt/dcim rw shared:41 - vfat /dev/sdb1 rw\n"
        "79 22 8:81 / /media/me/SDXC rw,nosuid shared:56 - exfat /dev/sdf1 rw\n"
        "80 22 8:97 / /media/me/OLD rw,nosuid shared:57 - msdos /dev/sdg1 rw\n"
        "81 22 8:113 / /media/me/RO-SUPER rw,nosuid shared:58 - vfat /dev/sdh1 ro\n";
    // This probe answers ntfs for every device, so plain fuseblk WIN is dropped, while BIG, typed
    // fuseblk.exfat, is still kept.
    const auto ntfs = [](const std::string&) { return std::string("ntfs"); };
    EXPECT_EQ(DriveMap::removableMountPoints(mountinfo, ntfs),
              (std::vector<std::string>{"/media/me/BIG", "/media/me/CARD", "/media/me/OLD", "/media/me/SDXC",
                                        "/mnt/dcim"}))
        << "the second mount of /dev/sdb1 is the same card; its DCIM folder bound elsewhere is another root";
}

// exfat-fuse shows an exFAT card as plain "fuseblk", as ntfs-3g shows a
// Windows disk: what the device holds decides.
TEST(DriveMapMounts, AFuseMountGetsALetterWhenItsDeviceHoldsACardFileSystem)
{
    const char* mountinfo =
        "90 22 0:70 / /media/me/SDXC rw,nosuid shared:60 - fuseblk /dev/sdb1 rw,user_id=0,allow_other\n"
        "91 22 0:71 / /media/me/WINDOWS rw,nosuid shared:61 - fuseblk /dev/sdc1 rw,user_id=0\n"
        "92 22 0:72 / /media/me/OLDCARD rw,nosuid shared:62 - fuseblk /dev/sdd1 rw,user_id=0\n"
        "93 22 0:73 / /media/me/MYSTERY rw,nosuid shared:63 - fuseblk /dev/sde1 rw,user_id=0\n"
        "94 22 0:74 / /media/me/SSHFS rw,nosuid shared:64 - fuse.sshfs me@host: rw,user_id=0\n";
    std::vector<std::string> asked;
    // Records each device asked about. The empty answer for /dev/sde1 counts as not a card file
    // system, so MYSTERY is dropped.
    const auto probe = [&asked](const std::string& device) {
        asked.push_back(device);
        if (device == "/dev/sdb1")
            return std::string("exfat");
        if (device == "/dev/sdc1")
            return std::string("ntfs");
        if (device == "/dev/sdd1")
            return std::string("vfat");
        return std::string();
    };
    EXPECT_EQ(DriveMap::removableMountPoints(mountinfo, probe),
              (std::vector<std::string>{"/media/me/OLDCARD", "/media/me/SDXC"}));
    // The fuse.sshfs mount is never probed.
    EXPECT_EQ(asked, (std::vector<std::string>{"/dev/sdb1", "/dev/sdc1", "/dev/sdd1", "/dev/sde1"}))
        << "only fuseblk mounts are probed";
}

// The system's own probe on images of the file systems a card may hold and
// one it does not (no udev entry for a file: libblkid reads it).
TEST(DriveMapMounts, TheSystemProbeTellsCardFileSystemsFromOthers)
{
    TestDrives drives;
    struct Case
    {
        const char* command;
        const char* type;
    } const cases[] = {{"mkfs.vfat", "vfat"}, {"mkfs.exfat", "exfat"}, {"mke2fs -q -F -t ext4", "ext4"}};
    int probed = 0;
    for (const Case& c : cases) {
        const fs::path image = drives.base() / (std::string(c.type) + ".img");
        // The comma expression first creates an empty file, then sizes the image to 8 << 20 =
        // 8388608 bytes for mkfs.
        fs::resize_file((TestDrives::writeText(image, ""), image), 8 << 20);
        const std::string make = std::string(c.command) + " " + image.string() + " >/dev/null 2>&1";
        // A failing mkfs command skips that case instead of failing the test.
        if (std::system(make.c_str()) != 0)
            continue; // the tool is not installed here
        ++probed;
        EXPECT_EQ(VolumeProbe::systemFileSystemType(image.string()), c.type);
    }
    // A path that does not exist gives an empty type.
    EXPECT_EQ(VolumeProbe::systemFileSystemType((drives.base() / "missing").string()), "");
    if (probed == 0)
        GTEST_SKIP() << "no mkfs program to make an image with";
}

TEST(DriveMapMounts, AutomaticMapPutsThePcOnCAndVolumesFromD)
{
    std::vector<std::string> volumes;
    // 30 volumes compete for D: to Z:, which is 23 letters, so v100 to v122 get letters and v123
    // to v129 get none.
    for (int i = 0; i < 30; ++i)
        volumes.push_back("/media/v" + std::to_string(100 + i));
    const DriveMap map = DriveMap::automatic("/data/drive_c", volumes);
    EXPECT_EQ(map.nativeRoot('C'), "/data/drive_c");
    EXPECT_EQ(map.nativeRoot('D'), "/media/v100");
    EXPECT_EQ(map.nativeRoot('Z'), "/media/v122") << "volumes beyond Z: get no letter";
}

TEST(DriveMapMounts, RescanKeepsLettersOfVolumesStillThere)
{
    DriveMap map = DriveMap::automatic("/c", {"/media/a", "/media/c"});
    // /media/c keeps E:, /media/a's D: is freed and goes to the new /media/b, and /media/d takes
    // the next free letter, F:.
    map.rescan({"/media/b", "/media/c", "/media/d"});
    EXPECT_EQ(map.nativeRoot('C'), "/c");
    EXPECT_EQ(map.nativeRoot('D'), "/media/b") << "the letter of a gone volume is free again";
    EXPECT_EQ(map.nativeRoot('E'), "/media/c") << "a volume that stayed keeps its letter";
    EXPECT_EQ(map.nativeRoot('F'), "/media/d");
    // Rescanning with no volumes drops every volume letter, but C: stays.
    map.rescan({});
    EXPECT_EQ(map.nativeRoot('D'), std::nullopt);
    EXPECT_EQ(map.nativeRoot('C'), "/c");

    DriveMap byHand = DriveMap::fromVariable("C=/c;E=/e");
    // A map built from the variable ignores rescans.
    byHand.rescan({"/media/x"});
    EXPECT_EQ(byHand.nativeRoot('D'), std::nullopt) << "a map given by hand stays as given";
    EXPECT_EQ(byHand.nativeRoot('E'), "/e");
}

TEST(DriveMapPaths, TranslatesWindowsPathsAtTheBoundary)
{
    DriveMap map;
    // The root for C: is stored with a trailing slash, yet translations below do not double it.
    map.set('E', "/media/me/CARD");
    map.set('C', "/c/");
    EXPECT_EQ(map.toNative("E:\\GSM\\TQ270.TXT"), "/media/me/CARD/GSM/TQ270.TXT");
    EXPECT_EQ(map.toNative("e:\\GSM\\"), "/media/me/CARD/GSM/");
    EXPECT_EQ(map.toNative("E:\\"), "/media/me/CARD");
    EXPECT_EQ(map.toNative("E:"), "/media/me/CARD");
    EXPECT_EQ(map.toNative("C:\\TavrinoxaBackup"), "/c/TavrinoxaBackup");
    EXPECT_EQ(map.toNative("F:\\GSM\\TQ270.TXT"), std::nullopt) << "an unmapped letter leads nowhere";
    EXPECT_EQ(map.toNative("/tmp/native"), "/tmp/native");
}

TEST(DriveMapPaths, UsableOnlyWhenTheFolderOpens)
{
    TestDrives drives;
    drives.addDrive('C');
    drives.addDrive('E', false);
    const fs::path file = drives.base() / "plain-file";
    TestDrives::writeText(file, "x");
    drives.map().set('F', file.string());
    // Saved to show that isUsable leaves the working directory where it was.
    const fs::path before = fs::current_path();

    EXPECT_TRUE(drives.map().isUsable('C'));
    EXPECT_FALSE(drives.map().isUsable('E')) << "missing folder";
    // F: is mapped to a regular file, which is not usable as a drive.
    EXPECT_FALSE(drives.map().isUsable('F')) << "a file is no drive";
    EXPECT_FALSE(drives.map().isUsable('G')) << "unmapped";
    EXPECT_EQ(fs::current_path(), before) << "the working directory must never move to a card";
}

} // namespace

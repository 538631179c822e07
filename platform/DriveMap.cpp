#include "platform/DriveMap.h"

#include "platform/Text.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::vector<std::string> systemVolumes()
{
    std::ifstream in("/proc/self/mountinfo");
    std::stringstream text;
    text << in.rdbuf();
    return DriveMap::removableMountPoints(text.str());
}

std::optional<std::uint64_t> systemDevice(const std::string& folder)
{
    struct stat st{};
    if (::stat(folder.c_str(), &st) != 0)
        return std::nullopt;
    return static_cast<std::uint64_t>(st.st_dev);
}

// mountinfo escapes blanks, tabs, newlines and backslashes as \ooo.
std::string unescapeMountField(std::string_view field)
{
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            const std::string_view oct = field.substr(i + 1, 3);
            if (oct.size() == 3 && std::all_of(oct.begin(), oct.end(), [](char c) { return c >= '0' && c <= '7'; })) {
                out.push_back(static_cast<char>(((oct[0] - '0') << 6) | ((oct[1] - '0') << 3) | (oct[2] - '0')));
                i += 3;
                continue;
            }
        }
        out.push_back(field[i]);
    }
    return out;
}

bool isBelow(const std::string& path, std::string_view prefix)
{
    return path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0;
}

// A camera formats its card FAT32 (or exFAT beyond 32 GB); a network share,
// a system disk or an ISO image under /mnt is no camera's card.
bool isCardFileSystem(std::string_view type)
{
    static constexpr std::string_view kTypes[] = {"vfat", "msdos", "exfat", "fuse.exfat", "fuseblk.exfat"};
    return std::find(std::begin(kTypes), std::end(kTypes), type) != std::end(kTypes);
}

// exfat-fuse and ntfs-3g both mount as plain "fuseblk": only the device
// itself tells an exFAT card from a Windows disk.
std::string mountedFileSystem(const std::string& type, const std::string& source, const VolumeTypeProbe& probe)
{
    if (type != "fuseblk" || !probe)
        return type;
    const std::string probed = probe(source);
    return probed == "exfat" || probed == "vfat" || probed == "msdos" ? probed : type;
}

// Each folder of the path that is missing is made the user's alone (as the
// XDG base folders are meant to be).
bool makePrivateFolders(const std::filesystem::path& path)
{
    std::filesystem::path prefix;
    for (const std::filesystem::path& part : path) {
        prefix /= part;
        if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A folder of the user's that nobody else can enter: one the user owns is
// closed if it was open. In a shared folder (the temporary folder) a link,
// or a folder of someone else's, is no such folder: another user may have
// put it there first.
bool makeOwnFolderPrivate(const std::filesystem::path& path, bool followLinks)
{
    struct stat st{};
    const int rc = followLinks ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st);
    if (rc != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    return (st.st_mode & 077) == 0 || ::chmod(path.c_str(), st.st_mode & 0700) == 0;
}

constexpr const char* kOwnFolder = "krt-config/drive_c";

} // namespace

DriveMap::PcFolderPlaces DriveMap::systemPcFolderPlaces()
{
    PcFolderPlaces places;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"))
        places.dataHome = xdg;
    if (const char* home = std::getenv("HOME"))
        places.home = home;
    if (const passwd* account = ::getpwuid(::geteuid()); account && account->pw_dir)
        places.accountHome = account->pw_dir;
    std::error_code ec;
    places.tempDir = std::filesystem::temp_directory_path(ec).string();
    if (ec)
        places.tempDir = "/tmp";
    return places;
}

std::optional<std::string> DriveMap::pcFolder(const PcFolderPlaces& places, std::string* problem)
{
    namespace fs = std::filesystem;
    std::vector<fs::path> dataHomes;
    // A relative data home is to be ignored, as the XDG rules say.
    if (!places.dataHome.empty() && fs::path(places.dataHome).is_absolute())
        dataHomes.emplace_back(places.dataHome);
    for (const std::string& home : {places.home, places.accountHome}) {
        if (!home.empty() && fs::path(home).is_absolute())
            dataHomes.push_back(fs::path(home) / ".local" / "share");
    }
    for (const fs::path& dataHome : dataHomes) {
        const fs::path folder = dataHome / kOwnFolder;
        if (makePrivateFolders(folder) && makeOwnFolderPrivate(folder, true))
            return folder.string();
    }

    // No home: a folder of the temporary folder that is the user's alone,
    // the same one each run so the backup copies stay; a fresh one if
    // another user holds that name.
    const fs::path temp = places.tempDir.empty() ? fs::path("/tmp") : fs::path(places.tempDir);
    const fs::path fixed = temp / ("krt-config-" + std::to_string(::geteuid()));
    if ((::mkdir(fixed.c_str(), 0700) == 0 || errno == EEXIST) && makeOwnFolderPrivate(fixed, false) &&
        makePrivateFolders(fixed / "drive_c"))
        return (fixed / "drive_c").string();
    std::string pattern = (temp / "krt-config-XXXXXX").string();
    if (::mkdtemp(pattern.data()) && makePrivateFolders(fs::path(pattern) / "drive_c"))
        return (fs::path(pattern) / "drive_c").string();
    if (problem)
        *problem = "C: left out: no home folder, and no folder of " + temp.string() +
                   " that only this user can read (" + std::strerror(errno) + ")";
    return std::nullopt;
}

namespace {

bool hasOption(std::string_view options, std::string_view option)
{
    while (!options.empty()) {
        const size_t comma = options.find(',');
        if (options.substr(0, comma) == option)
            return true;
        options = comma == std::string_view::npos ? std::string_view{} : options.substr(comma + 1);
    }
    return false;
}

} // namespace

int DriveMap::slot(char letter)
{
    const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    if (up < kFirstLetter || up > kLastLetter)
        return -1;
    return up - kFirstLetter;
}

DriveMap DriveMap::fromVariable(std::string_view text, std::vector<std::string>* problems)
{
    DriveMap map;
    auto leaveOut = [problems](std::string_view entry, std::string_view why) {
        if (problems)
            problems->push_back("KRT_DRIVES: \"" + std::string(entry) + "\" left out: " + std::string(why));
    };
    while (!text.empty()) {
        const size_t end = text.find(';');
        const std::string_view entry = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (entry.empty())
            continue;

        const size_t eq = entry.find('=');
        if (eq == std::string_view::npos) {
            leaveOut(entry, "an entry is LETTER=FOLDER, such as E=/media/me/CARD");
            continue;
        }
        std::string_view letter = trimmed(entry.substr(0, eq));
        if (letter.size() == 2 && letter[1] == ':')
            letter.remove_suffix(1);
        const std::string_view path = trimmed(entry.substr(eq + 1));
        if (letter.size() != 1 || slot(letter[0]) < 0) {
            leaveOut(entry, "the drive is one letter from C to Z");
            continue;
        }
        if (path.empty()) {
            leaveOut(entry, "no folder after the \"=\"");
            continue;
        }
        // A letter given twice is a slip: which folder was meant, nobody can tell, so the first stays.
        if (const auto earlier = map.nativeRoot(letter[0])) {
            const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(letter[0])));
            leaveOut(entry, std::string(1, up) + ": is given already, as " + *earlier);
            continue;
        }
        map.set(letter[0], std::string(path));
    }
    return map;
}

std::vector<std::string> DriveMap::removableMountPoints(std::string_view mountinfo, const VolumeTypeProbe& probe)
{
    struct Volume
    {
        std::string point;
        std::string source; // device and the folder of the volume mounted here
    };
    std::vector<Volume> volumes;
    std::istringstream lines{std::string(mountinfo)};
    std::string line;
    while (std::getline(lines, line)) {
        // mount ID, parent ID, major:minor, root, mount point, mount options,
        // optional fields, "-", file system type, source, super options
        std::istringstream in(line);
        std::vector<std::string> fields;
        for (std::string field; in >> field;)
            fields.push_back(std::move(field));
        const auto dash = std::find(fields.begin(), fields.end(), "-");
        if (fields.size() < 6 || dash == fields.end() || fields.end() - dash < 4 || dash - fields.begin() < 6)
            continue;
        std::string point = unescapeMountField(fields[4]);
        if (!isBelow(point, "/media/") && !isBelow(point, "/run/media/") && !isBelow(point, "/mnt/"))
            continue;
        if (!hasOption(fields[5], "rw") || hasOption(dash[3], "ro"))
            continue;
        if (!isCardFileSystem(mountedFileSystem(dash[1], unescapeMountField(dash[2]), probe)))
            continue;
        volumes.push_back({std::move(point), fields[2] + " " + unescapeMountField(fields[3])});
    }
    std::sort(volumes.begin(), volumes.end(), [](const Volume& a, const Volume& b) { return a.point < b.point; });

    // One letter per volume: the same card mounted twice, or bound to a
    // second place, would otherwise show as two drives, and a save to one
    // would be removed again through the other.
    std::vector<std::string> points;
    std::vector<std::string> seen;
    for (Volume& volume : volumes) {
        if (std::find(seen.begin(), seen.end(), volume.source) != seen.end())
            continue;
        seen.push_back(volume.source);
        points.push_back(std::move(volume.point));
    }
    return points;
}

DriveMap DriveMap::automatic(const std::string& driveC, const std::vector<std::string>& volumes)
{
    DriveMap map;
    map.m_automatic = true;
    map.set('C', driveC);
    map.rescan(volumes);
    return map;
}

void DriveMap::rescan(const std::vector<std::string>& volumes)
{
    if (!m_automatic)
        return;
    const size_t firstVolume = static_cast<size_t>(slot('D'));
    const auto device = m_watch.device ? m_watch.device : systemDevice;
    for (size_t i = firstVolume; i < m_roots.size(); ++i) {
        // A volume still listed, but on another device now, is another card.
        if (std::find(volumes.begin(), volumes.end(), m_roots[i]) == volumes.end() ||
            (m_devices[i] && device(m_roots[i]) != m_devices[i])) {
            m_roots[i].clear();
            m_devices[i].reset();
        }
    }
    for (const std::string& volume : volumes) {
        if (std::find(m_roots.begin() + static_cast<std::ptrdiff_t>(firstVolume), m_roots.end(), volume) !=
            m_roots.end())
            continue;
        const auto free = std::find(m_roots.begin() + static_cast<std::ptrdiff_t>(firstVolume), m_roots.end(),
                                    std::string());
        if (free == m_roots.end())
            break;
        *free = volume;
        m_devices[static_cast<size_t>(free - m_roots.begin())] = device(volume);
    }
}

void DriveMap::rescanSystem()
{
    if (!m_automatic)
        return;
    rescan(m_watch.volumes ? m_watch.volumes() : systemVolumes());
}

void DriveMap::setVolumeWatch(VolumeWatch watch)
{
    m_watch = std::move(watch);
}

std::optional<std::string> DriveMap::volumeGone(char letter) const
{
    const int i = slot(letter);
    if (i < 0 || !m_devices[static_cast<size_t>(i)])
        return std::nullopt;
    const std::string& root = m_roots[static_cast<size_t>(i)];
    const auto device = m_watch.device ? m_watch.device(root) : systemDevice(root);
    if (device == m_devices[static_cast<size_t>(i)])
        return std::nullopt;
    return "the card is no longer there: " + std::string(1, static_cast<char>(std::toupper(letter))) +
           ": stood for the volume mounted at " + root;
}

DriveMap DriveMap::fromEnvironment()
{
    if (const char* value = std::getenv("KRT_DRIVES"); value && *value) {
        std::vector<std::string> problems;
        DriveMap map = fromVariable(value, &problems);
        map.m_problems = std::move(problems);
        // Without C: there is no backup copy and no staging folder: SAVE
        // would report success with nothing kept on the PC.
        if (!map.nativeRoot('C')) {
            std::string problem;
            if (const auto own = pcFolder(systemPcFolderPlaces(), &problem))
                map.set('C', *own);
            else
                map.m_problems.push_back(problem);
        }
        return map;
    }
    std::string problem;
    const std::optional<std::string> own = pcFolder(systemPcFolderPlaces(), &problem);
    DriveMap map = automatic(own.value_or(std::string()), {});
    if (!own)
        map.m_problems.push_back(problem);
    map.rescanSystem();
    return map;
}

void DriveMap::set(char letter, std::string nativeDir)
{
    const int i = slot(letter);
    if (i >= 0)
        m_roots[static_cast<size_t>(i)] = std::move(nativeDir);
}

std::optional<std::string> DriveMap::nativeRoot(char letter) const
{
    const int i = slot(letter);
    if (i < 0 || m_roots[static_cast<size_t>(i)].empty())
        return std::nullopt;
    return m_roots[static_cast<size_t>(i)];
}

std::optional<std::string> DriveMap::toNative(std::string_view path) const
{
    const bool hasDrive = path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
    if (!hasDrive)
        return std::string(path);
    const std::optional<std::string> root = nativeRoot(path[0]);
    if (!root)
        return std::nullopt;

    std::string rest(path.substr(2));
    std::replace(rest.begin(), rest.end(), '\\', '/');
    while (!rest.empty() && rest.front() == '/')
        rest.erase(rest.begin());
    std::string native = *root;
    if (rest.empty())
        return native;
    if (native.empty() || native.back() != '/')
        native.push_back('/');
    return native + rest;
}

bool DriveMap::isUsable(char letter) const
{
    const std::optional<std::string> root = nativeRoot(letter);
    if (!root)
        return false;
    DIR* dir = ::opendir(root->c_str());
    if (!dir)
        return false;
    ::closedir(dir);
    return true;
}

/*
 * Carries out file operations named by Windows-style paths ("E:\GSM\TQ270.TXT") on the native file
 * system, through the DriveMap's translation. nativePath() also refuses any path that climbs out
 * of its drive's folder with ".." or through a link. Queries use nativePath() and answer false or
 * nothing on failure. Operations that change things use nativeOrFail(), which also refuses a
 * letter whose card has gone and stores the reason through fail(). writeFile() writes a hidden
 * temporary file in the target's folder, syncs it, renames it over the target and syncs the
 * folder; removeSaveTemporaries() clears temporaries a failed save left behind. Folders made and
 * new files written on C: are given modes that only the user can use.
 */
#include "platform/FileSystem.h"

#include "platform/DosAttributes.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <cstring>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

bool statPath(const std::string& path, struct stat& st)
{
    // lstat, not stat: a link is reported as itself, so a dangling link still exists and callers
    // can see S_ISLNK.
    return ::lstat(path.c_str(), &st) == 0;
}

bool hasNoWriteBits(const struct stat& st)
{
    // Read-only in the DOS sense means no write bit for anyone; a file writable only by its group
    // still counts as writable.
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

std::string parentOf(const std::string& path)
{
    const std::filesystem::path p(path);
    std::string parent = p.parent_path().string();
    // A bare name such as "A.TXT" has an empty parent_path; "." gives the working folder instead,
    // so the folder can still be opened and synced.
    return parent.empty() ? std::string(".") : parent;
}

bool writeAll(int fd, std::string_view bytes)
{
    // write may store fewer bytes than asked, so the loop continues until all are written, retries
    // on EINTR and stops on any other error with errno left set.
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool hasDriveLetter(std::string_view path)
{
    return path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
}

std::optional<std::string> realPath(const std::string& path)
{
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved)
        return std::nullopt;
    std::string out(resolved);
    std::free(resolved);
    return out;
}

bool isInside(const std::string& path, const std::string& folder)
{
    // With "/" as root every absolute path is inside; the general test below would demand a '/'
    // right after the prefix and fail.
    if (folder == "/")
        return true;
    // The separator check keeps "/media/CARD2" from counting as inside "/media/CARD".
    return path == folder || (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
                              path[folder.size()] == '/');
}

// A card may hold links to anywhere; the tool acts only below the folder the
// drive letter stands for. Every existing link on the way is resolved, and a
// path that leaves the root, or climbs with "..", is not the drive's.
bool staysBelow(const std::string& root, std::string_view rest)
{
    const std::optional<std::string> realRoot = realPath(root);
    if (!realRoot)
        return true; // nothing of the drive exists to escape from; operations fail on their own
    // The walk starts from the unresolved root, so the root may itself be a link; only links below
    // it are resolved. For root /media/me/CARD and rest "GSM/A.TXT", it checks /media/me/CARD/GSM,
    // then /media/me/CARD/GSM/A.TXT.
    std::string current = root;
    while (!rest.empty()) {
        const size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        if (part.empty() || part == ".")
            continue;
        // Any ".." refuses the path, even one such as "GSM/../A.TXT" that would end back inside
        // the root.
        if (part == "..")
            return false;
        current += '/';
        current += part;
        struct stat st{};
        // Once a part is missing, nothing after it can exist either, so the rest is accepted
        // unchecked.
        if (::lstat(current.c_str(), &st) != 0)
            return true; // what does not exist yet cannot lead elsewhere
        if (S_ISLNK(st.st_mode)) {
            const std::optional<std::string> target = realPath(current);
            // realpath resolves the whole chain of links; a dangling link, for which it fails, is
            // refused as well.
            if (!target || !isInside(*target, *realRoot))
                return false;
        }
    }
    return true;
}

// The name of a save's temporary file: hidden, and recognisable so that one
// left by a save that never finished can be removed later.
constexpr std::string_view kTempPrefix = ".krt-save-";
constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::size_t kTempUniqueLength = 6;

bool isAlnum(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

bool isSaveTemporaryName(std::string_view name)
{
    // With a 10-character prefix, 6 unique characters and a 4-character suffix, only names of
    // exactly 20 characters, such as ".krt-save-a1B2c3.tmp", can match.
    if (name.size() != kTempPrefix.size() + kTempUniqueLength + kTempSuffix.size() || !name.starts_with(kTempPrefix) ||
        !name.ends_with(kTempSuffix))
        return false;
    const std::string_view unique = name.substr(kTempPrefix.size(), kTempUniqueLength);
    return std::all_of(unique.begin(), unique.end(), isAlnum);
}

void syncFolder(const std::string& folder)
{
    // fsync on the folder makes a rename within it durable; a failure here is ignored, as the file
    // itself is already in place.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    (void)::fsync(fd);
    ::close(fd);
}

} // namespace

FileSystem::FileSystem(const DriveMap& drives) : m_drives(drives) {}

std::optional<std::string> FileSystem::nativePath(std::string_view path) const
{
    std::optional<std::string> native = m_drives.toNative(path);
    // A trailing separator would make "E:\GSM\" and "E:\GSM" different names.
    while (native && native->size() > 1 && native->back() == '/')
        native->pop_back();
    // A path without a drive letter is taken as native and is not checked against any root.
    if (!native || !hasDriveLetter(path))
        return native;
    const std::optional<std::string> root = m_drives.nativeRoot(path[0]);
    // staysBelow walks only the part after the root; min covers a native path shorter than the
    // root. For root "/media/me/CARD/" and "E:\", toNative gives the root, stripping makes it 14
    // characters against 15, and the rest is empty.
    if (!root || !staysBelow(*root, native->substr(std::min(native->size(), root->size()))))
        return std::nullopt;
    return native;
}

bool FileSystem::exists(std::string_view path) const
{
    const auto native = nativePath(path);
    struct stat st{};
    return native && statPath(*native, st);
}

bool FileSystem::isDirectory(std::string_view path) const
{
    const auto native = nativePath(path);
    struct stat st{};
    // stat follows links, unlike statPath, so a link to a folder counts as a folder; nativePath
    // has already refused links that leave the drive.
    return native && ::stat(native->c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FileSystem::isFile(std::string_view path) const
{
    const auto native = nativePath(path);
    struct stat st{};
    return native && ::stat(native->c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FileSystem::fail(std::string reason) const
{
    // Returns false so that a check can end with "return fail(...)".
    m_lastError = std::move(reason);
    return false;
}

bool FileSystem::failWithErrno() const
{
    return fail(std::strerror(errno));
}

std::optional<std::string> FileSystem::nativeOrFail(std::string_view path) const
{
    auto native = nativePath(path);
    // Nothing is written through a letter whose card has gone: the folder
    // left behind is the PC's own disk.
    if (native && hasDriveLetter(path)) {
        // Checked only for a path that translated; a letter seen as a card whose device has
        // changed is refused before anything touches its folder.
        if (const auto gone = m_drives.volumeGone(path[0])) {
            fail(*gone);
            return std::nullopt;
        }
    }
    if (native)
        return native;
    // An unmapped letter is one reason for no native path; the other is a path that staysBelow
    // refused.
    if (hasDriveLetter(path) && !m_drives.nativeRoot(path[0]))
        fail("no drive " + std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])))) +
             ":");
    else
        fail("the path leads out of the folder of its drive");
    return std::nullopt;
}

bool FileSystem::isOnPcDrive(const std::string& native) const
{
    std::optional<std::string> root = m_drives.nativeRoot('C');
    // Without stripping, a root "/home/u/drive_c/" would make isInside look for
    // "/home/u/drive_c//".
    while (root && root->size() > 1 && root->back() == '/')
        root->pop_back();
    return root && isInside(native, *root);
}

bool FileSystem::createDirectory(std::string_view path)
{
    const auto native = nativeOrFail(path);
    if (!native)
        return false;
    // C: holds the backup copies, sending password included: its folders
    // are the user's alone.
    return ::mkdir(native->c_str(), isOnPcDrive(*native) ? 0700 : 0777) == 0 || failWithErrno();
}

bool FileSystem::removeDirectory(std::string_view path)
{
    const auto native = nativePath(path);
    // Unlike the other changing operations, this one leaves no reason through fail().
    return native && ::rmdir(native->c_str()) == 0;
}

std::vector<std::string> FileSystem::list(std::string_view path) const
{
    std::vector<std::string> names;
    const auto native = nativePath(path);
    if (!native)
        return names;
    DIR* dir = ::opendir(native->c_str());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    // Sorted, so the order of names does not depend on readdir.
    std::sort(names.begin(), names.end());
    return names;
}

bool FileSystem::deleteFile(std::string_view path)
{
    const auto native = nativeOrFail(path);
    struct stat st{};
    if (!native)
        return false;
    // statPath does not follow links, so a link is deleted itself, never its target, and a link to
    // a folder is not refused as a folder.
    if (!statPath(*native, st))
        return failWithErrno();
    if (S_ISDIR(st.st_mode))
        return fail("it is a folder");
    // A read-only file is refused even though unlink needs only write permission on the folder.
    if (hasNoWriteBits(st))
        return fail("the file is read-only");
    return ::unlink(native->c_str()) == 0 || failWithErrno();
}

bool FileSystem::rename(std::string_view from, std::string_view to)
{
    const auto src = nativeOrFail(from);
    const auto dst = src ? nativeOrFail(to) : std::nullopt;
    struct stat st{};
    struct stat target{};
    if (!src || !dst)
        return false;
    if (!statPath(*src, st))
        return failWithErrno();
    // rename never overwrites; even a dangling link at the new name counts as taken.
    if (statPath(*dst, target))
        return fail("the new name is taken");
    // Folders are renamed whatever their write bits.
    if (!S_ISDIR(st.st_mode) && hasNoWriteBits(st))
        return fail("the file is read-only");
    return ::rename(src->c_str(), dst->c_str()) == 0 || failWithErrno();
}

bool FileSystem::replace(std::string_view from, std::string_view to)
{
    const auto src = nativeOrFail(from);
    const auto dst = src ? nativeOrFail(to) : std::nullopt;
    struct stat st{};
    struct stat target{};
    if (!src || !dst)
        return false;
    if (!statPath(*src, st))
        return failWithErrno();
    // Only regular files are moved, so a link or folder is never put in a file's place.
    if (!S_ISREG(st.st_mode))
        return fail("it is not a file");
    if (statPath(*dst, target)) {
        if (!S_ISREG(target.st_mode))
            return fail("something other than a file stands there");
        if (hasNoWriteBits(target))
            return fail("the file is read-only");
    }
    if (::rename(src->c_str(), dst->c_str()) != 0)
        return failWithErrno();
    // The folder of the destination is synced so the rename itself survives a crash.
    syncFolder(parentOf(*dst));
    return true;
}

namespace {

// Opening a FIFO or a device waits for a writer or the hardware, and a link
// may lead off the drive: only a regular file is opened, and the open itself
// cannot block. -1 when the path is anything else.
int openRegularFile(const std::string& native, struct stat& st)
{
    // A link is refused before opening; O_NOFOLLOW refuses it again at open, and fstat checks the
    // opened file, in case the path changed between the two.
    if (!statPath(native, st) || !S_ISREG(st.st_mode))
        return -1;
    const int fd = ::open(native.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Up to `limit` bytes; nothing when more are there and `wholeOnly` is set.
std::optional<std::string> readUpTo(int fd, std::size_t limit, bool wholeOnly)
{
    std::string bytes;
    char buf[65536];
    for (;;) {
        // room is what may still be read. For limit 100 and a 150-byte file, wholeOnly asks a full
        // buffer, gets 150 and returns nothing; readFileHead asks 100, gets 100 and stops when
        // room reaches 0.
        const std::size_t room = limit - bytes.size();
        const std::size_t ask = wholeOnly ? sizeof buf : std::min(sizeof buf, room);
        // Only reached with wholeOnly unset, since wholeOnly never lets bytes exceed the limit.
        if (ask == 0)
            break;
        const ssize_t n = ::read(fd, buf, ask);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 || (wholeOnly && static_cast<size_t>(n) > room))
            return std::nullopt; // a read error, or the file grew past the limit while it was read
        if (n == 0)
            break;
        bytes.append(buf, static_cast<size_t>(n));
    }
    return bytes;
}

} // namespace

std::optional<std::string> FileSystem::readFile(std::string_view path, std::size_t maxBytes) const
{
    const auto native = nativePath(path);
    struct stat st{};
    const int fd = native ? openRegularFile(*native, st) : -1;
    if (fd < 0)
        return std::nullopt;
    std::optional<std::string> bytes;
    // st comes from fstat on the open file; a file already larger than maxBytes is refused unread.
    if (static_cast<std::uintmax_t>(st.st_size) <= maxBytes)
        bytes = readUpTo(fd, maxBytes, true);
    ::close(fd);
    return bytes;
}

std::optional<std::string> FileSystem::readFileHead(std::string_view path, std::size_t maxBytes) const
{
    const auto native = nativePath(path);
    struct stat st{};
    const int fd = native ? openRegularFile(*native, st) : -1;
    if (fd < 0)
        return std::nullopt;
    std::optional<std::string> bytes = readUpTo(fd, maxBytes, false);
    ::close(fd);
    return bytes;
}

bool FileSystem::canReplace(std::string_view path) const
{
    const auto native = nativeOrFail(path);
    struct stat st{};
    if (!native)
        return false;
    // A missing file can be created, so it counts as replaceable.
    if (!statPath(*native, st))
        return true;
    if (!S_ISREG(st.st_mode))
        return fail("something other than a file stands there");
    if (hasNoWriteBits(st))
        return fail("the file is read-only");
    return true;
}

bool FileSystem::writeFile(std::string_view path, std::string_view bytes)
{
    if (!canReplace(path))
        return false;
    const auto native = nativePath(path);
    struct stat st{};
    // Whether the target existed decides both its new mode and whether its DOS marks carry over.
    const bool existed = statPath(*native, st);

    const std::string folder = parentOf(*native);
    std::string tmpl = folder + "/" + std::string(kTempPrefix) + std::string(kTempUniqueLength, 'X') +
                       std::string(kTempSuffix);
    // mkstemps fills the six X before the 4-character suffix and creates the file exclusively, so
    // two saves cannot share it.
    const int fd = ::mkstemps(tmpl.data(), static_cast<int>(kTempSuffix.size()));
    if (fd < 0)
        return errno == ENOENT ? fail("the folder does not exist") : failWithErrno();
    DosAttributes::write(tmpl, FileAttribute::Hidden);
    // What lies on C: (the backup copies with the sending password) is for
    // the user alone, a copy written by an earlier version too.
    const bool onPc = isOnPcDrive(*native);
    // An existing file keeps its mode; a new file on C: gets 0600; elsewhere 0666 less the umask,
    // which can only be read by setting it and setting it back.
    mode_t mode = existed ? (st.st_mode & 07777) : onPc ? 0600 : [] {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return static_cast<mode_t>(0666 & ~mask);
    }();
    // Even an existing file's mode loses group and other bits on C:, so 0644 becomes 0600.
    if (onPc)
        mode &= ~static_cast<mode_t>(S_IRWXG | S_IRWXO);
    const bool ok = writeAll(fd, bytes) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    // errno is saved before close, which may change it.
    const int writeErrno = errno;
    ::close(fd);
    // The hidden and system marks belong to the file, not to its bytes.
    const unsigned dosBits = existed ? DosAttributes::read(*native) : 0;
    if (!ok || ::rename(tmpl.c_str(), native->c_str()) != 0) {
        // If writing failed, its saved errno is the reason; otherwise the rename's errno is.
        const int reason = ok ? errno : writeErrno;
        ::unlink(tmpl.c_str());
        return fail(std::strerror(reason));
    }
    // The new file takes the old file's marks, not the temporary's hidden one.
    DosAttributes::write(*native, dosBits);
    syncFolder(folder);
    return true;
}

void FileSystem::removeSaveTemporaries(std::string_view folder)
{
    const auto native = nativePath(folder);
    if (!native)
        return;
    for (const std::string& name : list(folder)) {
        if (!isSaveTemporaryName(name))
            continue;
        const std::string path = *native + "/" + name;
        struct stat st{};
        if (statPath(path, st) && S_ISREG(st.st_mode))
            ::unlink(path.c_str());
    }
}

bool FileSystem::isSameFile(std::string_view a, std::string_view b) const
{
    const auto first = nativePath(a);
    const auto second = nativePath(b);
    struct stat x{};
    struct stat y{};
    return first && second && statPath(*first, x) && statPath(*second, y) && x.st_dev == y.st_dev &&
           x.st_ino == y.st_ino;
}

std::optional<unsigned> FileSystem::attributes(std::string_view path) const
{
    const auto native = nativePath(path);
    struct stat st{};
    if (!native || !statPath(*native, st))
        return std::nullopt;
    // Every non-folder carries Archive; ReadOnly and the stored DOS marks are added on top.
    unsigned attrs = S_ISDIR(st.st_mode) ? FileAttribute::Directory : FileAttribute::Archive;
    if (hasNoWriteBits(st))
        attrs |= FileAttribute::ReadOnly;
    attrs |= DosAttributes::read(*native);
    return attrs;
}

bool FileSystem::setAttributes(std::string_view path, unsigned attributes)
{
    const auto native = nativePath(path);
    struct stat st{};
    // Attribute changes never follow a link: they would change the file it
    // points to, which may lie anywhere.
    if (!native || !statPath(*native, st) || S_ISLNK(st.st_mode))
        return false;
    mode_t mode = st.st_mode & 07777;
    // Clearing ReadOnly adds only the owner's write bit, and only to a file that had no write bit
    // at all.
    if (attributes & FileAttribute::ReadOnly)
        mode &= ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH);
    else if (hasNoWriteBits(st))
        mode |= S_IWUSR;
    if (mode != (st.st_mode & 07777) && ::chmod(native->c_str(), mode) != 0)
        return false;
    DosAttributes::write(*native, attributes);
    return true;
}

bool FileSystem::isReadOnly(std::string_view path) const
{
    const auto attrs = attributes(path);
    return attrs && (*attrs & FileAttribute::ReadOnly);
}

bool FileSystem::isSymbolicLink(std::string_view path) const
{
    const auto native = nativePath(path);
    struct stat st{};
    return native && statPath(*native, st) && S_ISLNK(st.st_mode);
}

std::optional<std::uintmax_t> FileSystem::freeSpace(std::string_view path) const
{
    const auto native = nativePath(path);
    struct statvfs fs{};
    if (!native || ::statvfs(native->c_str(), &fs) != 0)
        return std::nullopt;
    // f_bavail counts blocks free to unprivileged users, in units of f_frsize.
    return static_cast<std::uintmax_t>(fs.f_bavail) * fs.f_frsize;
}

bool FileSystem::setExecutable(std::string_view path)
{
    const auto native = nativePath(path);
    struct stat st{};
    if (!native || !statPath(*native, st) || !S_ISREG(st.st_mode))
        return false;
    // Only the owner's execute bit is added; the other bits stay as they were.
    return ::chmod(native->c_str(), (st.st_mode & 07777) | S_IXUSR) == 0;
}

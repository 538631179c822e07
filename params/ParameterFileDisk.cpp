/*
 * Puts ParameterFile values on a FileSystem. check reads the bytes at a path within a size bound
 * and passes them to ParameterFile::check, correcting the verdict when the read gave nothing
 * though something stands there. write makes a missing folder, then writes either the whole new
 * bytes or the writes merged over the present file. keepReplaced copies a file about to be deleted
 * into the replaced-files folder under a time stamp, and removePlainLeftovers deletes the plain
 * leftover beside an encoded file.
 */
#include "params/ParameterFileDisk.h"

#include "params/ParameterFileCodec.h"
#include "platform/CUtil.h"
#include "platform/FileSystem.h"
#include "platform/IniFile.h"
#include "platform/WriteFailure.h"

#include <cstdio>

namespace ParameterFileDisk {

namespace {

std::string folderOf(const std::string& path)
{
    // Only a backslash separates folders here; a path without one has no folder, so write makes
    // none.
    const std::size_t slash = path.find_last_of('\\');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

} // namespace

FileCheck check(const FileSystem& files, const ModelDescriptor& model, std::string_view path)
{
    // An encoded file is decoded no further than its size limit, so a larger
    // one is read only that far, never whole.
    const auto bytes = model.isEncrypted() ? files.readFileHead(path, ParameterFileCodec::kMaxTextBytes)
                                           : files.readFile(path, IniFile::kMaxFileBytes);
    FileCheck out = ParameterFile::check(model, bytes);
    // A read that gave nothing while the path exists means either a file beyond the read's bound
    // (TooLarge) or something that is not a file (Unreadable). With nothing at the path, Missing
    // stands.
    if (!bytes && files.exists(path))
        out.verdict = files.isFile(path) ? FileCheck::Verdict::TooLarge : FileCheck::Verdict::Unreadable;
    return out;
}

std::string WriteFailure::text() const
{
    return folder.empty() ? cause : "the folder " + folder + " could not be made: " + cause;
}

bool write(FileSystem& files, const ParameterFile& file, const std::string& path, WriteMode mode,
           WriteFailure& failure)
{
    // The drive's root ("E:") is never made.
    if (const std::string folder = folderOf(path);
        folder.size() > 2 && !files.isDirectory(folder) && !files.createDirectory(folder)) {
        failure = {folder, folderFailureCause(files, folder)};
        return false;
    }
    bool ok = false;
    if (file.model().isEncrypted()) {
        // The encoded file has always been replaced whatever its read-only mark.
        CUtil::ClearReadOnlyAttribute(files, path);
        ok = files.writeFile(path, file.bytes());
    } else if (mode == WriteMode::Replace) {
        ok = files.writeFile(path, file.bytes());
    } else {
        IniFile existing(files, path);
        existing.apply(file.writes());
        ok = existing.save();
    }
    // The failure carries no folder, so its text is the cause alone.
    if (!ok)
        failure = {{}, writeFailureCause(files, path)};
    return ok;
}

std::string keepReplaced(FileSystem& files, const std::string& path, const LocalDateTime& now, std::string& cause)
{
    const std::optional<std::string> bytes = files.readFile(path);
    // When the file cannot be read, nothing is copied and no folder is made.
    if (!bytes) {
        cause = "it cannot be read";
        return {};
    }
    const std::string parent = folderOf(kReplacedFolder);
    // The parent comes first, so the inner Replaced folder has a place to be made in.
    for (const std::string& folder : {parent, std::string(kReplacedFolder)}) {
        if (!files.isDirectory(folder) && !files.createDirectory(folder)) {
            cause = "the folder " + folder + " could not be made: " + folderFailureCause(files, folder);
            return {};
        }
    }
    char stamp[32];
    // Zero-padded fields, largest unit first, make the copies' names sort by the time of
    // replacement.
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d%02d%02d", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    // A path without a backslash gives npos + 1 = 0, the whole path.
    const std::string name = path.substr(path.find_last_of('\\') + 1);
    std::string copy = std::string(kReplacedFolder) + "\\" + stamp + " " + name;
    // Two files of one name replaced within a second keep both.
    for (int n = 2; files.exists(copy); ++n)
        copy = std::string(kReplacedFolder) + "\\" + stamp + " (" + std::to_string(n) + ") " + name;
    if (!files.writeFile(copy, *bytes)) {
        cause = writeFailureCause(files, copy);
        return {};
    }
    return copy;
}

void removePlainLeftovers(FileSystem& files, const ModelDescriptor& model, const std::string& folder)
{
    // Only encoded models leave a plain text behind, so a plain model's folder is left untouched.
    if (!model.isEncrypted())
        return;
    // The name is appended directly, so `folder` must end with a backslash.
    const std::string path = folder + std::string(model.listEntry) + "-TMP";
    if (!files.exists(path))
        return;
    // The read-only mark is cleared first, as write does for the encoded file.
    CUtil::ClearReadOnlyAttribute(files, path);
    files.deleteFile(path);
}

} // namespace ParameterFileDisk

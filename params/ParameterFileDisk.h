#pragma once

#include "params/ParameterFile.h"

#include <string>
#include <string_view>

class FileSystem;

/// A parameter file on a drive: what stands at its place, and writing one.
namespace ParameterFileDisk {

/// What the file at `path` is for the model.
[[nodiscard]] FileCheck check(const FileSystem& files, const ModelDescriptor& model, std::string_view path);

enum class WriteMode
{
    /// Over the file that is there: keys the save does not write stay
    /// (the main dialogs, which never rewrite a file as a whole).
    Merge,
    /// A clean file, whatever stood there (krt-cli with --yes).
    Replace,
};

/// Why a write failed: the folder that could not be made (empty when the
/// file itself failed) and the cause ("No space left on device", "the file
/// is read-only").
struct WriteFailure
{
    std::string folder;
    std::string cause;

    /// "the folder E:\GSM could not be made: …", or the cause.
    [[nodiscard]] std::string text() const;
};

/// Writes the file at `path`, making its folder first when it is missing,
/// in one step (a failure leaves the old file whole). False with why in
/// `failure`.
bool write(FileSystem& files, const ParameterFile& file, const std::string& path, WriteMode mode,
           WriteFailure& failure);

/// Where a file that opening deletes is kept first, byte for byte, under
/// the time and its name ("2026-12-13 061800 TQ270.TXT"): a file the camera
/// must not meet may still be the user's.
inline constexpr const char* kReplacedFolder = "C:\\TavrinoxaBackup\\Replaced";

/// Copies the file at `path` into the replaced-files folder; the copy's
/// path, or empty with why in `cause`.
[[nodiscard]] std::string keepReplaced(FileSystem& files, const std::string& path, const LocalDateTime& now,
                                       std::string& cause);

/// Deletes the plain text an encoded file's older tools, or a crash, left
/// beside it in `folder` ("E:\GSM\"): the camera's passwords in the clear.
void removePlainLeftovers(FileSystem& files, const ModelDescriptor& model, const std::string& folder);

} // namespace ParameterFileDisk

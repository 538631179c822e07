/*
 * Finds the drive-letter paths where this model's card file can be saved, and picks the file the
 * parameters are read from when the dialog opens. search rebuilds the core's target list and
 * clears leftover temporary files. It then loads the valid card file on the last such drive;
 * failing that, the backup copy or defaults. It records what happened in the core's open outcome.
 * refresh keeps the list in step with the drives as they come and go. removeFromOtherDisks runs
 * after a save and deletes this model's valid files from every drive but the save target's.
 */
#include "params/TargetDisks.h"

#include "context/AppContext.h"
#include "params/MainParaCore.h"
#include "params/ParameterFileDisk.h"
#include "platform/CUtil.h"
#include "platform/Debug.h"

namespace TargetDisks {

namespace {

/// Deletes a file at the model's place that is not the model's, once a copy
/// of it is kept on the PC: it may be the user's only copy of settings a
/// camera cannot read (another editor's byte-order mark, say). Without a
/// copy, the file stays.
bool deleteKeepingACopy(AppContext& context, const std::string& path, std::string& why)
{
    FileSystem& files = context.files();
    // A FIFO or a device holds nothing to keep.
    if (!files.isFile(path)) {
        if (files.deleteFile(path))
            return true;
        why = files.lastError();
        return false;
    }
    std::string cause;
    // keepReplaced returns the path of the kept copy, or an empty string with the reason in cause
    // when no copy could be made.
    const std::string copy = ParameterFileDisk::keepReplaced(files, path, context.clock().now(), cause);
    // An empty copy path means nothing was kept, so the file is left where it is and why tells the
    // caller.
    if (copy.empty()) {
        why = "no copy could be kept on the PC: " + cause;
        debugOut("not deleted: " + path + ": " + why);
        return false;
    }
    debugOut("kept " + path + " as " + copy + " before deleting it");
    // The kept copy stays on the PC even if this delete then fails.
    if (!files.deleteFile(path)) {
        why = files.lastError();
        return false;
    }
    return true;
}

// The drive letter is the root's first character, 'E' for "E:\\", so root must not be empty.
bool usable(const AppContext& context, const std::string& root)
{
    return context.drives().isUsable(root.front());
}

// The model's relative path is appended to the root, so root "E:\\" and a relative path
// "GSM\\TQ270.TXT" give "E:\\GSM\\TQ270.TXT".
std::string cardPath(const MainParaCore& core, const std::string& root)
{
    return root + core.fileTexts().relativeCardPath;
}

} // namespace

// The function-static array is built once, on the first call. Entry i is 'C' plus i, so index 0 is
// "C:\\", index 1 is "D:\\", and so on for kRootCount letters.
const std::array<std::string, kRootCount>& driveRoots()
{
    static const std::array<std::string, kRootCount> roots = [] {
        std::array<std::string, kRootCount> r;
        for (int i = 0; i < kRootCount; ++i)
            r[static_cast<std::size_t>(i)] = std::string(1, static_cast<char>('C' + i)) + ":\\";
        return r;
    }();
    return roots;
}

void search(AppContext& context, MainParaCore& core)
{
    FileSystem& files = context.files();
    MessageService& messages = context.messages();
    SaveTargetList& list = core.saveTargets();
    // The list is rebuilt from nothing and the drives rescanned, so a drive removed since the last
    // search is not offered.
    list.clear();
    context.rescanDrives();
    // Saves killed midway leave their temporary files in the folders written to.
    files.removeSaveTemporaries(core.fileTexts().backupFolder);

    bool found = false;
    int lastUsable = -1;
    // Every usable drive is listed, whether its file is valid or not.
    for (int i = 0; i < kRootCount; ++i) {
        const std::string& root = driveRoots()[static_cast<std::size_t>(i)];
        if (!usable(context, root))
            continue;
        files.removeSaveTemporaries(root + core.fileTexts().folder);
        core.removeTemporaryPlainFiles(root);
        const std::string path = cardPath(core, root);
        // The encoded file is opened as its plain text once was: without
        // its read-only mark, so that a later save can replace it.
        if (core.variant() == MainParaCore::Variant::Encrypted)
            CUtil::ClearReadOnlyAttribute(files, path);
        list.insertSorted(path);
        // Each valid file becomes the save target in turn, so the last one in letter order wins:
        // with valid files on E: and G:, G: is read.
        if (core.IsValidParameterFile(path)) {
            found = true;
            core.setSaveTarget(path);
        } else if (!found) {
            lastUsable = i;
        }
    }

    OpenOutcome outcome;
    if (found) {
        list.selectText(core.saveTarget());
        core.Mng_AllPara(MainParaCore::kRead, MainParaCore::kCardFile);
        outcome.source = OpenOutcome::Source::CardFile;
        outcome.path = core.saveTarget();
        core.setOpenOutcome(std::move(outcome));
        return;
    }
    // There is no usable drive at all. Defaults are loaded and an error is shown, and the save
    // target is left as it was.
    if (lastUsable < 0) {
        core.Mng_AllParaSetDefault();
        outcome.noDrive = true;
        core.setOpenOutcome(std::move(outcome));
        messages.error("No disk is valid !");
        return;
    }

    // The listed paths differ only in their letter, so the sorted list's last item is the card
    // path on lastUsable.
    list.selectLast();
    const std::string& root = driveRoots()[static_cast<std::size_t>(lastUsable)];
    files.createDirectory(root + core.fileTexts().folder);
    const std::string path = cardPath(core, root);
    // A file already here failed the validity check. It is recorded as refused together with what
    // checkFile found, and it is deleted only once a copy of it is kept.
    if (files.exists(path)) {
        OpenOutcome::Refused refused{path, core.checkFile(path)};
        // The read-only mark is cleared first, so that the delete can succeed.
        CUtil::ClearReadOnlyAttribute(files, path);
        std::string why;
        refused.deleted = deleteKeepingACopy(context, path, why);
        outcome.refused.push_back(std::move(refused));
        if (!outcome.refused.back().deleted)
            messages.show({"Can't delete invalid file \"" + path + " \",\nPlease delete it manually!",
                           MessageTitle::Tips, MessageIcon::Warning, MessageButtons::Ok, why});
    }
    core.setSaveTarget(path);

    const ModelFileTexts& texts = core.fileTexts();
    // The backup copy is read when it is valid; otherwise defaults are loaded and an invalid
    // backup is refused like the card file.
    if (files.isDirectory(texts.backupFolder)) {
        if (core.IsValidParameterFile(texts.backupPath)) {
            core.Mng_AllPara(MainParaCore::kRead, MainParaCore::kBackupCopy);
            outcome.source = OpenOutcome::Source::BackupCopy;
            outcome.path = texts.backupPath;
        } else {
            core.Mng_AllParaSetDefault();
            // The backup's read-only mark is respected: it may be the user's.
            if (files.exists(texts.backupPath)) {
                OpenOutcome::Refused refused{texts.backupPath, core.checkFile(texts.backupPath)};
                std::string why;
                // When canReplace is false the delete is not tried at all, so why is still empty
                // and takes the file system's last error.
                refused.deleted = files.canReplace(texts.backupPath) &&
                                  deleteKeepingACopy(context, texts.backupPath, why);
                if (why.empty())
                    why = files.lastError();
                outcome.refused.push_back(std::move(refused));
                if (!outcome.refused.back().deleted)
                    messages.show({"Can't delete invalid back-up file,\nPlease delete it manually!",
                                   MessageTitle::Tips, MessageIcon::Warning, MessageButtons::Ok, why});
            }
        }
    } else {
        // Without a backup folder there is nothing to read. The folder is created for a later
        // save, and defaults are loaded.
        files.createDirectory(texts.backupFolder);
        core.Mng_AllParaSetDefault();
    }
    core.setOpenOutcome(std::move(outcome));
}

// Appends the card path of each newly usable drive to the list and drops the paths whose drive is
// gone. Returns true when anything changed, so the caller redraws only then.
bool refresh(AppContext& context, MainParaCore& core)
{
    SaveTargetList& list = core.saveTargets();
    context.rescanDrives();
    bool changed = false;
    for (const std::string& root : driveRoots()) {
        const std::string path = cardPath(core, root);
        const bool isListed = list.contains(path);
        if (usable(context, root)) {
            if (!isListed) {
                list.append(path);
                changed = true;
            }
        } else if (isListed) {
            list.remove(path);
            // After a removal the selection moves to the last item, and the save target follows it
            // when the list is not empty.
            list.selectLast();
            if (list.selected() >= 0)
                core.setSaveTarget(list.items()[static_cast<std::size_t>(list.selected())]);
            changed = true;
        }
    }
    return changed;
}

void removeFromOtherDisks(AppContext& context, MainParaCore& core)
{
    FileSystem& files = context.files();
    // The first three characters are the root, "E:\\" of "E:\\GSM\\TQ270.TXT".
    const std::string targetRoot = core.saveTarget().substr(0, 3);
    for (const std::string& root : driveRoots()) {
        // Drives without the model's folder are skipped, and so is the save target's own drive.
        if (root == targetRoot || !files.isDirectory(root + core.fileTexts().folder))
            continue;
        const std::string path = cardPath(core, root);
        // A card reachable under two letters holds the saved file under both.
        if (!core.IsValidParameterFile(path) || files.isSameFile(path, core.saveTarget()))
            continue;
        CUtil::ClearReadOnlyAttribute(files, path);
        core.removeTemporaryPlainFiles(root);
        // A failed delete only warns, and the loop goes on to the remaining drives.
        if (!files.deleteFile(path))
            context.messages().warning("Can't delete \"" + path + "\",Please delete it manually!",
                                       MessageTitle::KrtTips);
    }
}

} // namespace TargetDisks

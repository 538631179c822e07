/*
 * Chooses what opening a card loads: the card file, else the backup copy, else the camera
 * defaults. summary() turns that choice into the single line the user is shown.
 */
#include "params/OpenOutcome.h"

#include "camera/CameraDefaults.h"

std::string OpenOutcome::summary() const
{
    const auto refusedLine = [this]() -> std::string {
        if (refused.empty())
            return {};
        // Only the first refused file is named, together with its check's reason.
        const Refused& r = refused.front();
        return r.path + " could not be read: " + r.check.reason() + ". ";
    };
    switch (source) {
    case Source::CardFile:
        return path + " read.";
    case Source::BackupCopy:
        return refusedLine() + "The settings of the last save (" + path + ") are shown.";
    case Source::Defaults:
        break;
    }
    // When no drive can take the file, the refused files are not mentioned.
    if (noDrive)
        return "No drive can take the file: the defaults are shown.";
    if (refused.empty())
        return "No parameter file on this card: the defaults are shown.";
    return refusedLine() + "The defaults are shown; saving will replace the file.";
}

OpenOutcome OpenOutcome::fromBytes(const ModelDescriptor& model, const std::string& cardPath,
                                   const std::optional<std::string>& card, const std::optional<std::string>& backup,
                                   ParameterRecords& records, CustomerSection::CustomerInfo& customer)
{
    OpenOutcome out;
    // A missing card file (no bytes) is not recorded as refused. One that failed the check is
    // recorded, and the summary then says saving will replace it.
    const FileCheck cardCheck = ParameterFile::check(model, card);
    if (cardCheck.valid()) {
        ParameterFile::read(model, cardCheck.text, records, customer);
        out.source = Source::CardFile;
        out.path = cardPath;
        return out;
    }
    if (card)
        out.refused.push_back({cardPath, cardCheck, false});
    // A refused backup copy is not recorded.
    if (const FileCheck backupCheck = ParameterFile::check(model, backup); backupCheck.valid()) {
        ParameterFile::read(model, backupCheck.text, records, customer);
        out.source = Source::BackupCopy;
        out.path = "the backup copy";
        return out;
    }
    // Only the camera settings get defaults. The customer fields keep what they held, and source
    // keeps its initial value.
    applyCameraDefaults(model, records.cameraSettings);
    return out;
}

#pragma once

#include "params/ParameterFile.h"

#include <optional>
#include <string>
#include <vector>

/// What opening a model's parameters found and did: which file was loaded
/// (the card's, the backup copy, or none: the defaults), and which files
/// at the model's place were not the model's, why, and whether they were
/// deleted. The desktop tells it through its own messages; krt-cli and the
/// web page report it.
struct OpenOutcome
{
    enum class Source
    {
        CardFile,
        BackupCopy,
        Defaults,
    };

    /// A file found at the model's place that is not a valid file of it.
    struct Refused
    {
        std::string path;
        FileCheck check;
        /// Deleted at opening (so the save replaces nothing the user could need
        /// without being kept elsewhere first).
        bool deleted = false;
    };

    Source source = Source::Defaults;
    /// The file loaded; empty for the defaults.
    std::string path;
    /// No drive could take the file.
    bool noDrive = false;
    std::vector<Refused> refused;

    /// One line for the user: "GSM\TQ270.TXT read.", "No GSM\TQ270.TXT on
    /// this card: the defaults are shown.", or why it could not be read.
    [[nodiscard]] std::string summary() const;

    /// The open of a card whose bytes are at hand (the web page): the
    /// card's file if valid, else a valid backup copy, else the model's
    /// camera defaults. Loads the records and the customer fields.
    [[nodiscard]] static OpenOutcome fromBytes(const ModelDescriptor& model, const std::string& cardPath,
                                               const std::optional<std::string>& card,
                                               const std::optional<std::string>& backup,
                                               ParameterRecords& records, CustomerSection::CustomerInfo& customer);
};

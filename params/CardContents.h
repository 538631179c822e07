#pragma once

#include "models/ModelCatalogue.h"
#include "params/ParameterFile.h"
#include "platform/Clock.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

/// What a front end that reaches one card tells its user about the card
/// beyond the open itself: the other models whose files the card holds, a
/// file the next save would replace although it could not be read, and a
/// stored camera clock far from now.
namespace CardContents {

/// The models whose parameter file is among `names` (the names in a card's
/// "GSM" folder), in catalogue order. Names compare without case, as the
/// card's file system compares them.
[[nodiscard]] std::vector<const ModelDescriptor*> modelsWithFiles(std::span<const std::string> names);

/// Other models' files on a card, seen from the model chosen (none: no
/// model chosen yet).
struct OtherModels
{
    /// The models besides the chosen one whose files the card holds.
    std::vector<const ModelDescriptor*> models;
    /// The line that says so; empty when there is nothing to say.
    std::string line;
    /// The model to take at once: with none chosen, the only one whose
    /// file the card holds.
    const ModelDescriptor* choose = nullptr;
};
[[nodiscard]] OtherModels otherModels(const ModelDescriptor* chosen, std::span<const std::string> gsmNames);

/// Before a save writes over the file at `path` that `check` found not to
/// be the model's: the question to ask, naming the file and why. Nothing
/// when there is no such file (none, or a valid one).
[[nodiscard]] std::optional<std::string> replaceQuestion(const std::string& path, const FileCheck& check);

/// How far a stored camera clock may stand from now before the user is told.
inline constexpr int kClockDriftDays = 2;

/// The line for a stored clock more than kClockDriftDays from `now`
/// ("The camera clock on this card says 2025-03-01 10:00, 21 months ago.");
/// nothing for a clock near now or no valid clock.
[[nodiscard]] std::optional<std::string> clockNote(const LocalDateTime& stored, const LocalDateTime& now);

} // namespace CardContents

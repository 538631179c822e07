#pragma once

#include "models/ModelCatalogue.h"
#include "platform/Clock.h"

#include <filesystem>
#include <optional>
#include <string>

/// The card files the desktop flow writes, kept in tests/data/cards/ as the
/// reference every front end is held to: for each of the thirty models the
/// file the main dialog's first SAVE writes on an empty card, and for TQ270
/// and RV731Q-33K (in edited/) a card in use, with values that are not the
/// defaults (a phone number, a sending address, camera values), saved a
/// second time after a fresh load. `krt_card_fixtures` writes them anew.
namespace CardFixtures {

/// The moment every fixture was saved at.
inline constexpr LocalDateTime kClock{2024, 3, 5, 14, 7, 9};

/// tests/data/cards.
[[nodiscard]] std::filesystem::path folder();

/// What the desktop flow writes now: the first SAVE on an empty card.
[[nodiscard]] std::string firstSave(const ModelDescriptor& model);
/// The card in use, for the models that have one.
[[nodiscard]] std::optional<std::string> editedCard(const ModelDescriptor& model);

} // namespace CardFixtures

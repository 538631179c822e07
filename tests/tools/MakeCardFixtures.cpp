// Writes the card fixtures anew from the desktop flow (see CardFixtures.h):
//
//   krt_card_fixtures tests/data/cards
//
// A change that moves a byte of any model's file then shows as a diff of
// the committed files in review.

#include "CardFixtures.h"
#include "TestDrives.h"

#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: krt_card_fixtures <folder>\n";
        return 2;
    }
    const fs::path out = argv[1];
    fs::create_directories(out / "edited");
    for (const ModelDescriptor& model : ModelCatalogue::all()) {
        const std::string bytes = CardFixtures::firstSave(model);
        if (bytes.empty()) {
            std::cerr << model.listEntry << ": the save wrote no card file\n";
            return 1;
        }
        TestDrives::writeText(out / std::string(model.fileName), bytes);
        if (const auto edited = CardFixtures::editedCard(model))
            TestDrives::writeText(out / "edited" / std::string(model.fileName), *edited);
    }
    std::cout << "krt_card_fixtures: " << ModelCatalogue::all().size() << " card files in " << out.string() << "\n";
    return 0;
}

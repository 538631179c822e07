#include "CardFixtures.h"
#include "TestDrives.h"

#include <gtest/gtest.h>

// The desktop flow writes, byte for byte, the card files kept in
// tests/data/cards: a change that moves a byte of any model's file fails
// here until the fixtures are written anew (krt_card_fixtures) and the
// diff is reviewed.
TEST(CardFixturesTest, TheDesktopFlowWritesTheKeptFiles)
{
    int edited = 0;
    for (const ModelDescriptor& model : ModelCatalogue::all()) {
        SCOPED_TRACE(std::string(model.listEntry));
        const std::string name(model.fileName);
        EXPECT_EQ(CardFixtures::firstSave(model), TestDrives::readText(CardFixtures::folder() / name));
        if (const auto card = CardFixtures::editedCard(model)) {
            ++edited;
            EXPECT_EQ(*card, TestDrives::readText(CardFixtures::folder() / "edited" / name));
        }
    }
    EXPECT_EQ(edited, 2);
}

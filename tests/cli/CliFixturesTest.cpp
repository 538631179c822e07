#include "CardFixtures.h"
#include "CliFixture.h"

// krt-cli's write of the defaults onto an empty card is the file the main
// dialog's first SAVE writes, kept in tests/data/cards.
namespace {

class CliFixturesTest : public CliFixture
{
};

TEST_F(CliFixturesTest, WriteGivesTheKeptCardFileOfEveryModel)
{
    const FixedClock fixtureClock(CardFixtures::kClock);
    for (const ModelDescriptor& model : ModelCatalogue::all()) {
        SCOPED_TRACE(std::string(model.listEntry));
        const std::filesystem::path root = card(std::string(model.fileName));
        out.str({});
        err.str({});
        ASSERT_EQ(runCli({"write", std::string(model.listEntry), root.string()}, out, err, fixtureClock), 0)
            << err.str();
        const std::string name(model.fileName);
        const std::string kept = TestDrives::readText(CardFixtures::folder() / name);
        EXPECT_EQ(TestDrives::readText(root / "GSM" / name), kept);
        EXPECT_EQ(TestDrives::readText(backup(name)), kept);
    }
}

} // namespace

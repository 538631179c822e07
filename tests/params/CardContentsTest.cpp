/*
 * Tests CardContents, which reads the file names found in a card's GSM folder and the state of the
 * card before a save. It maps file names to catalogue models whatever their case. It words a line
 * about models other than the chosen one, or picks the only one when none is chosen. It asks
 * before replacing a file that could not be read, and turns a stored camera clock far from now
 * into a note.
 */
#include "params/CardContents.h"

#include <gtest/gtest.h>

namespace {

// Dereferences find() without a check, so it may only be given entries that exist in the
// catalogue.
const ModelDescriptor& model(const char* entry)
{
    return *ModelCatalogue::find(entry);
}

// Turns models into list entries, so that a failure prints readable names.
std::vector<std::string> entries(const std::vector<const ModelDescriptor*>& models)
{
    std::vector<std::string> out;
    for (const ModelDescriptor* m : models)
        out.emplace_back(m->listEntry);
    return out;
}

TEST(CardContentsTest, FindsTheModelsWhoseFilesAGsmFolderHoldsWhateverTheCase)
{
    // "RV610W.TXT" is the file of "RV610W-16kXS": the list entry and the file name differ.
    const std::vector<std::string> names{"tq270.txt", "notes.txt", "RV610W.TXT", "RV731Q-40K.BIN", "TQ270.TXT.bak"};
    // Results come in catalogue order, not name order (RV731Q-40K is the catalogue's first row).
    // notes.txt and the .bak copy match no model.
    EXPECT_EQ(entries(CardContents::modelsWithFiles(names)),
              (std::vector<std::string>{"RV731Q-40K", "TQ270", "RV610W-16kXS"}));
    EXPECT_TRUE(CardContents::modelsWithFiles({}).empty());
}

TEST(CardContentsTest, OtherModelsOnTheCardAreNamedAndTheOnlyOneIsTakenWhenNoModelIsChosen)
{
    const std::vector<std::string> one{"TQ270.TXT"};
    const std::vector<std::string> two{"TQ270.TXT", "TQ355.TXT"};
    struct Case
    {
        const char* chosen;
        const std::vector<std::string>* names;
        std::vector<std::string> others;
        const char* choose;
        const char* line;
    };
    const std::vector<std::string> none;
    // With a chosen model, the line asks about the first other model found. Without one, a single
    // file becomes the choice, several are listed for the user to pick from, and none yields a
    // line asking for a choice.
    const Case cases[] = {
        {"TQ270", &one, {}, nullptr, ""},
        {"RV731Q-40K", &one, {"TQ270"}, nullptr,
         "This card also holds the file of TQ270 (GSM\\TQ270.TXT): is your camera that model?"},
        {"TQ270", &two, {"TQ355"}, nullptr,
         "This card also holds the file of TQ355 (GSM\\TQ355.TXT): is your camera that model?"},
        {nullptr, &one, {"TQ270"}, "TQ270", "This card holds the file of TQ270 (GSM\\TQ270.TXT): its settings are shown."},
        {nullptr, &two, {"TQ270", "TQ355"}, nullptr,
         "This card holds the files of TQ270 (GSM\\TQ270.TXT) and TQ355 (GSM\\TQ355.TXT): choose your camera."},
        {nullptr, &none, {}, nullptr, "This card holds no camera's parameter file: choose your camera."},
    };
    for (const Case& c : cases) {
        const ModelDescriptor* chosen = c.chosen ? &model(c.chosen) : nullptr;
        const CardContents::OtherModels found = CardContents::otherModels(chosen, *c.names);
        SCOPED_TRACE(c.line);
        EXPECT_EQ(entries(found.models), c.others);
        // An absent choice compares as the empty string on both sides.
        EXPECT_EQ(found.choose ? std::string(found.choose->listEntry) : std::string(), c.choose ? c.choose : "");
        EXPECT_EQ(found.line, c.line);
    }
}

TEST(CardContentsTest, OnlyAFileThatCouldNotBeReadIsAskedAboutBeforeItIsReplaced)
{
    const ModelDescriptor& tq270 = model("TQ270");
    // Because of the leading byte-order bytes, check() does not accept the mark, so the file
    // counts as unreadable and the question quotes check()'s reason.
    const std::string bom = "\xEF\xBB\xBF[KRTFileMark]\r\nModel=TQ270\r\n";
    const auto question = CardContents::replaceQuestion("GSM\\TQ270.TXT", ParameterFile::check(tq270, bom));
    ASSERT_TRUE(question);
    EXPECT_EQ(question->find("Saving replaces GSM\\TQ270.TXT, which could not be read: "), 0u);
    EXPECT_NE(question->find(ParameterFile::check(tq270, bom).reason()), std::string::npos);
    EXPECT_NE(question->find("download"), std::string::npos);

    // No question comes when no file was read (nullopt) or when the file is the model's own; a
    // file marked with another model is asked about.
    EXPECT_FALSE(CardContents::replaceQuestion("GSM\\TQ270.TXT", ParameterFile::check(tq270, std::nullopt)));
    EXPECT_FALSE(CardContents::replaceQuestion(
        "GSM\\TQ270.TXT", ParameterFile::check(tq270, std::string("[KRTFileMark]\r\nModel=TQ270\r\n"))));
    EXPECT_TRUE(CardContents::replaceQuestion(
        "GSM\\TQ270.TXT", ParameterFile::check(tq270, std::string("[KRTFileMark]\r\nModel=TQ355\r\n"))));
}

TEST(CardContentsTest, AStoredClockFarFromNowIsToldWithHowFar)
{
    // Every case is measured from this fixed now. Two days away gives no note, three days gives a
    // day count, longer gaps become approximate months or years, and an impossible or all-zero
    // date gives no note.
    const LocalDateTime now{2026, 12, 13, 9, 30, 0};
    struct Case
    {
        LocalDateTime stored;
        const char* note; // nullptr: nothing said
    };
    const Case cases[] = {
        {{2026, 12, 13, 8, 0, 0}, nullptr},
        {{2026, 12, 11, 9, 30, 0}, nullptr}, // two days: a card saved the day before yesterday
        {{2026, 12, 10, 9, 30, 0}, "The camera clock on this card says 2026-12-10 09:30, 3 days ago."},
        {{2025, 3, 1, 10, 0, 0}, "The camera clock on this card says 2025-03-01 10:00, about 21 months ago."},
        {{2020, 1, 1, 0, 0, 0}, "The camera clock on this card says 2020-01-01 00:00, about 7 years ago."},
        {{2027, 1, 20, 0, 0, 0}, "The camera clock on this card says 2027-01-20 00:00, 37 days from now."},
        {{2024, 3, 5, 14, 7, 9}, "The camera clock on this card says 2024-03-05 14:07, about 3 years ago."},
        {{2026, 2, 30, 0, 0, 0}, nullptr}, // no date at all
        {{0, 0, 0, 0, 0, 0}, nullptr},
    };
    for (const Case& c : cases) {
        // value_or maps "no note" to a marker string, so both outcomes are checked by one
        // comparison.
        const auto note = CardContents::clockNote(c.stored, now);
        EXPECT_EQ(note.value_or("(none)"), c.note ? c.note : "(none)");
    }
}

} // namespace

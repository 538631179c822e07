/*
 * Checks the parameter-file rules against what a save actually writes. For every catalogue model,
 * the rule keys must match, in order, the section and key pairs found by rendering that model's
 * defaults. Those defaults must raise no problems, and neither may the TQ270 defaults with each
 * operator preset's network fields filled in. A last test edits a rendered TQ270 file in several
 * ways and compares the problems found, flattened to lines, with an exact list. That pins down
 * both the order and the wording of problemsOf's reports.
 */
#include "params/ParameterFileRules.h"

#include "camera/CameraDefaults.h"
#include "network/OperatorDatabase.h"
#include "params/ParameterFile.h"
#include "platform/IniDocument.h"

#include <gtest/gtest.h>

namespace {

/// What a save of the model's defaults writes, the clock stamped, with the
/// network settings given.
std::string defaultsText(const ModelDescriptor& model, const NetworkParameters& network = {})
{
    ParameterRecords records;
    applyCameraDefaults(model, records.cameraSettings);
    records.networkParameters = network;
    // The empty customer info leaves the contact keys with empty values, which is why the edit
    // test below can append a number straight after "AdministratorNum=". The fixed stamp keeps the
    // Clock keys the same on every run.
    return ParameterFile::render(model, records, {}, {2025, 6, 1, 8, 30, 0}).text();
}

// Flattens each problem to "[section] key=value: text", so that a whole list compares with one
// EXPECT_EQ and a failure prints readable differences.
std::vector<std::string> texts(const std::vector<FileProblem>& problems)
{
    std::vector<std::string> out;
    for (const FileProblem& p : problems)
        out.push_back("[" + p.section + "] " + p.key + "=" + p.value + ": " + p.text);
    return out;
}

TEST(ParameterFileRulesTest, EveryModelsKeysAreTheKeysASaveWritesInItsOrder)
{
    for (const ModelDescriptor& model : ModelCatalogue::all()) {
        std::vector<std::pair<std::string, std::string>> saved;
        // Only the section and key of each line are kept, in file order; the values are ignored.
        IniDocument(defaultsText(model))
            .forEachKey([&](std::string_view section, std::string_view key, std::string_view) {
                saved.emplace_back(section, key);
            });
        const std::vector<FileKeyRule> keys = ParameterFileRules::keysOf(model);
        // Stops this model's check on a size mismatch, so the index loop below never reads past
        // the end of either vector.
        ASSERT_EQ(keys.size(), saved.size()) << model.listEntry;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            EXPECT_EQ(keys[i].section, saved[i].first) << model.listEntry;
            EXPECT_EQ(keys[i].key, saved[i].second) << model.listEntry;
        }
    }
}

TEST(ParameterFileRulesTest, EveryModelsDefaultsPass)
{
    for (const ModelDescriptor& model : ModelCatalogue::all())
        EXPECT_EQ(texts(ParameterFileRules::problemsOf(model, defaultsText(model))),
                  std::vector<std::string>{})
            << model.listEntry;
}

TEST(ParameterFileRulesTest, EveryOperatorPresetTheListsFillInPasses)
{
    const OperatorDatabase& database = OperatorDatabase::instance();
    const ModelDescriptor& model = *ModelCatalogue::find("TQ270");
    std::size_t presets = 0;
    for (std::size_t country = 0; country < database.countryNames().size(); ++country) {
        // Walks every operator name of every country the database lists, asking for each one's
        // preset by country index and name.
        for (const auto& name : database.operatorNames(static_cast<int>(country))) {
            const OperatorDatabase::Preset* preset = database.findPreset(static_cast<int>(country), name);
            ASSERT_NE(preset, nullptr);
            NetworkParameters network;
            // Preset entries are copied by position into the first preset->size() fields; the
            // other fields keep their default-constructed values.
            for (std::size_t i = 0; i < preset->size(); ++i)
                network.fields[i] = std::string((*preset)[i]);
            EXPECT_EQ(texts(ParameterFileRules::problemsOf(model, defaultsText(model, network))),
                      std::vector<std::string>{})
                << database.countryNames()[country] << " " << name;
            ++presets;
        }
    }
    // If the database loaded nothing, both loops would run zero times and the test would pass
    // without checking anything.
    EXPECT_GT(presets, 50u);
}

TEST(ParameterFileRulesTest, KeysAndValuesNoDialogWritesAreFound)
{
    const ModelDescriptor& tq270 = *ModelCatalogue::find("TQ270");
    std::string text = defaultsText(tq270);
    // Each edit must find its text in the rendered defaults. An ASSERT inside the lambda only
    // returns from the lambda, so the remaining edits still run.
    auto replace = [&](const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    replace("Model=TQ270", "Model=TQ355");
    replace("AdministratorNum=", "AdministratorNum=+49 170-1");
    replace("PIR Trigger=1", "PIR Trigger=9");
    // June has no 31st, so the Clock fields together make an impossible date. This is reported
    // once for the whole clock, with an empty key and value, rather than on the Clock Day line.
    replace("Clock Day=1\r\n", "Clock Day=31\r\n");
    // Removing the whole line, CRLF included, makes GPS Location a missing key rather than an
    // empty one.
    replace("GPS Location=0\r\n", "");
    // Appended after the last section, so both land in [Camera Setting]. Work Mode is not a TQ270
    // key, and Photo Size repeats a key the save already wrote.
    text += "Work Mode=1\r\nPhoto Size=2\r\n";
    const std::vector<std::string> found = texts(ParameterFileRules::problemsOf(tq270, text));
    // Order of reports: key problems in file order first, then missing keys, then the clock check.
    const std::vector<std::string> expected{
        "[KRTFileMark] Model=TQ355: not \"TQ270\"",
        "[Receive number and receive email] AdministratorNum=+49 170-1: holds '-', which the dialog takes "
        "out "
        "(a phone number as the main dialog saves it, without '-', '_' or blanks)",
        "[Camera Setting] PIR Trigger=9: not one of 0 Low, 1 Normal, 2 High, 3 OFF",
        "[Camera Setting] Work Mode=1: not a key of TQ270's file",
        "[Camera Setting] Photo Size=2: given twice; the first one counts",
        "[Camera Setting] GPS Location=: missing",
        "[Camera Setting] =: Clock 2025-06-31 08:30:00: not a real date and time from 1753 to 9999",
    };
    EXPECT_EQ(found, expected);
}

} // namespace

/*
 * Runs krt-cli's reading commands (models, show, check, keys, decode and encode) and checks their
 * text and JSON output on cards that the tool writes first. JSON checks go through parsed, which
 * uses nlohmann's non-throwing parse. Output that is not one whole document fails an expectation
 * and yields an empty object, and any at() call on that object then throws, ending the test. One
 * test writes its card through MainParaCore on a separate drive mapping, then shows, decodes and
 * re-encodes that file to compare the CLI's reading and writing with it.
 */
#include "CliFixture.h"

#include "context/AppContext.h"
#include "models/ModelCatalogue.h"
#include "params/MainParaCore.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

class CliReadTest : public CliFixture
{
protected:
    /// What the command printed, as JSON; fails the test when it is none.
    Json json(std::vector<std::string> args, int status = 0)
    {
        // The status is checked, but the output is parsed either way, so a wrong status still
        // reports what was printed.
        EXPECT_EQ(run(args), status) << err.str();
        return parsed();
    }
    /// The output read by a strict reader, which takes nothing but one whole UTF-8 document.
    Json parsed()
    {
        // With no callback and exceptions turned off, bad input yields a discarded value instead
        // of a throw.
        Json document = Json::parse(out.str(), nullptr, false);
        EXPECT_FALSE(document.is_discarded()) << "not JSON:\n" << out.str();
        // An empty object replaces bad output, so a caller's at() throws out_of_range instead of
        // reading a discarded value.
        return document.is_discarded() ? Json::object() : document;
    }
};

TEST_F(CliReadTest, ModelsAsJson)
{
    // Entries come in catalogue order, so index 0 is RV731Q-40K and index 1 is TQ270.
    const Json models = json({"models", "--json"}).at("models");
    ASSERT_EQ(models.size(), ModelCatalogue::all().size());
    const Json& first = models.at(0);
    EXPECT_EQ(first.at("model"), "RV731Q-40K");
    EXPECT_EQ(first.at("file"), "RV731Q-40K.BIN");
    EXPECT_EQ(first.at("layout"), "B-enc");
    EXPECT_EQ(first.at("file_kind"), "encrypted");
    // Only the presence of these keys is checked, not their values.
    for (const char* key : {"model_value", "ftp", "smtp_security", "game_call"})
        EXPECT_TRUE(first.contains(key)) << key;
    EXPECT_EQ(models.at(1).at("ftp").get<bool>(), true) << "TQ270";
}

TEST_F(CliReadTest, ShowNamesTheItemTheDialogShows)
{
    const fs::path root = card("card");
    // Setting Language to an empty value stores nothing, which show then prints as "(not set)".
    ASSERT_EQ(run({"write", "TQ160-E", root.string(), "--set", "Camera Setting/PIR Trigger=0", "--set",
                   "Camera Setting/Time Lapse=1", "--set", "Camera Setting/Language="}),
              0)
        << err.str();
    ASSERT_EQ(run({"show", root.string()}), 0) << err.str();
    // TQ160-E's list puts OFF at 0, while TQ270's list puts Low at 0, so the item label depends on
    // the model.
    EXPECT_NE(out.str().find("PIR Trigger = 0 (OFF)"), std::string::npos) << "TQ160-E's list starts with OFF";
    EXPECT_NE(out.str().find("\nLanguage = (not set)\n"), std::string::npos)
        << "nothing chosen is written as nothing";
    const Json shown = json({"show", root.string(), "--json"});
    const Json& file = shown.at("files").at(0);
    // target is the folder as given on the command line, not the file found in it.
    EXPECT_EQ(file.at("target"), root.string());
    EXPECT_EQ(file.at("model"), "TQ160-E");
    bool found = false;
    for (const Json& key : file.at("keys")) {
        if (key.at("key") != "PIR Trigger")
            continue;
        found = true;
        EXPECT_EQ(key.at("section"), "Camera Setting");
        EXPECT_EQ(key.at("value"), "0");
        EXPECT_EQ(key.at("item"), "OFF");
    }
    EXPECT_TRUE(found);
}

TEST_F(CliReadTest, ShowAndCheckTakeSeveralTargetsAndListTheFailedOnesToo)
{
    const fs::path a = card("a");
    const fs::path b = card("b");
    ASSERT_EQ(run({"write", "TQ270", a.string()}), 0);
    ASSERT_EQ(run({"write", "RV720Q-16kXS", b.string()}), 0);
    const std::string missing = (drives.base() / "missing").string();
    // The missing path still gets its own entry, with an error, and makes the whole run exit with
    // 1.
    const Json shown = json({"show", a.string(), b.string(), missing, "--json"}, 1);
    ASSERT_EQ(shown.at("files").size(), 3u);
    EXPECT_EQ(shown.at("files").at(1).at("model"), "RV720Q-16kXS");
    EXPECT_EQ(shown.at("files").at(2).at("error"), "no such file or folder");

    const Json checked = json({"check", a.string(), b.string(), "--json"});
    ASSERT_EQ(checked.at("files").size(), 2u);
    EXPECT_TRUE(checked.at("files").at(0).at("ok").get<bool>());
    // The second card's entry has an empty problems list rather than no list at all.
    EXPECT_EQ(checked.at("files").at(1).at("problems").size(), 0u);
}

TEST_F(CliReadTest, EightBitTextIsValidJsonWithItsBytesBeside)
{
    // A password typed on a Latin-1 PC, on a card whose folder name is not UTF-8.
    const fs::path root = card("caf\xe9");
    ASSERT_EQ(run({"write", "TQ270", root.string()}), 0) << err.str();
    const fs::path file = root / "GSM" / "TQ270.TXT";
    std::string text = TestDrives::readText(file);
    const std::size_t at = text.find("SendEmailPassword=");
    ASSERT_NE(at, std::string::npos);
    // Replaces the password from its key to the line end with bytes that are not valid UTF-8.
    text.replace(at, text.find("\r\n", at) - at, "SendEmailPassword=P\xe4\x80ss");
    TestDrives::writeText(file, text);
    // The missing path's name also holds 0xE9, so error entries carry raw bytes too.
    const std::string missing = (drives.base() / "gon\xe9").string();

    for (const char* command : {"show", "check"}) {
        const Json files = json({command, root.string(), missing, "--json"}, 1).at("files");
        ASSERT_EQ(files.size(), 2u) << command;
        // target is shown as valid UTF-8, with the lone byte read as é.
        EXPECT_EQ(files[0].at("target"), (drives.base() / "caf\u00e9").string()) << command;
        // target_bytes is the raw path in hex. Skipping two hex digits per byte of the base path
        // leaves "/caf" and 0xE9, which is 2f636166e9.
        EXPECT_EQ(files[0].at("target_bytes").get<std::string>().substr(2 * drives.base().string().size()),
                  "2f636166e9")
            << command;
        EXPECT_EQ(files[0].at("file"), (drives.base() / "caf\u00e9/GSM/TQ270.TXT").string()) << command;
        EXPECT_TRUE(files[0].contains("file_bytes")) << command;
        EXPECT_FALSE(files[0].contains("model_bytes")) << "UTF-8 text has no bytes beside it";
        EXPECT_EQ(files[1].at("error"), "no such file or folder");
        EXPECT_TRUE(files[1].contains("target_bytes")) << command;
    }
    const Json shown = json({"show", root.string(), "--json"});
    bool found = false;
    for (const Json& key : shown.at("files").at(0).at("keys")) {
        if (key.at("key") != "SendEmailPassword")
            continue;
        found = true;
        // 0xE4 is ä in Latin-1 and Windows-1252; 0x80 is Windows-1252's euro sign.
        EXPECT_EQ(key.at("value"), "P\u00e4\u20acss");
        // value_bytes keeps the five raw bytes (P, 0xE4, 0x80, s, s) beside the converted text.
        EXPECT_EQ(key.at("value_bytes"), "50e4807373");
    }
    EXPECT_TRUE(found);
}

TEST_F(CliReadTest, CheckNamesTheAllowedValuesOfEachProblem)
{
    const fs::path root = card("card");
    ASSERT_EQ(run({"write", "TQ355", root.string()}), 0) << err.str();
    const fs::path file = root / "GSM" / "TQ355.TXT";
    std::string text = TestDrives::readText(file);
    // Replaces from the key to the end of its line, so the old value goes whatever it was. The
    // ASSERT inside the lambda returns only from the lambda.
    auto replace = [&](const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, text.find("\r\n", at) - at, to);
    };
    replace("Photo Burst=", "Photo Burst=12");
    replace("SendEmailPort=", "SendEmailPort=99999");
    replace("Work Day=", "Work Day=300");
    const std::size_t gps = text.find("GPS Location=");
    // Removes the GPS Location line together with its CR LF (the + 2), so check reports the key as
    // missing.
    text.erase(gps, text.find("\r\n", gps) + 2 - gps);
    TestDrives::writeText(file, text);
    EXPECT_EQ(run({"check", file.string()}), 1);
    for (const char* line : {"[Camera Setting] Photo Burst=12: not one of 0 1 Photo, 1 2 Photos, 2 3 Photos",
                             "[Via Internet Settings] SendEmailPort=99999: not a whole number from 1 to 9999",
                             "[Camera Setting] Work Day=300: not a whole number from 0 to 127",
                             "[Camera Setting] GPS Location: missing"})
        EXPECT_NE(out.str().find(std::string(file.string()) + ": " + line), std::string::npos) << out.str();

    const Json checked = json({"check", file.string(), "--json"}, 1);
    const Json& found = checked.at("files").at(0);
    EXPECT_FALSE(found.at("ok").get<bool>());
    // The problems are counted from the JSON, whose first entry is SendEmailPort. Its problem text
    // adds a bracketed reason after the range.
    ASSERT_EQ(found.at("problems").size(), 4u);
    EXPECT_EQ(found.at("problems").at(0).at("key"), "SendEmailPort");
    EXPECT_EQ(found.at("problems").at(0).at("value"), "99999");
    EXPECT_EQ(found.at("problems").at(0).at("problem"),
              "not a whole number from 1 to 9999 (a port of the 4 digits the dialog keeps)");
}

TEST_F(CliReadTest, ACardWithTheFilesOfTwoModelsIsReportedNotResolved)
{
    const fs::path root = card("card");
    ASSERT_EQ(run({"write", "TQ270", root.string()}), 0);
    // Both files land in the card's GSM folder, so show cannot tell which model to read without
    // --model.
    ASSERT_EQ(run({"write", "TQ355", root.string()}), 0);
    EXPECT_EQ(run({"show", root.string()}), 1);
    EXPECT_NE(
        err.str().find("holds the files of 2 models, GSM/TQ270.TXT (TQ270), GSM/TQ355.TXT (TQ355); name one "
                       "with --model"),
        std::string::npos)
        << err.str();
    // --model matches the model name regardless of case.
    EXPECT_EQ(run({"check", root.string(), "--model", "tq355"}), 0) << err.str();
    EXPECT_NE(out.str().find("TQ355.TXT: no problems (TQ355)"), std::string::npos);
}

TEST_F(CliReadTest, KeysListsEveryKeyWithTheItemsTheDialogShows)
{
    ASSERT_EQ(run({"keys", "TQ160-E"}), 0) << err.str();
    const std::string listing = out.str();
    for (const char* part :
         {"# TQ160-E: GSM\\TQ160-E.TXT\n[KRTFileMark]\nModel: \"TQ160-E\"\n",
          "PIR Trigger: one of, or empty (not set)\n    0  OFF\n    1  High\n    2  Normal\n    3  Low\n",
          "Clock Year: a whole number from 1753 to 9999 (the clock's year); set with --clock\n",
          "SendEmailPort: a whole number from 1 to 9999", "[Via FTP Settings]\n"})
        EXPECT_NE(listing.find(part), std::string::npos) << part << "\n" << listing;

    const Json keys = json({"keys", "TQ160-E", "--json"});
    EXPECT_EQ(keys.at("model"), "TQ160-E");
    // Camera Setting is the last section in the JSON listing.
    const Json& camera = keys.at("sections").back();
    EXPECT_EQ(camera.at("section"), "Camera Setting");
    bool sawPir = false;
    bool sawClock = false;
    for (const Json& key : camera.at("keys")) {
        if (key.at("key") == "PIR Trigger") {
            sawPir = true;
            EXPECT_EQ(key.at("kind"), "items");
            EXPECT_EQ(key.at("items").at(0).at("label"), "OFF");
            EXPECT_EQ(key.at("items").at(0).at("value").get<int>(), 0);
        }
        if (key.at("key") == "Clock Year") {
            sawClock = true;
            EXPECT_EQ(key.at("set_with"), "--clock");
            EXPECT_EQ(key.at("min").get<int>(), 1753);
            // Clock Year cannot be left empty and is set only through --clock.
            EXPECT_FALSE(key.at("unset_allowed").get<bool>());
        }
    }
    EXPECT_TRUE(sawPir);
    EXPECT_TRUE(sawClock);
    // Every catalogue model must produce a key listing.
    for (const ModelDescriptor& model : ModelCatalogue::all())
        EXPECT_TRUE(json({"keys", std::string(model.listEntry), "--json"}).contains("sections"))
            << model.listEntry;
}

TEST_F(CliReadTest, AnEncodedFileShowsAsItsPlainText)
{
    // A separate pair of drives serves as the desktop side, with the card on E.
    TestDrives desktop;
    desktop.addDrive('C');
    desktop.addDrive('E');
    RecordingMessageService messages;
    AppContext context(desktop.map(), RegistryStore((desktop.base() / "registry").string()), messages, clock);
    MainParaCore core(context, "RV731Q-40K", MainParaCore::Variant::Encrypted);
    // Expected to return 1 for this model before the drives are searched and the file is saved.
    ASSERT_EQ(core.Mng_CurModSaveInfoSet(), 1);
    core.Mng_SearchDisks();
    core.customerInfo().at(0) = "+4917055";
    // saveAll writes the encoded file onto E, where native() finds it.
    core.saveAll();
    const fs::path bin = desktop.native('E', "GSM/RV731Q-40K.BIN");
    const fs::path txt = drives.base() / "plain.TXT";
    ASSERT_EQ(run({"decode", bin.string(), txt.string()}), 0) << err.str();

    ASSERT_EQ(run({"show", bin.string()}), 0) << err.str();
    // The first line names the file being shown, which differs between the two runs, so it is cut
    // off.
    const std::string fromBin = out.str().substr(out.str().find('\n'));
    ASSERT_EQ(run({"show", txt.string(), "--model", "rv731q-40k"}), 0) << err.str();
    // The encoded file and its decoded text show the same keys and values.
    EXPECT_EQ(out.str().substr(out.str().find('\n')), fromBin);
    EXPECT_NE(fromBin.find("AdministratorNum = +4917055"), std::string::npos);

    const fs::path again = drives.base() / "again.BIN";
    ASSERT_EQ(run({"encode", txt.string(), again.string()}), 0);
    // Encoding the decoded text again gives a file identical to the one MainParaCore saved.
    EXPECT_EQ(TestDrives::readText(again), TestDrives::readText(bin));
    // The first encode created again.BIN, so the second needs --yes to replace it.
    EXPECT_EQ(run({"encode", txt.string(), again.string()}), 1) << "an existing output needs --yes";
    EXPECT_EQ(run({"encode", txt.string(), again.string(), "--yes"}), 0);
}

} // namespace

/*
 * Prints each parameter file named on the command line as a listing, either as text or as JSON.
 * Both outputs go through entriesOf, which walks the file's keys in order and, for keys that the
 * model's rules edit with a drop list, adds the item text or a reason that no item matches. run
 * leaves target lookup, loading and error reporting to forEachParameterFile and only fills in each
 * file's output.
 */
#include "cli/Commands.h"

#include "params/ParameterFileRules.h"
#include "platform/IniDocument.h"
#include "platform/Text.h"

namespace cli {

namespace {

const char* const kHelp =
    "usage: krt-cli show <card-folder-or-file>... [--model <model>] [--json]\n\n"
    "Prints each parameter file (\".TXT\", or \".BIN\" decoded in memory) section by\n"
    "section; a key edited by a drop list also shows the item the model's dialog\n"
    "shows for it. A card folder (or its GSM folder) or a drive letter is searched\n"
    "for the model's file; a card with the files of several models needs --model.\n"
    "--json: {\"files\": [{\"target\", \"file\", \"model\", \"keys\": [{\"section\", \"key\",\n"
    "\"value\", \"item\"}]}]}; a target that fails has \"target\" and \"error\" instead.\n"
    "Text that is not UTF-8 is read as Windows-1252, and its bytes follow in hex:\n"
    "\"value_bytes\": \"e9\" for the byte 0xE9.\n";

// One key as read from the file; item is set only for keys whose model rule is a drop list.
struct Entry
{
    std::string section;
    std::string key;
    std::string value;
    std::optional<std::string> item;
};

// The model's key rules are fetched once, then every key in file order is matched against them by
// section and key.
std::vector<Entry> entriesOf(const LoadedFile& loaded)
{
    const std::vector<FileKeyRule> keys = ParameterFileRules::keysOf(*loaded.model);
    std::vector<Entry> entries;
    IniDocument(loaded.text)
        .forEachKey([&](std::string_view section, std::string_view key, std::string_view value) {
            std::optional<std::string> item;
            const FileKeyRule* rule = ParameterFileRules::find(keys, section, key);
            if (rule && rule->rule.kind == ValueRule::Kind::Items) {
                // A blank value gives "not set". Otherwise an unmatched value is told apart by its
                // form: "7" against a list without 7 gives "not in the list", and "abc" gives "not
                // a number".
                if (trimmed(value).empty())
                    item = "not set";
                else
                    item = rule->rule.itemOf(value).value_or(ValueRule::wholeNumber(value) ? "not in the list"
                                                                                           : "not a number");
            }
            // The key is stored trimmed, but the value is kept exactly as read.
            entries.push_back({std::string(section), std::string(trimmed(key)), std::string(value), item});
        });
    return entries;
}

Json keysJson(const LoadedFile& loaded)
{
    Json keys = Json::array();
    for (const Entry& e : entriesOf(loaded)) {
        Json key = textObject({{"section", e.section}, {"key", e.key}, {"value", e.value}});
        // Keys without a drop list get no "item" field in the JSON.
        if (e.item)
            putText(key, "item", *e.item);
        keys.push_back(std::move(key));
    }
    return keys;
}

void printText(std::ostream& out, const LoadedFile& loaded)
{
    out << "# " << loaded.path.string() << " (" << loaded.model->listEntry << ")\n";
    // This starts empty, so keys whose section is empty print no header line.
    std::string section;
    for (const Entry& e : entriesOf(loaded)) {
        if (e.section != section) {
            section = e.section;
            out << "[" << section << "]\n";
        }
        // An empty value prints "key =" with no trailing space.
        out << e.key << " =" << (e.value.empty() ? "" : " ") << e.value;
        if (e.item)
            out << " (" << *e.item << ")";
        out << "\n";
    }
}

int run(const Options& options, const Environment& environment, std::ostream& out, std::ostream& err)
{
    // With no targets, the help goes to err and the run ends with the usage status.
    if (options.positional.empty()) {
        err << kHelp;
        return kUsage;
    }
    // The callback returns true for every file that was loaded; in JSON mode it only fills that
    // file's entry and prints nothing itself.
    return forEachParameterFile(options, environment, out, err,
                                [&](const std::string&, const LoadedFile& file, Json& entry) {
                                    if (options.json)
                                        entry["keys"] = keysJson(file);
                                    else
                                        printText(out, file);
                                    return true;
                                });
}

} // namespace

const Command kShowCommand{"show", "parameter files as readable listings", kHelp, {"--model", "--json"}, run};

} // namespace cli

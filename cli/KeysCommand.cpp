/*
 * Implements the keys command. For one named model it lists the keys of the model's parameter
 * file, grouped by section, with the values each key accepts. run gets the rules from
 * ParameterFileRules::keysOf and prints them either as text through printKeyText or as JSON built
 * by keyJson. Both start a new section whenever a key's section differs from the previous key's.
 * Clock keys are marked as set with --clock, because keyOfSet refuses them for --set.
 */
#include "cli/Commands.h"

#include "camera/CameraValueRules.h"
#include "params/ParameterFileRules.h"
#include "platform/Text.h"

namespace cli {

namespace {

const char* const kHelp =
    "usage: krt-cli keys <model> [--json]\n\n"
    "Lists the keys of the model's parameter file, section by section, with the\n"
    "values the model's dialogs can store in each; for a key edited by a drop list,\n"
    "the items as the dialog shows them, each with the value it stores. --set takes\n"
    "a value or an item's text; the clock keys are set with --clock.\n"
    "--json: {\"model\", \"file\", \"sections\": [{\"section\", \"keys\": [{\"key\", \"kind\",\n"
    "\"allowed\", \"unset_allowed\", \"min\", \"max\", \"max_bytes\", \"value\", \"set_with\",\n"
    "\"items\": [{\"value\", \"label\"}]}]}]}; \"kind\" is items, number, text or fixed, and\n"
    "the keys that do not apply to a kind are left out.\n";

// Indexed by ValueRule::Kind cast to int, so this order has to follow the order of the Kind
// enumerators.
constexpr const char* kKindNames[] = {"items", "number", "text", "fixed"};

bool isClock(const FileKeyRule& key)
{
    return key.field == FileKeyRule::Field::Camera && CameraValueRules::isClockKey(key.cameraKey);
}

// Only the fields that apply to the rule's kind are added: a number key gets min and max but no
// max_bytes. Items get the value i + offset, so with offset 1 the first item stores 1.
Json keyJson(const FileKeyRule& key)
{
    const ValueRule& rule = key.rule;
    Json json = textObject(
        {{"key", key.key}, {"kind", kKindNames[static_cast<int>(rule.kind)]}, {"allowed", rule.allowed()}});
    json["unset_allowed"] = rule.unsetAllowed;
    if (rule.kind == ValueRule::Kind::Number) {
        json["min"] = rule.min;
        json["max"] = rule.max;
    }
    if (rule.kind == ValueRule::Kind::Text)
        json["max_bytes"] = rule.maxBytes;
    if (rule.kind == ValueRule::Kind::Fixed)
        putText(json, "value", rule.fixed);
    if (isClock(key))
        json["set_with"] = "--clock";
    if (rule.kind == ValueRule::Kind::Items) {
        Json items = Json::array();
        for (std::size_t i = 0; i < rule.items.size(); ++i) {
            Json item{{"value", static_cast<int>(i) + rule.offset}};
            putText(item, "label", trimmed(rule.items[i]));
            items.push_back(std::move(item));
        }
        json["items"] = std::move(items);
    }
    return json;
}

void printKeyText(std::ostream& out, const FileKeyRule& key)
{
    const ValueRule& rule = key.rule;
    // The empty-value phrase is added for items and for the allowed text, but never after a fixed
    // value.
    const char* unset = rule.unsetAllowed ? ", or empty (not set)" : "";
    out << key.key << ": ";
    // Items whose labels are not their values get one line each with the stored value. When
    // itemsAreValues holds, allowed() alone describes them.
    if (rule.kind == ValueRule::Kind::Items && !rule.itemsAreValues()) {
        out << "one of" << unset << "\n";
        for (std::size_t i = 0; i < rule.items.size(); ++i)
            out << "    " << static_cast<int>(i) + rule.offset << "  " << trimmed(rule.items[i]) << "\n";
        return;
    }
    out << rule.allowed() << (rule.kind == ValueRule::Kind::Fixed ? "" : unset);
    if (isClock(key))
        out << "; set with --clock";
    out << "\n";
}

int run(const Options& options, const Environment&, std::ostream& out, std::ostream& err)
{
    if (options.positional.size() != 1) {
        err << kHelp;
        return kUsage;
    }
    // An unknown model is a usage error; findModel has already reported it with the close names.
    const ModelDescriptor* model = findModel(options.positional[0], err);
    if (!model)
        return kUsage;
    const std::vector<FileKeyRule> keys = ParameterFileRules::keysOf(*model);
    // The path shown to the user, inside the card's GSM folder, written with a backslash.
    const std::string file = "GSM\\" + std::string(model->fileName);
    if (options.json) {
        Json sections = Json::array();
        std::string section;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // A new section entry starts whenever the section changes, so a section that comes
            // back after another gets a second entry.
            if (i == 0 || keys[i].section != section) {
                section = keys[i].section;
                Json entry = textObject({{"section", section}});
                entry["keys"] = Json::array();
                sections.push_back(std::move(entry));
            }
            // back() is the entry for the current section, which exists because the first key
            // always opens one.
            sections.back()["keys"].push_back(keyJson(keys[i]));
        }
        Json document = textObject({{"model", model->listEntry}, {"file", file}});
        document["sections"] = std::move(sections);
        printJson(out, document);
        return kOk;
    }
    out << "# " << model->listEntry << ": " << file << "\n";
    std::string section;
    for (const FileKeyRule& key : keys) {
        // The section starts empty, so the first key prints a header unless its own section is
        // empty.
        if (key.section != section) {
            section = key.section;
            out << "[" << section << "]\n";
        }
        printKeyText(out, key);
    }
    return kOk;
}

} // namespace

// Among the options, the command takes only --json.
const Command kKeysCommand{
    "keys", "the keys of a model's file and the values each takes", kHelp, {"--json"}, run};

} // namespace cli

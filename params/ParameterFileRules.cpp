/*
 * Derives the rules of a model's parameter file from what a save writes. keysOf renders a file
 * from empty records, walks its keys in file order and looks each one up in the file-mark,
 * customer, camera and network rule tables. problemsOf checks a text against those rules key by
 * key. It flags unknown, repeated and missing keys and adds the camera's cross-key checks, and
 * describe turns one finding into a line. Section and key names match without regard to case or
 * blanks at their ends.
 */
#include "params/ParameterFileRules.h"

#include "camera/CameraSettingsSection.h"
#include "camera/CameraValueRules.h"
#include "network/NetworkSections.h"
#include "network/NetworkValueRules.h"
#include "params/CustomerSection.h"
#include "params/ParameterFile.h"
#include "platform/IniDocument.h"
#include "platform/Text.h"

#include <map>
#include <optional>
#include <set>

namespace {

using Field = FileKeyRule::Field;

// These are the same names ParameterFile.cpp writes; the file-mark rule is found only while both
// agree.
constexpr const char* kFileMarkSection = "KRTFileMark";
constexpr const char* kModelKey = "Model";
// Longer than any value a camera key holds, so a long one is seen whole.
constexpr std::size_t kCameraValueBuffer = 64;

// Case and end blanks are ignored, so " Model " and "MODEL" match.
bool sameName(std::string_view a, std::string_view b)
{
    return equalIgnoringCase(trimmed(a), trimmed(b));
}

/// The text a save of the model writes: the reference for its keys and
/// their order, so the rules follow the writers.
std::string savedText(const ModelDescriptor& model)
{
    // The values are not used, only which keys the save writes and in what order, so changing a
    // writer changes the rules with it.
    return ParameterFile::render(model, ParameterRecords{}, {}, LocalDateTime{}).text();
}

ValueRule customerRule(std::size_t field)
{
    // Starts from the same kLimit that a save trims customer fields to.
    ValueRule rule = ValueRule::text(CustomerSection::kLimit);
    // The main dialog's fields drop pasted line breaks; a save takes the
    // separators out of a phone number.
    rule.forbidden = "\r\n";
    // A save cleans kPhoneSeparators out of phone numbers, so a text that holds them is not what a
    // save would write.
    if (CustomerSection::isPhoneField(field)) {
        rule.forbidden += CustomerSection::kPhoneSeparators;
        rule.meaning = "a phone number as the main dialog saves it, without '-', '_' or blanks";
    }
    return rule;
}

// Tables are searched in order: network fields, then SMTP security, then FTP. A name that two
// tables share takes the earlier one.
std::optional<FileKeyRule> networkRule(std::string_view section, std::string_view key)
{
    for (std::size_t i = 0; i < NetworkParameters::FieldCount; ++i) {
        const NetworkFieldKey& k = networkFieldKey(i);
        if (sameName(k.section, section) && sameName(k.key, key))
            return FileKeyRule{k.section, k.key, NetworkValueRules::fieldRule(i), Field::Network, i};
    }
    const NetworkFieldKey& smtp = smtpSecurityKey();
    // This key is matched for any model; keysOf keeps it only when the saved text holds it.
    if (sameName(smtp.section, section) && sameName(smtp.key, key))
        return FileKeyRule{smtp.section, smtp.key, NetworkValueRules::smtpSecurityRule(),
                           Field::SmtpSecurity};
    for (std::size_t i = 0; i < FtpParameters::FieldCount; ++i) {
        const NetworkFieldKey& k = ftpFieldKey(i);
        if (sameName(k.section, section) && sameName(k.key, key))
            return FileKeyRule{k.section, k.key, NetworkValueRules::ftpFieldRule(i), Field::Ftp, i};
    }
    return std::nullopt;
}

std::optional<FileKeyRule> ruleOf(const ModelDescriptor& model, std::string_view section,
                                  std::string_view key)
{
    // Only the model's own modelValue is accepted, so a mark of another model shows up as a value
    // problem.
    if (sameName(section, kFileMarkSection) && sameName(key, kModelKey))
        return FileKeyRule{kFileMarkSection, kModelKey, ValueRule::fixedText(std::string(model.modelValue))};
    if (sameName(section, CustomerSection::kSection)) {
        for (std::size_t i = 0; i < CustomerSection::kFieldCount; ++i) {
            if (sameName(key, CustomerSection::kKeys[i]))
                return FileKeyRule{CustomerSection::kSection, CustomerSection::kKeys[i], customerRule(i),
                                   Field::Customer, i};
        }
    }
    // The camera name is tried before the numbered camera keys.
    if (sameName(section, CameraSettingsSection::kSection)) {
        if (sameName(key, CameraSettingsSection::kCameraName))
            return FileKeyRule{CameraSettingsSection::kSection, CameraSettingsSection::kCameraName,
                               CameraValueRules::cameraNameRule(model), Field::CameraName};
        for (std::size_t i = 0; i < kCameraKeyCount; ++i) {
            const auto cameraKey = static_cast<CameraKey>(i);
            // The rule also records which CameraKey matched, so its findings can be tied to that
            // key.
            if (sameName(key, cameraKeyName(cameraKey)))
                return FileKeyRule{CameraSettingsSection::kSection,
                                   std::string(cameraKeyName(cameraKey)),
                                   CameraValueRules::ruleFor(model, cameraKey),
                                   Field::Camera,
                                   0,
                                   cameraKey};
        }
    }
    // Any section falls through to here, including a customer or camera section whose key matched
    // nothing above.
    return networkRule(section, key);
}

std::string idOf(std::string_view section, std::string_view key)
{
    // A line break cannot stand inside an INI name, so joining the folded, trimmed names with one
    // cannot make two pairs collide; "[X] a" and "[x] A " give one id.
    return foldedCase(trimmed(section)) + "\n" + foldedCase(trimmed(key));
}

} // namespace

namespace ParameterFileRules {

std::vector<FileKeyRule> keysOf(const ModelDescriptor& model)
{
    std::vector<FileKeyRule> keys;
    IniDocument(savedText(model))
        .forEachKey([&](std::string_view section, std::string_view key, std::string_view) {
            // A key that the rendered text holds but no table knows is left out, so every listed
            // key has a rule.
            if (auto rule = ruleOf(model, section, key))
                keys.push_back(std::move(*rule));
        });
    return keys;
}

const FileKeyRule* find(const std::vector<FileKeyRule>& keys, std::string_view section, std::string_view key)
{
    // A linear search in file order that returns the first matching rule.
    for (const FileKeyRule& rule : keys) {
        if (sameName(rule.section, section) && sameName(rule.key, key))
            return &rule;
    }
    return nullptr;
}

std::vector<FileProblem> problemsOf(const ModelDescriptor& model, std::string_view text)
{
    std::vector<FileProblem> problems;
    const std::vector<FileKeyRule> keys = keysOf(model);
    const IniDocument file(text);
    std::set<std::string> seen;
    // Each key is judged once, in this order: unknown, then repeated, then by its value rule. A
    // repeat's value is not checked.
    file.forEachKey([&](std::string_view section, std::string_view key, std::string_view value) {
        const FileKeyRule* rule = find(keys, section, key);
        // The key is trimmed for the message, while the section stays as the text gave it.
        const FileProblem where{std::string(section), std::string(trimmed(key)), std::string(value), {}};
        if (!rule) {
            problems.push_back(where);
            problems.back().text = "not a key of " + std::string(model.listEntry) + "'s file";
        } else if (!seen.insert(idOf(section, key)).second) {
            problems.push_back(where);
            problems.back().text = "given twice; the first one counts";
        } else if (auto problem = rule->rule.problem(value)) {
            // The finding uses the rule's own spelling of section and key, not the text's.
            problems.push_back({rule->section, rule->key, std::string(value), std::move(*problem)});
        }
    });
    // Keys that the save writes but the text lacks are reported as missing, with no value.
    for (const FileKeyRule& rule : keys) {
        if (!seen.contains(idOf(rule.section, rule.key)))
            problems.push_back({rule.section, rule.key, {}, "missing", true});
    }
    // A key the model lacks gives nullopt. Otherwise the value is read through a 64-byte buffer,
    // so an overlong value reaches the cross checks whole.
    const auto valueOf = [&](CameraKey key) -> std::optional<int> {
        if (!modelHasCameraKey(model, key))
            return std::nullopt;
        return ValueRule::wholeNumber(
            file.read(CameraSettingsSection::kSection, cameraKeyName(key), "", kCameraValueBuffer));
    };
    // Cross-key findings name only the camera section and no key, so describe prints them without
    // a key part.
    for (std::string& problem : CameraValueRules::crossKeyProblems(model, valueOf))
        problems.push_back({CameraSettingsSection::kSection, {}, {}, std::move(problem)});
    return problems;
}

std::string describe(const FileProblem& problem)
{
    std::string text = "[" + problem.section + "] ";
    // A missing key prints as "[S] K: missing" with no "=value"; a found key prints its value
    // through shownText.
    if (!problem.key.empty())
        text += problem.key + (problem.missing ? "" : "=" + shownText(problem.value)) + ": ";
    return text + problem.text;
}

} // namespace ParameterFileRules

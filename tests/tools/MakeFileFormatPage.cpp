// Writes docs/FILE-FORMAT.md from the core's own tables: the catalogue, the
// rules of every key a save writes (ParameterFileRules, which follow the
// writers), the camera layouts, the cross-key rules and the ".BIN" codec.
//
//   krt_file_format_page docs/FILE-FORMAT.md
//
// The test docs.file_format compares the committed page with what this
// program makes, so the page cannot drift from the code. Only the words
// for what each key means are written here by hand; a key without them, or
// words for a key no model writes, stops the program.

#include "camera/CameraSettingsSection.h"
#include "camera/CameraValueRules.h"
#include "models/CameraLayoutKeys.h"
#include "models/ModelCatalogue.h"
#include "params/CustomerSection.h"
#include "params/ParameterFile.h"
#include "params/ParameterFileCodec.h"
#include "params/ParameterFileDisk.h"
#include "params/ParameterFileRules.h"
#include "platform/CUtil.h"
#include "platform/IniFile.h"
#include "platform/Text.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

/// What a key is for, by section and key. Written by hand: the one part of
/// the page the code cannot say.
const std::map<std::pair<std::string, std::string>, std::string>& meanings()
{
    static const std::map<std::pair<std::string, std::string>, std::string> words{
        {{"KRTFileMark", "Model"},
         "which model's file this is; a file whose value is not the model's own is not read"},
        {{"Via WAP Settings", "URL"}, "the MMS server (MMSC) address"},
        {{"Via WAP Settings", "APN"}, "the access point for MMS"},
        {{"Via WAP Settings", "IP"}, "the MMS proxy's address"},
        {{"Via WAP Settings", "Port"}, "the MMS proxy's port"},
        {{"Via WAP Settings", "Account"}, "the user name of the MMS access point"},
        {{"Via WAP Settings", "Password"}, "the password of the MMS access point"},
        {{"Via Internet Settings", "GPRSAPN"}, "the access point for mobile data"},
        {{"Via Internet Settings", "GPRSAccount"}, "the user name of the data access point"},
        {{"Via Internet Settings", "GPRSPassword"}, "the password of the data access point"},
        {{"Via Internet Settings", "SendEmailServer"},
         "the outgoing mail (SMTP) server the camera sends through"},
        {{"Via Internet Settings", "SendEmailPort"}, "that server's port"},
        {{"Via Internet Settings", "SendEmailAddr"}, "the address the camera sends from"},
        {{"Via Internet Settings", "SendEmailPassword"}, "that account's password"},
        {{"Via Internet Settings", "SMTP SSL"}, "the mail server's connection security (Advanced Setup)"},
        {{"Via FTP Settings", "FTPServer"}, "the FTP server pictures are sent to"},
        {{"Via FTP Settings", "FTPPort"}, "its port"},
        {{"Via FTP Settings", "FTPAccount"}, "the FTP user name"},
        {{"Via FTP Settings", "FTPPassword"}, "the FTP password"},
        {{"Receive number and receive email", "AdministratorNum"},
         "the first phone number (the administrator's, on most models), which may also control the camera by "
         "SMS"},
        {{"Receive number and receive email", "PhoneNum2"}, "the second phone number that receives pictures"},
        {{"Receive number and receive email", "PhoneNum3"}, "the third phone number"},
        {{"Receive number and receive email", "PhoneNum4"}, "the fourth phone number"},
        {{"Receive number and receive email", "ReceiveEmail1"}, "the first address that receives pictures"},
        {{"Receive number and receive email", "ReceiveEmail2"}, "the second address"},
        {{"Receive number and receive email", "ReceiveEmail3"}, "the third address"},
        {{"Receive number and receive email", "ReceiveEmail4"}, "the fourth address"},
        {{"Camera Setting", "Language"}, "the language of the camera's menus"},
        {{"Camera Setting", "Work Mode"}, "indoor or outdoor use"},
        {{"Camera Setting", "Camera Mode"}, "photos, videos or both"},
        {{"Camera Setting", "Security Mode"}, "the security (anti-theft) mode"},
        {{"Camera Setting", "Camera Position"}, "a letter that names the camera in what it sends"},
        {{"Camera Setting", "Photo Burst"}, "photos taken at each trigger"},
        {{"Camera Setting", "Time Lapse"}, "the interval of pictures taken without motion"},
        {{"Camera Setting", "PIR Trigger"}, "the motion sensor's sensitivity"},
        {{"Camera Setting", "PIR Interval"}, "the pause after a trigger"},
        {{"Camera Setting", "SMS Control"}, "whether the camera takes commands by SMS"},
        {{"Camera Setting", "Photo Size"}, "the picture size"},
        {{"Camera Setting", "Video Length"}, "the length of a video"},
        {{"Camera Setting", "Video Size"}, "the video size"},
        {{"Camera Setting", "Game Call"}, "whether the game-call sound plays"},
        {{"Camera Setting", "GameCall Hour"}, "the hour it plays"},
        {{"Camera Setting", "GameCall Minute"}, "the minute it plays"},
        {{"Camera Setting", "GameCall PlayTime"}, "how often it plays, less one (-1: OFF)"},
        {{"Camera Setting", "Clock Year"},
         "the camera clock's year, which the camera takes when it reads the file"},
        {{"Camera Setting", "Clock Month"}, "its month"},
        {{"Camera Setting", "Clock Day"}, "its day"},
        {{"Camera Setting", "Clock Hour"}, "its hour"},
        {{"Camera Setting", "Clock Minute"}, "its minute"},
        {{"Camera Setting", "Clock Second"}, "its second"},
        {{"Camera Setting", "Work Hour"}, "whether the camera works only between the start and stop times"},
        {{"Camera Setting", "Work Hour StartH"}, "the start time's hour"},
        {{"Camera Setting", "Work Hour StartM"}, "the start time's minute"},
        {{"Camera Setting", "Work Hour StopH"}, "the stop time's hour"},
        {{"Camera Setting", "Work Hour StopM"}, "the stop time's minute"},
        {{"Camera Setting", "Work Day"}, "the days the camera works"},
        {{"Camera Setting", "Send To"},
         "where pictures are sent (the send-to radios, or the list, of the model's dialog)"},
        {{"Camera Setting", "Send Mode"}, "when pictures are sent"},
        {{"Camera Setting", "Max Number"}, "the most pictures sent a day"},
        {{"Camera Setting", "DR Time H"}, "the daily report's hour"},
        {{"Camera Setting", "DR Time M"}, "the daily report's minute"},
        {{"Camera Setting", "Attachment Size"}, "the size of a sent picture"},
        {{"Camera Setting", "Recycle Storage"}, "whether the oldest pictures make room on a full card"},
        {{"Camera Setting", "GPS Location"}, "whether pictures carry the position"},
        {{"Camera Setting", "Time Stamp"}, "whether pictures carry the time"},
        {{"Camera Setting", "SIM Set"}, "how the SIM card's network settings are chosen"},
        {{"Camera Setting", "Select Network"}, "the mobile network generation"},
        {{"Camera Setting", "Picture Type"}, "black-and-white or colour pictures at night"},
        {{"Camera Setting", "Camera Name"}, "the camera's name in what it sends"},
    };
    return words;
}

std::set<std::pair<std::string, std::string>> g_meaningsUsed;

std::string meaningOf(const std::string& section, const std::string& key)
{
    const auto it = meanings().find({section, key});
    if (it == meanings().end())
        throw std::runtime_error("no words for [" + section + "] " + key + ": add them to meanings()");
    g_meaningsUsed.insert(it->first);
    return it->second;
}

void require(bool fact, const std::string& what)
{
    if (!fact)
        throw std::runtime_error("the page says " + what + ", and the code no longer does");
}

/// A table cell: the pipe would end it.
std::string cell(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        if (c == '|')
            out += "\\|";
        else
            out += c;
    }
    return out;
}

std::string joined(const std::vector<std::string>& parts, const std::string& separator)
{
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i)
        out += (i ? separator : "") + parts[i];
    return out;
}

std::string modelList(const std::vector<const ModelDescriptor*>& models)
{
    std::vector<std::string> names;
    for (const ModelDescriptor* model : models)
        names.emplace_back(model->listEntry);
    return joined(names, ", ");
}

/// "every model", "every model but TQ240 SERIES", or the models by name.
std::string whichModels(const std::vector<const ModelDescriptor*>& models)
{
    constexpr std::size_t kNamedExceptions = 3;
    std::vector<const ModelDescriptor*> others;
    for (const ModelDescriptor& model : ModelCatalogue::all()) {
        if (std::find(models.begin(), models.end(), &model) == models.end())
            others.push_back(&model);
    }
    if (others.empty())
        return "every model";
    if (others.size() <= kNamedExceptions)
        return "every model but " + modelList(others);
    return modelList(models);
}

/// "10,240".
std::string grouped(std::size_t number)
{
    std::string digits = std::to_string(number);
    for (std::size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, ",");
    return digits;
}

/// Runs of blanks inside an item are alignment in the dialog's list.
std::string oneBlank(std::string_view text)
{
    std::string out;
    for (const char c : trimmed(text)) {
        if (!(isBlank(c) && !out.empty() && out.back() == ' '))
            out += isBlank(c) ? ' ' : c;
    }
    return out;
}

/// An item as a number and the words after it ("5  Min": 5, "Min"), or a
/// single capital letter as its place in the alphabet.
struct ItemParts
{
    bool numbered = false;
    long number = 0;
    std::string rest;
};

ItemParts partsOf(std::string_view item)
{
    item = trimmed(item);
    ItemParts parts;
    if (item.size() == 1 && item[0] >= 'A' && item[0] <= 'Z')
        return {true, item[0] - 'A', "letter"};
    std::size_t digits = item.starts_with('-') ? 1 : 0;
    while (digits < item.size() && item[digits] >= '0' && item[digits] <= '9')
        ++digits;
    // "12M" is a name, not a number of megapixels with a unit after a blank.
    if (digits == 0 || (digits == 1 && item[0] == '-') || (digits < item.size() && !isBlank(item[digits])))
        return parts;
    parts.numbered = true;
    parts.number = std::stol(std::string(item.substr(0, digits)));
    parts.rest = oneBlank(item.substr(digits));
    return parts;
}

/// A list's items with the values they store; runs of evenly numbered items
/// as one range ("1 to 11 (5 to 55 Min, every 5)", "0 to 99").
std::string itemsText(const ValueRule& rule)
{
    constexpr std::size_t kShortestRun = 4;
    std::vector<std::string> parts;
    const std::size_t n = rule.items.size();
    for (std::size_t i = 0; i < n;) {
        const ItemParts first = partsOf(rule.items[i]);
        std::size_t end = i + 1;
        long step = 0;
        if (first.numbered && end < n) {
            const ItemParts second = partsOf(rule.items[end]);
            step = second.number - first.number;
            while (end < n && step > 0) {
                const ItemParts next = partsOf(rule.items[end]);
                if (!next.numbered || next.rest != first.rest ||
                    next.number != first.number + step * static_cast<long>(end - i))
                    break;
                ++end;
            }
        }
        const int value = static_cast<int>(i) + rule.offset;
        if (end - i < kShortestRun) {
            parts.push_back(std::to_string(value) + " " + oneBlank(rule.items[i]));
            ++i;
            continue;
        }
        const int last = static_cast<int>(end - 1) + rule.offset;
        const ItemParts lastItem = partsOf(rule.items[end - 1]);
        std::string range = std::to_string(value) + " to " + std::to_string(last);
        if (first.rest == "letter") {
            range += " (" + std::string(1, static_cast<char>('A' + first.number)) + " to " +
                     std::string(1, static_cast<char>('A' + lastItem.number)) + ")";
        } else if (first.number != value || !first.rest.empty() || step != 1) {
            range += " (" + std::to_string(first.number) + " to " + std::to_string(lastItem.number) +
                     (first.rest.empty() ? "" : " " + first.rest) +
                     (step == 1 ? "" : ", every " + std::to_string(step)) + ")";
        }
        parts.push_back(range);
        i = end;
    }
    return joined(parts, ", ");
}

/// The values a key takes, in words: every item of a list with the value
/// it stores, else the rule's own words.
std::string valuesOf(const FileKeyRule& key)
{
    const ValueRule& rule = key.rule;
    std::string text;
    if (key.field == FileKeyRule::Field::FileMark) {
        text = "the model's \"Model\" value (table above)";
    } else if (rule.kind == ValueRule::Kind::Items && !rule.itemsAreValues()) {
        text = itemsText(rule);
    } else {
        text = rule.allowed();
    }
    if (rule.unsetAllowed && rule.kind != ValueRule::Kind::Fixed)
        text += "; or empty";
    return text;
}

struct ModelKeys
{
    const ModelDescriptor* model;
    std::vector<FileKeyRule> keys;
};

std::vector<ModelKeys> everyModel()
{
    std::vector<ModelKeys> out;
    for (const ModelDescriptor& model : ModelCatalogue::all())
        out.push_back({&model, ParameterFileRules::keysOf(model)});
    return out;
}

std::vector<std::string> sectionsInOrder(const std::vector<ModelKeys>& models)
{
    std::vector<std::string> order;
    for (const ModelKeys& m : models) {
        std::vector<std::string> own;
        for (const FileKeyRule& key : m.keys) {
            if (own.empty() || own.back() != key.section)
                own.push_back(key.section);
        }
        // Every model's sections stand in one common order, some left out.
        std::size_t at = 0;
        for (const std::string& section : own) {
            const auto found = std::find(order.begin(), order.end(), section);
            if (found == order.end()) {
                order.insert(order.begin() + static_cast<std::ptrdiff_t>(at), section);
                ++at;
            } else {
                require(found - order.begin() >= static_cast<std::ptrdiff_t>(at),
                        "that every model's sections stand in one order");
                at = static_cast<std::size_t>(found - order.begin()) + 1;
            }
        }
    }
    return order;
}

std::vector<const ModelDescriptor*> modelsWithSection(const std::vector<ModelKeys>& models,
                                                      const std::string& section)
{
    std::vector<const ModelDescriptor*> out;
    for (const ModelKeys& m : models) {
        if (std::any_of(m.keys.begin(), m.keys.end(),
                        [&](const FileKeyRule& k) { return k.section == section; }))
            out.push_back(m.model);
    }
    return out;
}

/// One row per key of the section, in file order (camera keys: in the
/// order of the longest layout); where models differ in a key's values,
/// each variant names its models, the most common one "the others".
void keyTable(std::ostream& out, const std::vector<ModelKeys>& models, const std::string& section)
{
    std::vector<std::string> keyOrder;
    std::map<std::string, std::vector<std::pair<std::string, std::vector<const ModelDescriptor*>>>> variants;
    const std::vector<const ModelDescriptor*> withSection = modelsWithSection(models, section);
    // The order of the model with the most keys; a key it lacks stands
    // after the key it follows in the first model that has it.
    std::vector<const ModelKeys*> longestFirst;
    for (const ModelKeys& m : models)
        longestFirst.push_back(&m);
    const auto count = [&](const ModelKeys* m) {
        return std::count_if(m->keys.begin(), m->keys.end(),
                             [&](const FileKeyRule& k) { return k.section == section; });
    };
    std::stable_sort(longestFirst.begin(), longestFirst.end(),
                     [&](const ModelKeys* a, const ModelKeys* b) { return count(a) > count(b); });
    for (const ModelKeys* m : longestFirst) {
        std::size_t at = 0;
        for (const FileKeyRule& key : m->keys) {
            if (key.section != section)
                continue;
            const auto found = std::find(keyOrder.begin(), keyOrder.end(), key.key);
            if (found == keyOrder.end()) {
                keyOrder.insert(keyOrder.begin() + static_cast<std::ptrdiff_t>(at), key.key);
                ++at;
            } else {
                at = static_cast<std::size_t>(found - keyOrder.begin()) + 1;
            }
        }
    }
    for (const ModelKeys& m : models) {
        for (const FileKeyRule& key : m.keys) {
            if (key.section != section)
                continue;
            auto& list = variants[key.key];
            const std::string values = valuesOf(key);
            auto same =
                std::find_if(list.begin(), list.end(), [&](const auto& v) { return v.first == values; });
            if (same == list.end())
                list.push_back({values, {m.model}});
            else
                same->second.push_back(m.model);
        }
    }
    out << "| key | meaning | values |\n| --- | --- | --- |\n";
    for (const std::string& key : keyOrder) {
        auto& list = variants[key];
        std::stable_sort(list.begin(), list.end(),
                         [](const auto& a, const auto& b) { return a.second.size() > b.second.size(); });
        std::size_t having = 0;
        for (const auto& v : list)
            having += v.second.size();
        std::string values;
        if (list.size() == 1) {
            values = cell(list[0].first);
        } else {
            for (std::size_t i = 1; i < list.size(); ++i) {
                std::sort(list[i].second.begin(), list[i].second.end());
                values += "**" + modelList(list[i].second) + ":** " + cell(list[i].first) + "<br>";
            }
            values += "**the others:** " + cell(list[0].first);
        }
        std::string name = "`" + key + "`";
        if (having < withSection.size()) {
            std::vector<const ModelDescriptor*> owners;
            for (const auto& v : list)
                owners.insert(owners.end(), v.second.begin(), v.second.end());
            std::vector<const ModelDescriptor*> ordered;
            for (const ModelDescriptor* model : withSection) {
                if (std::find(owners.begin(), owners.end(), model) != owners.end())
                    ordered.push_back(model);
            }
            name += ordered.size() == 1 ? " (" + modelList(ordered) + " only)"
                                        : " (" + std::to_string(ordered.size()) + " models)";
        }
        out << "| " << name << " | " << cell(meaningOf(section, key)) << " | " << values << " |\n";
    }
}

std::string yesNo(bool value)
{
    return value ? "yes" : "—";
}

void modelsTable(std::ostream& out)
{
    out << "| model | file | `Model` | camera layout | camera dialog | FTP | `SMTP SSL` | game call |\n"
        << "| --- | --- | --- | --- | --- | --- | --- | --- |\n";
    for (const ModelDescriptor& model : ModelCatalogue::all()) {
        out << "| " << model.listEntry << " | `" << model.fileName << "` | `" << model.modelValue << "` | "
            << cameraLayoutName(model.cameraLayout) << " | " << model.cameraDialog << " | "
            << yesNo(model.hasFtpSection) << " | " << yesNo(model.hasSmtpSecurity) << " | "
            << yesNo(model.hasGameCallAudio) << " |\n";
    }
}

void sectionsTable(std::ostream& out, const std::vector<ModelKeys>& models,
                   const std::vector<std::string>& order)
{
    out << "| # | section | written for |\n| --- | --- | --- |\n";
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto with = modelsWithSection(models, order[i]);
        out << "| " << i + 1 << " | `[" << order[i] << "]` | " << whichModels(with) << " |\n";
    }
}

/// The camera section's keys in file order, one line per distinct order.
void cameraOrders(std::ostream& out, const std::vector<ModelKeys>& models)
{
    std::vector<std::pair<std::vector<std::string>, std::vector<const ModelDescriptor*>>> orders;
    for (const ModelKeys& m : models) {
        std::vector<std::string> keys;
        for (const FileKeyRule& key : m.keys) {
            if (key.section == CameraSettingsSection::kSection)
                keys.push_back(key.key);
        }
        auto same =
            std::find_if(orders.begin(), orders.end(), [&](const auto& o) { return o.first == keys; });
        if (same == orders.end())
            orders.push_back({keys, {m.model}});
        else
            same->second.push_back(m.model);
    }
    std::stable_sort(orders.begin(), orders.end(), [](const auto& a, const auto& b) {
        return std::string_view(cameraLayoutName(a.second[0]->cameraLayout)) <
               cameraLayoutName(b.second[0]->cameraLayout);
    });
    for (const auto& [keys, owners] : orders) {
        std::set<std::string> layouts;
        for (const ModelDescriptor* model : owners)
            layouts.insert(cameraLayoutName(model->cameraLayout));
        require(layouts.size() == 1, "that models of one key order share a camera layout");
        std::vector<std::string> quoted;
        for (const std::string& key : keys)
            quoted.push_back("`" + key + "`");
        out << "- **Layout " << *layouts.begin() << "** (" << keys.size() << " keys; " << modelList(owners)
            << "): " << joined(quoted, ", ") << ".\n";
    }
}

/// What the dialogs decide over several camera keys, found by asking the
/// rules about a file that breaks them.
void crossKeyRules(std::ostream& out)
{
    std::map<std::string, std::vector<const ModelDescriptor*>> rules;
    for (const ModelDescriptor& model : ModelCatalogue::all()) {
        const ValueRule pir = CameraValueRules::ruleFor(model, CameraKey::PirTrigger);
        int pirOff = -1;
        for (std::size_t i = 0; i < pir.items.size(); ++i) {
            if (trimmed(pir.items[i]) == "OFF")
                pirOff = static_cast<int>(i) + pir.offset;
        }
        const std::map<CameraKey, int> bothOff{{CameraKey::TimeLapse, 0},    {CameraKey::PirTrigger, pirOff},
                                               {CameraKey::ClockYear, 2024}, {CameraKey::ClockMonth, 2},
                                               {CameraKey::ClockDay, 30},    {CameraKey::ClockHour, 12},
                                               {CameraKey::ClockMinute, 0},  {CameraKey::ClockSecond, 0}};
        const auto valueOf = [&](CameraKey key) -> std::optional<int> {
            if (!modelHasCameraKey(model, key) || !bothOff.contains(key))
                return std::nullopt;
            return bothOff.at(key);
        };
        for (std::string& problem : CameraValueRules::crossKeyProblems(model, valueOf)) {
            // The example's own date is not part of the rule.
            if (problem.starts_with("Clock "))
                problem = "Clock …" + problem.substr(problem.find(": "));
            rules[problem].push_back(&model);
        }
    }
    require(rules.size() == 2, "two rules over several camera keys");
    for (const auto& [rule, owners] : rules)
        out << "- \"" << rule << "\" (" << whichModels(owners) << ")\n";
}

std::string hexBytes(std::string_view bytes)
{
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        char part[4];
        std::snprintf(part, sizeof part, "%02X", static_cast<unsigned char>(bytes[i]));
        out += (i ? " " : "") + std::string(part);
    }
    return out;
}

/// The facts of the text the page states, checked against the code.
void checkTextFacts(const std::vector<ModelKeys>& models)
{
    const auto plain = std::find_if(models.begin(), models.end(),
                                    [](const ModelKeys& m) { return !m.model->isEncrypted(); });
    require(plain != models.end(), "that models with a plain file exist");
    const ModelDescriptor& model = *plain->model;
    const std::string text = ParameterFile::render(model, ParameterRecords{}, {}, LocalDateTime{}).text();
    require(text.find("\r\n") != std::string::npos && text.find('\n') == text.find("\r\n") + 1 &&
                text.ends_with("\r\n"),
            "that a new file has CR LF line ends and a final one");
    require(text.starts_with("[KRTFileMark]\r\nModel="), "that a file starts with its file mark");
    require(text.find("=\r\n") != std::string::npos, "that an empty value is written as the key and \"=\"");
    const std::string mark = "[KRTFileMark]\r\nModel= " + std::string(model.modelValue) + " \r\n";
    require(ParameterFile::check(model, mark).valid(), "that blanks around the file mark do not count");
    std::string lower = "[krtfilemark]\r\nmodel=" + std::string(model.modelValue) + "\r\n";
    require(ParameterFile::check(model, lower).valid(), "that section and key names match in any case");
    std::string otherCase = std::string(model.modelValue);
    std::transform(otherCase.begin(), otherCase.end(), otherCase.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    require(!ParameterFile::check(model, "[KRTFileMark]\r\nModel=" + otherCase + "\r\n").valid(),
            "that the file mark's value is compared case-sensitively");
    require(ParameterFile::check(model, "\xEF\xBB\xBF" + text).verdict == FileCheck::Verdict::ByteOrderMark,
            "that a byte-order mark makes a file unreadable for the camera");
    const std::string big(IniFile::kMaxFileBytes + 1, ' ');
    require(ParameterFile::check(model, big).verdict == FileCheck::Verdict::TooLarge,
            "that a plain file over the limit is no parameter file");
}

void binSection(std::ostream& out, const std::vector<ModelKeys>& models)
{
    std::vector<const ModelDescriptor*> encrypted;
    for (const ModelKeys& m : models) {
        if (m.model->isEncrypted())
            encrypted.push_back(m.model);
    }
    const std::string sample =
        "[KRTFileMark]\r\nModel=" + std::string(encrypted.front()->modelValue) + "\r\n";
    const std::string encoded = ParameterFileCodec::encode(sample);
    require(ParameterFileCodec::decode(encoded) == sample, "that decoding gives the text back");
    for (std::size_t i = 0, j = 0; i < sample.size(); ++i) {
        if (sample[i] == '\r')
            continue;
        require(static_cast<unsigned char>(encoded[j++]) == 255 - static_cast<unsigned char>(sample[i]),
                "that every byte is complemented");
    }
    const std::string tooLong(ParameterFileCodec::kMaxTextBytes + 1, 'x');
    require(ParameterFileCodec::encode(tooLong).size() == ParameterFileCodec::kMaxTextBytes &&
                ParameterFileCodec::reducedLength(tooLong) > ParameterFileCodec::kMaxTextBytes,
            "where the encoded file ends");

    out << "## The encoded file (`.BIN`)\n\n"
        << modelList(encrypted) << " read `GSM\\<model>.BIN`: the same parameter text, encoded. No header, "
        << "no checksum:\n\n"
        << "1. every CR that stands before an LF is dropped (lines end in LF alone);\n"
        << "2. the text ends at a NUL byte, and at " << grouped(ParameterFileCodec::kMaxTextBytes)
        << " bytes at most;\n"
        << "3. every byte b becomes 255 − b.\n\n"
        << "Reading reverses it: it stops at the end, at a byte 0xFF (a NUL before encoding) or after "
        << grouped(ParameterFileCodec::kMaxTextBytes)
        << " bytes (a camera reads no more), and LF becomes CR LF again. "
        << "A save whose text would take more than " << grouped(ParameterFileCodec::kMaxTextBytes)
        << " bytes once its CRs are dropped is refused, and nothing is written: a cut file would lose the "
        << "camera section at its end. The encoded file is always written whole, never merged into the file "
        << "that was there, and its plain text never stands on the card.\n\n"
        << "The first two lines of " << encrypted.front()->listEntry << "'s file, as text and as they stand "
        << "on the card:\n\n"
        << "```\n"
        << "text:    " << hexBytes(sample) << "\n"
        << "encoded: " << hexBytes(encoded) << "\n"
        << "```\n\n"
        << "`krt-cli decode` and `krt-cli encode` turn one into the other.\n\n";
}

void page(std::ostream& out)
{
    const std::vector<ModelKeys> models = everyModel();
    checkTextFacts(models);
    const std::vector<std::string> order = sectionsInOrder(models);

    out << "# The parameter file\n\n"
        << "<!-- Made by tests/tools/MakeFileFormatPage.cpp from the core's tables; do not edit by hand.\n"
        << "     cmake --build build --target krt_file_format_page && build/tests/krt_file_format_page "
           "docs/FILE-FORMAT.md -->\n\n"
        << "A camera reads its settings at power-up from one file on its memory card. This page is that file "
        << "as the code writes it: where it lives, its text, its sections and every key with what it means "
        << "and the values the tool's dialogs can store in it. `krt-cli check` holds a file to the same "
           "rules, "
        << "and `krt-cli keys <model>` lists one model's keys. The file of each model's first SAVE on an "
           "empty "
        << "card is kept in [`tests/data/cards/`](../tests/data/cards/) (the clock there is "
        << "2024-03-05 14:07:09).\n\n";

    out << "## Where it lives\n\n"
        << "- On the card: `GSM\\` then the model's file name (`E:\\GSM\\TQ270.TXT`).\n"
        << "- The backup copy on the PC: `C:\\TavrinoxaBackup\\` then the same name; a save writes both with "
        << "the same content.\n"
        << "- A file found at either place that is not the model's is kept first, byte for byte, in `"
        << ParameterFileDisk::kReplacedFolder << "\\` under the time and its name, then deleted.\n\n"
        << "On Linux the drive letters stand for folders (see [USER.md](USER.md#drives-on-linux)).\n\n";

    out << "## The models\n\n";
    modelsTable(out);
    out << "\nThe camera layout fixes the keys of `[Camera Setting]`; the camera dialog (its resource "
           "number) "
        << "fixes the lists whose positions the keys store.\n\n";

    out << "## The text\n\n"
        << "The file is INI text as the Windows private-profile functions write it, which is what the "
        << "cameras parse:\n\n"
        << "- 8-bit text in the PC's code page, no byte-order mark: a file that starts with one is not "
        << "read (the camera cannot read it either).\n"
        << "- Lines end in CR LF, the last one too; no blank lines. A line is a section header `[Section]` "
           "or "
        << "a key `Key=value`, with no blanks around `=`. An empty value is written as `Key=`.\n"
        << "- The sections stand in the order below, each key in the order of its table.\n"
        << "- Section and key names match without regard to case or blanks at their ends; the value is the "
        << "text after the first `=`, without blanks at its ends and without one pair of enclosing quotes. "
        << "There are no comments after a value.\n"
        << "- Numbers are decimal. A list's value is the position, from 0, of the item the model's dialog "
        << "shows; empty means nothing chosen.\n"
        << "- The file is valid for a model when `[KRTFileMark]` `Model` holds the model's own value, "
        << "compared case-sensitively after the blanks at its ends; the rest of the file does not decide.\n"
        << "- A save over a plain file that was there changes only the keys it writes, in place, and keeps "
        << "every other line (`krt-cli write --yes` writes a clean file instead).\n"
        << "- A plain file over " << IniFile::kMaxFileBytes / (1024 * 1024) << " MiB ("
        << grouped(IniFile::kMaxFileBytes) << " bytes) is no parameter file and is not read.\n\n";

    out << "## Sections\n\n";
    sectionsTable(out, models, order);
    out << "\n";
    for (const std::string& section : order) {
        out << "### `[" << section << "]`\n\n";
        if (section == CameraSettingsSection::kSection) {
            out << "The keys in file order, by camera layout:\n\n";
            cameraOrders(out, models);
            out << "\nWhat each key means and holds, in the order of the longest layout. A key that not "
                   "every "
                << "model has says how many do; where models differ in a key's values, each variant names "
                << "its models.\n\n";
        } else if (section == CustomerSection::kSection) {
            out << "The main dialog's contact fields. A save takes `-`, `_` and blanks out of a phone number "
                << "and keeps the first " << CustomerSection::kLimit << " bytes of each field.\n\n";
        }
        keyTable(out, models, section);
        out << "\n";
        if (section == CameraSettingsSection::kSection) {
            out << "The camera dialogs also hold keys to each other; `krt-cli check` words a breach "
                << "so:\n\n";
            crossKeyRules(out);
            out << "\n";
        }
    }

    binSection(out, models);

    for (const auto& [name, words] : meanings()) {
        if (!g_meaningsUsed.contains(name))
            throw std::runtime_error("words for [" + name.first + "] " + name.second +
                                     ", which no model's file has: remove them from meanings()");
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2) {
        std::cerr << "usage: krt_file_format_page [<out.md>]\n";
        return 2;
    }
    std::ostringstream text;
    try {
        page(text);
    } catch (const std::exception& e) {
        std::cerr << "krt_file_format_page: " << e.what() << "\n";
        return 1;
    }
    if (argc == 1) {
        std::cout << text.str();
        return std::cout.good() ? 0 : 1;
    }
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file << text.str();
    file.close();
    if (!file) {
        std::cerr << "krt_file_format_page: could not write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}

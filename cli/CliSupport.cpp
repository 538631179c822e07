/*
 * Holds the pieces the commands share: option parsing into Options, near-name suggestions,
 * resolving a target given as a path or drive letter, and loading one model's parameter file from
 * it. loadParameterFile resolves the target and looks inside a folder for exactly one model file.
 * It decodes a .BIN file with ParameterFileCodec and settles the model from the option, the file
 * name or the file's own mark. forEachParameterFile runs a command's callback over every
 * positional target and, when asked, prints all results as one JSON document.
 */
#include "cli/CliSupport.h"

#include "params/ParameterFileCodec.h"
#include "platform/IniDocument.h"
#include "platform/IniFile.h"
#include "platform/Text.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace cli {

namespace {

// A name is close within this many edits, and within half its length.
constexpr std::size_t kCloseEdits = 3;
// A target whose last folder has this name is taken as the card itself, and a folder target is
// searched in this subfolder first.
constexpr const char* kCardFolder = "GSM";

// Levenshtein distance kept in one row of costs, with letters compared ignoring case; a swap of
// two letters costs two, so "shwo" is two edits from "show".
std::size_t editDistance(std::string_view a, std::string_view b)
{
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // diagonal holds the previous row's value at j - 1, the base of a substitution, because
        // row[j - 1] has already been overwritten for this row.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t up = row[j];
            const bool same = equalIgnoringCase(a.substr(i - 1, 1), b.substr(j - 1, 1));
            // The three costs are deletion, insertion, and substitution or match.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = up;
        }
    }
    return row[b.size()];
}

// The options that take a value, and where it goes.
std::optional<std::string>* singleValue(Options& options, const std::string& name)
{
    if (name == "--model")
        return &options.model;
    if (name == "--from")
        return &options.from;
    if (name == "--clock")
        return &options.clock;
    return nullptr;
}

std::vector<std::string>* repeatedValue(Options& options, const std::string& name)
{
    if (name == "--set")
        return &options.sets;
    if (name == "--phone")
        return &options.phones;
    if (name == "--email")
        return &options.emails;
    return nullptr;
}

/// What the letters of the map stand for, for a message about one that is not there.
std::string describeDrives(const DriveMap& drives)
{
    std::string letters;
    // Only mapped letters are listed, and each one's folder is added unless KRT_DRIVES is set.
    for (char letter = DriveMap::kFirstLetter; letter <= DriveMap::kLastLetter; ++letter) {
        const auto root = drives.nativeRoot(letter);
        if (!root)
            continue;
        letters += (letters.empty() ? "" : ", ") + std::string(1, letter);
        if (!std::getenv("KRT_DRIVES"))
            letters += " (" + *root + ")";
    }
    if (std::getenv("KRT_DRIVES"))
        return letters.empty() ? "KRT_DRIVES maps none" : "KRT_DRIVES maps " + letters;
    return letters.empty() ? "no drive is mapped" : "the drives are " + letters;
}

const ModelDescriptor* modelOfFile(const fs::path& path, std::string_view text)
{
    // A file named as a model's file decides first; only then is the Model value under KRTFileMark
    // read, trimmed and matched exactly.
    for (const ModelDescriptor& m : ModelCatalogue::all()) {
        if (equalIgnoringCase(m.fileName, path.filename().string()))
            return &m;
    }
    const std::string mark(trimmed(IniDocument(text).read("KRTFileMark", "Model", "", 15)));
    for (const ModelDescriptor& m : ModelCatalogue::all()) {
        if (m.modelValue == mark)
            return &m;
    }
    return nullptr;
}

/// The model files in a folder: one model's, or the names of several.
std::vector<std::pair<fs::path, const ModelDescriptor*>> modelFilesIn(const fs::path& folder,
                                                                      const ModelDescriptor* only)
{
    std::vector<std::pair<fs::path, const ModelDescriptor*>> found;
    std::error_code ec;
    for (const ModelDescriptor& m : ModelCatalogue::all()) {
        // With only set, only that model's file is looked for; an error from is_regular_file
        // counts as not found.
        if ((!only || &m == only) && fs::is_regular_file(folder / m.fileName, ec))
            found.emplace_back(folder / m.fileName, &m);
    }
    return found;
}

} // namespace

bool parseOptions(const std::vector<std::string>& args, Options& options, std::ostream& err)
{
    // Index 0 is the command name, so parsing starts at 1.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            options.help = true;
            continue;
        }
        if (a == "--json" || a == "--yes") {
            (a == "--json" ? options.json : options.yes) = true;
            options.given.insert(a);
            continue;
        }
        auto* single = singleValue(options, a);
        auto* repeated = repeatedValue(options, a);
        if (single || repeated) {
            // The value is whatever argument follows, even one starting with a dash, so "--model
            // --json" takes --json as the model.
            if (i + 1 >= args.size()) {
                err << "krt-cli: " << a << " needs a value\n";
                return false;
            }
            // A single-value option given a second time is refused rather than overwritten, while
            // repeated options collect every value in order.
            if (single && *single) {
                err << "krt-cli: " << a << " is given twice (" << shownText(**single) << " and "
                    << shownText(args[i + 1]) << "); give it once\n";
                return false;
            }
            if (single)
                *single = args[++i];
            else
                repeated->push_back(args[++i]);
            options.given.insert(a);
        } else if (a.size() > 1 && a.front() == '-' && a != "-") {
            err << "krt-cli: unknown option " << shownText(a) << "\n";
            return false;
        } else {
            options.positional.push_back(a);
        }
    }
    return true;
}

std::vector<std::string> closeNames(std::string_view name, const std::vector<std::string>& candidates)
{
    std::vector<std::string> close;
    const std::string folded = foldedCase(trimmed(name));
    // The allowed number of edits grows with the name but stays between 1 and kCloseEdits: "shw"
    // (3 letters) allows 1, and "modles" allows 3.
    const std::size_t edits = std::min(kCloseEdits, std::max<std::size_t>(1, folded.size() / 2));
    for (const std::string& candidate : candidates) {
        // A name of two letters or more also counts as close when a candidate contains it,
        // ignoring case: "ch" finds "check".
        const bool holds = folded.size() >= 2 && foldedCase(candidate).find(folded) != std::string::npos;
        // Each candidate appears once, in candidate order.
        if ((editDistance(trimmed(name), candidate) <= edits || holds) &&
            std::find(close.begin(), close.end(), candidate) == close.end())
            close.push_back(candidate);
    }
    return close;
}

std::string didYouMean(std::string_view name, const std::vector<std::string>& candidates)
{
    const std::vector<std::string> close = closeNames(name, candidates);
    if (close.empty())
        return {};
    // Gives for example "; did you mean show?", or nothing when no name is close.
    std::string text = "; did you mean";
    for (std::size_t i = 0; i < close.size(); ++i)
        text += (i ? ", " : " ") + close[i];
    return text + "?";
}

const ModelDescriptor* findModel(std::string_view name, std::ostream& err)
{
    std::vector<std::string> entries;
    for (const ModelDescriptor& model : ModelCatalogue::all()) {
        // List entries match ignoring case; the collected entries are used only for the suggestion
        // when none matches.
        if (equalIgnoringCase(model.listEntry, name))
            return &model;
        entries.emplace_back(model.listEntry);
    }
    err << "krt-cli: unknown model \"" << shownText(name) << "\"" << didYouMean(name, entries)
        << "\n(krt-cli models lists them all)\n";
    return nullptr;
}

std::optional<char> driveLetterOf(std::string_view text)
{
    // Accepts only a letter and a colon, optionally followed by one slash or backslash: "e:",
    // "E:\" and "e:/" all give E.
    if (text.size() < 2 || text.size() > 3 || text[1] != ':' ||
        (text.size() == 3 && text[2] != '\\' && text[2] != '/'))
        return std::nullopt;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (letter < 'A' || letter > 'Z')
        return std::nullopt;
    return letter;
}

std::string targetLabel(const std::string& given)
{
    // A label ending in a colon gets only a space, so "E:" reads "E: " rather than "E:: ".
    return given + (given.ends_with(':') ? " " : ": ");
}

TargetOrError findTarget(const DriveMap& drives, const std::string& given, bool folderOnly)
{
    std::error_code ec;
    // A drive letter is resolved through the map and must name an existing folder; it is never
    // tried as a relative path.
    if (const auto letter = driveLetterOf(given)) {
        const auto root = drives.nativeRoot(*letter);
        if (!root)
            return "no such drive; " + describeDrives(drives);
        if (!fs::is_directory(*root, ec))
            return "no such folder: " + std::string(1, *letter) + ": stands for " + *root;
        return Target{given, *root, letter};
    }
    fs::path path = fs::path(given).lexically_normal();
    // A trailing separator leaves an empty file name after normalising, so "card/GSM/" becomes
    // "card/GSM" for the name check in cardRoot.
    if (path.filename().empty() && path.has_parent_path())
        path = path.parent_path();
    if (!fs::exists(path, ec))
        return folderOnly ? "no such folder" : "no such file or folder";
    if (folderOnly && !fs::is_directory(path, ec))
        return "not a folder (a card's folder, mount point or drive letter)";
    return Target{given, path, std::nullopt};
}

// The folder name is compared ignoring case, so a folder named gsm counts too.
fs::path cardRoot(const Target& target)
{
    // A card's GSM folder is written as the card itself.
    if (equalIgnoringCase(target.path.filename().string(), kCardFolder))
        return target.path.parent_path();
    return target.path;
}

std::optional<std::string> sameCardTwice(const DriveMap& drives, const std::vector<std::string>& targets)
{
    std::vector<std::pair<std::string, fs::path>> cards;
    for (const std::string& given : targets) {
        const TargetOrError found = findTarget(drives, given, true);
        const auto* target = std::get_if<Target>(&found);
        // Targets that do not resolve to a folder are skipped here.
        if (!target)
            continue;
        const fs::path folder = cardRoot(*target);
        std::error_code ec;
        // weakly_canonical resolves links and "..", so two spellings of one card compare equal; if
        // it fails, the lexically normal path is compared instead.
        const fs::path canonical = fs::weakly_canonical(folder, ec);
        const fs::path card = ec ? folder.lexically_normal() : canonical;
        for (const auto& [earlier, path] : cards) {
            if (path == card)
                return earlier + " and " + given + " are the same card (" + card.string() +
                       "); give each card once";
        }
        cards.emplace_back(given, card);
    }
    return std::nullopt;
}

std::optional<std::string> readParameterBytes(const fs::path& path)
{
    std::error_code ec;
    // A file larger than IniFile::kMaxFileBytes, or one whose size cannot be read, is refused
    // before it is opened.
    if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) > IniFile::kMaxFileBytes || ec)
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

LoadedOrError loadParameterFile(const DriveMap& drives, const std::string& where,
                                const ModelDescriptor* model, const ModelHints& hints)
{
    const TargetOrError target = findTarget(drives, where, false);
    if (const auto* error = std::get_if<std::string>(&target))
        return *error;
    fs::path path = std::get<Target>(target).path;
    std::error_code ec;
    // In a folder, the GSM subfolder is searched first and the folder itself only when that holds
    // no model file; exactly one model file must be found.
    if (fs::is_directory(path, ec)) {
        auto found = modelFilesIn(path / kCardFolder, model);
        if (found.empty())
            found = modelFilesIn(path, model);
        if (found.empty())
            return model ? "no " + std::string(model->listEntry) + " file (" + std::string(model->fileName) +
                               ") in it"
                         : std::string("no parameter file of a model in it");
        if (found.size() > 1) {
            std::string names;
            for (const auto& [file, m] : found)
                names += (names.empty() ? "" : ", ") + file.lexically_relative(path).string() + " (" +
                         std::string(m->listEntry) + ")";
            return "holds the files of " + std::to_string(found.size()) + " models, " + names + "; " +
                   std::string(hints.severalModels);
        }
        path = found.front().first;
        // The found file's model replaces the one passed in; when a model was passed in, the two
        // are the same.
        model = found.front().second;
    }
    const auto bytes = readParameterBytes(path);
    if (!bytes)
        return "cannot read " + path.string() + " as a parameter file";
    // Only a .BIN extension, in any case, is decoded; any other file is read as plain text.
    const bool encoded = equalIgnoringCase(path.extension().string(), ".BIN");
    LoadedFile loaded{path, encoded ? ParameterFileCodec::decode(*bytes) : *bytes, model};
    // Without a model from the caller or the folder, the file name and then its KRTFileMark
    // decide.
    if (!loaded.model)
        loaded.model = modelOfFile(path, loaded.text);
    if (!loaded.model)
        return "which model is " + path.string() + " for? " + std::string(hints.unknownModel);
    return loaded;
}

int forEachParameterFile(
    const Options& options, const Environment& environment, std::ostream& out, std::ostream& err,
    const std::function<bool(const std::string& target, const LoadedFile& file, Json& entry)>& each)
{
    const ModelDescriptor* model = nullptr;
    // An unknown --model stops the run before any target is read.
    if (options.model && !(model = findModel(*options.model, err)))
        return kUsage;
    int status = kOk;
    Json files = Json::array();
    for (const std::string& target : options.positional) {
        // Each target is loaded on its own with the same model; a target that fails is reported,
        // and the next one still runs.
        const LoadedOrError loaded = loadParameterFile(environment.drives(), target, model);
        if (const auto* file = std::get_if<LoadedFile>(&loaded)) {
            Json entry = textObject({{"target", target}, {"file", file->path.string()}});
            putText(entry, "model", file->model->listEntry);
            // The callback fills the file's JSON entry and says whether the file passed.
            if (!each(target, *file, entry))
                status = kFailure;
            files.push_back(std::move(entry));
            continue;
        }
        const std::string& error = std::get<std::string>(loaded);
        err << "krt-cli: " << targetLabel(target) << error << "\n";
        files.push_back(textObject({{"target", target}, {"error", error}}));
        status = kFailure;
    }
    // JSON is printed once, after all targets, and lists the failed targets with their error
    // beside the loaded files.
    if (options.json)
        printJson(out, Json{{"files", std::move(files)}});
    return status;
}

std::string problemText(const FileProblem& problem)
{
    return ParameterFileRules::describe(problem);
}

MessageAnswer CliMessages::show(const Message& message)
{
    m_err << "krt-cli: " << message.text;
    if (!message.detail.empty())
        m_err << " (" << message.detail << ")";
    m_err << "\n";
    // A message with only an OK button is answered OK; any other message is answered OK only when
    // m_yes is set, and Cancel otherwise.
    if (message.buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return m_yes ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

} // namespace cli

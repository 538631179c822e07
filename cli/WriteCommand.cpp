#include "cli/Commands.h"

#include "camera/CameraDefaults.h"
#include "cli/SettingEdits.h"
#include "context/AppContext.h"
#include "params/MainParaCore.h"
#include "params/ParameterFileDisk.h"
#include "params/SaveFlow.h"
#include "platform/Text.h"
#include "platform/WriteFailure.h"

#include <csignal>

namespace cli {

namespace {

const char* const kHelp =
    "usage: krt-cli write <model> <target>... [--from <profile>] [--set \"Section/Key=value\"]...\n"
    "                     [--phone <number>]... [--email <address>]...\n"
    "                     [--clock now|YYYY-MM-DDTHH:MM:SS] [--yes]\n\n"
    "Writes the model's parameter file into each target (a drive letter such as E:,\n"
    "a card folder or a mount point; each card once), starting from the model's\n"
    "defaults or from a profile (a parameter file saved earlier, any model of the\n"
    "same layout, named as its model's file or marked with its model). Every\n"
    "value is checked as check does before any card is touched; --set takes a value\n"
    "or, for a key edited by a drop list, the item's text (krt-cli keys <model>\n"
    "lists them). The clock is set with --clock only. An existing file is replaced\n"
    "only with --yes, by the file the settings make: what else it held goes. After\n"
    "each card written, the backup copy on the PC is written too. The run ends with\n"
    "one line: how many cards were written, and which failed (exit 1). Interrupted\n"
    "(Ctrl+C, SIGTERM), it finishes the card in progress, names the cards not\n"
    "written and exits 130 or 143.\n";

// A card given as a folder is reached as this drive letter.
constexpr char kFolderLetter = 'Z';
// write takes no --model: a profile says its model by its name or its file mark.
constexpr ModelHints kProfileHints{
    "Give --from a file named as its model's file (krt-cli models lists them) or one whose "
    "[KRTFileMark] Model key names it",
    "give --from one of the files"};

volatile std::sig_atomic_t g_signal = 0;

extern "C" void noteSignal(int signal)
{
    g_signal = signal;
}

/// While the cards are written, SIGINT and SIGTERM are only noted: the card
/// in progress and its backup copy end cleanly (each file is replaced in one
/// step), no further card is started, and the run says what it did. The
/// handlers before come back afterwards.
class InterruptGuard
{
public:
    InterruptGuard()
    {
        g_signal = 0;
        struct sigaction noting{};
        noting.sa_handler = noteSignal;
        sigemptyset(&noting.sa_mask);
        noting.sa_flags = SA_RESTART;
        ::sigaction(SIGINT, &noting, &m_int);
        ::sigaction(SIGTERM, &noting, &m_term);
    }
    ~InterruptGuard()
    {
        ::sigaction(SIGINT, &m_int, nullptr);
        ::sigaction(SIGTERM, &m_term, nullptr);
    }
    InterruptGuard(const InterruptGuard&) = delete;
    InterruptGuard& operator=(const InterruptGuard&) = delete;

    [[nodiscard]] int signal() const { return g_signal; }

private:
    struct sigaction m_int{};
    struct sigaction m_term{};
};

/// The settings of one run, ready to go onto each card.
struct Job
{
    const ModelDescriptor& model;
    const MainParaCore& core;
    const Environment& environment;
    MessageService& messages;
    bool yes;
};

/// Writes the file onto one card, then its backup copy on the PC; false
/// with the cause told on `err`.
bool writeCard(const Job& job, const std::string& given, std::ostream& out, std::ostream& err)
{
    auto fail = [&](const std::string& why) {
        err << "krt-cli: " << targetLabel(given) << why << "\n";
        return false;
    };
    const TargetOrError found = findTarget(job.environment.drives(), given, true);
    if (const auto* why = std::get_if<std::string>(&found))
        return fail(*why);
    const Target& target = std::get<Target>(found);
    DriveMap drives = job.environment.drives();
    if (!target.letter)
        drives.set(kFolderLetter, cardRoot(target).string());
    FileSystem files(drives);
    const ModelFileTexts& texts = job.core.fileTexts();
    // A run killed midway leaves its temporary files in the folders it wrote to.
    files.removeSaveTemporaries(std::string(1, target.letter.value_or(kFolderLetter)) + ":\\" + texts.folder);
    files.removeSaveTemporaries(texts.backupFolder);
    const std::string drive = std::string(1, target.letter.value_or(kFolderLetter)) + ":\\";
    const std::string path = drive + texts.relativeCardPath;
    // Messages name the folders themselves: the letter of a folder target is the tool's own.
    const auto native = [&](const std::string& where) { return files.nativePath(where).value_or(where); };
    if (files.exists(path) && !files.isFile(path) && !files.canReplace(path))
        return fail(native(path) + " was not written: " + writeFailureCause(files, path));
    if (files.exists(path) && !job.yes)
        return fail(native(path) + " exists; --yes replaces it");

    // The card first, then the backup copy of what it now holds; the clock
    // is stamped as each card is written.
    SaveFlow::Setup setup;
    setup.model = &job.model;
    setup.cardPath = path;
    setup.backupPath = texts.backupPath;
    setup.order = SaveFlow::Order::CardFirst;
    setup.ask = false;
    setup.tellOutcome = false;
    SaveFlow flow(job.messages, std::move(setup), [&] { return *job.core.renderFile(); });
    std::string why;
    while (flow.step() == SaveFlow::Step::WriteCard || flow.step() == SaveFlow::Step::WriteBackup) {
        const bool card = flow.step() == SaveFlow::Step::WriteCard;
        const std::string where = flow.path();
        ParameterFileDisk::removePlainLeftovers(files, job.model, where.substr(0, where.find_last_of('\\') + 1));
        ParameterFileDisk::WriteFailure failure;
        const bool ok =
            ParameterFileDisk::write(files, flow.file(), where, ParameterFileDisk::WriteMode::Replace, failure);
        if (card && ok)
            out << targetLabel(given) << native(where) << " written\n";
        else if (card)
            why = failure.folder.empty() ? native(where) + " was not written: " + failure.cause
                                         : "the folder " + native(failure.folder) + " could not be made: " + failure.cause;
        else if (!ok)
            // The backup copy is told, not counted, as the desktop tool does not count it.
            err << "krt-cli: warning: the backup copy " << where << " was not written: " << failure.cause << "\n";
        flow.written(ok, failure.cause);
    }
    if (!flow.cardWritten())
        return fail(why.empty() ? flow.file().problem().value_or("") : why);
    return true;
}

/// The settings before the options: the defaults, as the main dialog opens
/// on a card with no file, or a profile of the same layout.
bool startSettings(const Options& options, const Environment& environment, const ModelDescriptor& model,
                   MainParaCore& core, ParameterRecords& records, std::ostream& err)
{
    applyCameraDefaults(model, records.cameraSettings);
    if (!options.from)
        return true;
    const LoadedOrError profile = loadParameterFile(environment.drives(), *options.from, nullptr, kProfileHints);
    if (const auto* why = std::get_if<std::string>(&profile)) {
        err << "krt-cli: --from " << *options.from << ": " << *why << "\n";
        return false;
    }
    const LoadedFile& file = std::get<LoadedFile>(profile);
    if (file.model->cameraLayout != model.cameraLayout) {
        err << "krt-cli: the profile is for " << file.model->listEntry << ", whose camera settings differ\n";
        return false;
    }
    ParameterFile::read(model, file.text, records, core.customerInfo());
    return true;
}

int run(const Options& options, const Environment& environment, std::ostream& out, std::ostream& err)
{
    if (options.positional.size() < 2) {
        err << kHelp;
        return kUsage;
    }
    const ModelDescriptor* model = findModel(options.positional[0], err);
    if (!model)
        return kUsage;
    const std::vector<std::string> targets(options.positional.begin() + 1, options.positional.end());
    if (const auto twice = sameCardTwice(environment.drives(), targets)) {
        err << "krt-cli: " << *twice << "\n";
        return kUsage;
    }
    const ClockChoice clock = options.clock ? parseClock(*options.clock) : ClockChoice{};
    if (const auto* why = std::get_if<std::string>(&clock)) {
        err << "krt-cli: " << *why << "\n";
        return kUsage;
    }

    CliMessages messages(err, options.yes);
    AppContext context(environment.drives(), RegistryStore::fromEnvironment(), messages, environment.clock);
    MainParaCore core(context, std::string(model->listEntry),
                      model->isEncrypted() ? MainParaCore::Variant::Encrypted : MainParaCore::Variant::Plain);
    ParameterRecords& records = context.records();
    if (!startSettings(options, environment, *model, core, records, err))
        return kFailure;
    if (const int status = applyEdits(options, *model, core, records, err); status != kOk) {
        err << "krt-cli: nothing written\n";
        return status;
    }
    // A clock given is the camera's; without one, every card gets the PC's time as it is written.
    if (const auto* time = std::get_if<LocalDateTime>(&clock))
        records.cameraSettings.setClockFields(*time);
    records.cameraSettings.setSetClock(!std::holds_alternative<LocalDateTime>(clock));

    // What every card gets, checked as check does before any card is touched.
    const std::vector<FileProblem> problems = SaveFlow::problemsOf(*core.renderFile());
    if (!problems.empty()) {
        for (const FileProblem& problem : problems)
            err << "krt-cli: " << problemText(problem) << "\n";
        err << "krt-cli: nothing written\n";
        return kFailure;
    }

    const Job job{*model, core, environment, messages, options.yes};
    std::vector<std::string> failed;
    const std::size_t cards = options.positional.size() - 1;
    std::size_t tried = 0;
    const InterruptGuard interrupt;
    for (; tried < cards && !interrupt.signal(); ++tried) {
        if (!writeCard(job, options.positional[tried + 1], out, err))
            failed.push_back(options.positional[tried + 1]);
    }
    out << tried - failed.size() << " of " << cards << (cards == 1 ? " card" : " cards") << " written";
    for (std::size_t i = 0; i < failed.size(); ++i)
        out << (i ? ", " : "; failed: ") << failed[i];
    if (const int signal = interrupt.signal()) {
        out << "; interrupted (" << (signal == SIGINT ? "SIGINT" : "SIGTERM") << "), not written:";
        for (std::size_t i = tried; i < cards; ++i)
            out << (i > tried ? ", " : " ") << options.positional[i + 1];
        out << "\n";
        return 128 + signal;
    }
    out << "\n";
    return failed.empty() ? kOk : kFailure;
}

} // namespace

const Command kWriteCommand{"write",
                            "writes a model's parameter file onto cards",
                            kHelp,
                            {"--from", "--set", "--phone", "--email", "--clock", "--yes"},
                            run};

} // namespace cli

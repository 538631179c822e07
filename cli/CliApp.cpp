/*
 * Dispatches the command line. The first argument picks a command from kCommands or asks for the
 * version or for help. The remaining arguments are parsed into Options, checked against the
 * options that command takes, and handed to its run function. runCli wraps the output stream in
 * CheckedOutput, so a write or flush that fails turns the run into a failure, with the reason
 * printed to the error stream. Usage errors print to the error stream and return kUsage.
 */
#include "cli/CliApp.h"

#include "cli/Commands.h"
#include "platform/Clock.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <iomanip>
#include <optional>
#include <ostream>
#include <streambuf>

using namespace cli;

namespace {

// The array size must equal the number of entries; this order is the order of the overview and of
// the suggestions.
const std::array<const Command*, 7> kCommands{&kModelsCommand, &kShowCommand,   &kCheckCommand, &kKeysCommand,
                                              &kWriteCommand,  &kDecodeCommand, &kEncodeCommand};

const char* const kHelpHelp = "usage: krt-cli help [<command>]\n";

void printOverview(std::ostream& out)
{
    out << "usage: krt-cli <command> [<args>]\n\nCommands:\n";
    for (const Command* command : kCommands)
        out << "  " << std::left << std::setw(9) << command->name << command->summary << "\n";
    // std::left stays set on the stream, so this help line is also padded to nine columns and
    // left-aligned.
    out << "  " << std::setw(9) << "help"
        << "this text, or the help of one command\n\n"
        << "Run 'krt-cli <command> --help' for the arguments and options of a command,\n"
        << "'krt-cli --version' for the version.\n";
}

const Command* findCommand(const std::string& name)
{
    for (const Command* command : kCommands) {
        // Names match exactly, with case; only the suggestions from unknownCommand ignore case.
        if (name == command->name)
            return command;
    }
    return nullptr;
}

int unknownCommand(const std::string& name, std::ostream& err)
{
    std::vector<std::string> names;
    for (const Command* command : kCommands)
        names.emplace_back(command->name);
    err << "krt-cli: unknown command \"" << shownText(name) << "\"" << didYouMean(name, names) << "\n";
    printOverview(err);
    return kUsage;
}

/// An option the command does not take is a usage error, not ignored.
bool optionsFit(const Command& command, const Options& options, std::ostream& err)
{
    // The first option the command does not take is reported along with the list it does take;
    // --help never lands in given, so it always fits.
    for (const std::string& option : options.given) {
        if (command.options.contains(option))
            continue;
        err << "krt-cli: " << command.name << " takes no " << option << " option";
        if (!command.options.empty()) {
            err << " (it takes";
            for (const std::string& taken : command.options)
                err << " " << taken;
            err << ")";
        }
        err << "\n";
        return false;
    }
    return true;
}

/// Passes what a command prints on to the real output and keeps why the first
/// write that failed did: a full disk must not pass for
/// success, and by the end of the run errno tells of other things.
class CheckedOutput : public std::streambuf
{
public:
    explicit CheckedOutput(std::streambuf* target) : m_target(target) {}

    /// Flushes the output; why it failed, if it did.
    [[nodiscard]] const std::optional<std::string>& finish()
    {
        sync();
        return m_failure;
    }

protected:
    int_type overflow(int_type c) override
    {
        // EOF is not a byte to write; returning not_eof tells the stream that nothing failed.
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        const char byte = traits_type::to_char_type(c);
        // Going through xsputn records a failure the same way as a bulk write does.
        return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
    }

    std::streamsize xsputn(const char* bytes, std::streamsize count) override
    {
        // After the first failure nothing more is written and 0 is returned, which makes the
        // stream set badbit, so m_failure keeps the first reason.
        if (m_failure)
            return 0;
        // errno is cleared so that a stale value from earlier calls is not taken as the reason.
        errno = 0;
        const std::streamsize written = m_target->sputn(bytes, count);
        if (written != count)
            fail();
        return written;
    }

    int sync() override
    {
        if (m_failure)
            return -1;
        errno = 0;
        if (m_target->pubsync() == 0)
            return 0;
        fail();
        return -1;
    }

private:
    void fail() { m_failure = errno ? std::strerror(errno) : "the output took no more bytes"; }

    std::streambuf* m_target;
    std::optional<std::string> m_failure;
};

int runCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               const Clock& clock);

} // namespace

std::string cliVersion()
{
    return std::string("krt-cli ") + KRT_VERSION;
}

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const SystemClock clock;
    return runCli(args, out, err, clock);
}

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const Clock& clock)
{
    CheckedOutput checked(out.rdbuf());
    std::ostream output(&checked);
    const int status = runCommand(args, output, err, clock);
    // Flushing happens here, after the command, so a failure at the last flush still overrides the
    // command's own status.
    if (const auto& failure = checked.finish()) {
        // The caller's stream is marked bad too, since not all of its bytes were written.
        out.setstate(std::ios::badbit);
        err << "krt-cli: could not write the output: " << *failure << "\n";
        return kFailure;
    }
    return status;
}

namespace {

int runCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const Clock& clock)
{
    if (args.empty()) {
        printOverview(err);
        return kUsage;
    }
    const std::string& name = args[0];
    if (name == "--version" || name == "-V") {
        out << cliVersion() << "\n";
        // The version is printed even with extra arguments, but those make the call a usage error.
        return args.size() == 1 ? kOk : kUsage;
    }
    if (name == "help" || name == "--help" || name == "-h") {
        if (args.size() == 1) {
            printOverview(out);
            return kOk;
        }
        if (args[1] == "help") {
            out << kHelpHelp;
            return kOk;
        }
        const Command* command = findCommand(args[1]);
        if (!command)
            return unknownCommand(args[1], err);
        out << command->help;
        return kOk;
    }
    const Command* command = findCommand(name);
    if (!command)
        return unknownCommand(name, err);
    // Options are checked before --help is honoured, so an unknown or untaken option is an error
    // even when help is asked for.
    Options options;
    if (!parseOptions(args, options, err) || !optionsFit(*command, options, err))
        return kUsage;
    if (options.help) {
        out << command->help;
        return kOk;
    }
    const Environment environment(clock, err);
    return command->run(options, environment, out, err);
}

} // namespace

/*
 * Implements the decode and encode commands, which turn an encoded parameter file into its plain
 * text and back. Each run checks its count of positional arguments and reads the input through
 * readInput. It then checks that a "[" section starts the decoded text (decode) or the input
 * itself (encode). Finally it prints the text or hands the bytes to writeOutput, which uses --yes
 * to decide whether an existing file may be replaced.
 */
#include "cli/Commands.h"

#include "platform/WriteFailure.h"
#include "params/ParameterFileCodec.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"

namespace cli {

namespace {

const char* const kEncodeHelp =
    "usage: krt-cli encode <file> <out.BIN> [--yes]\n\n"
    "Encodes plain parameter text into an encoded parameter file. An existing\n"
    "<out.BIN> is replaced only with --yes. A file that is not plain parameter\n"
    "text (it does not start with a \"[\" section; an encoded file) is refused,\n"
    "and so is a text longer than the 10,240 bytes an encoded file holds.\n";

const char* const kDecodeHelp =
    "usage: krt-cli decode <file.BIN> [<out>] [--yes]\n\n"
    "Writes the plain text of an encoded parameter file to <out>, or prints it. An\n"
    "existing <out> is replaced only with --yes. A file that does not decode to\n"
    "parameter text (a plain \".TXT\", any other file) is refused.\n";

/// Parameter text starts with a section header.
bool isParameterText(std::string_view text)
{
    // Only the trimmed text is tested, and empty text is never parameter text, since starts_with
    // is false on an empty view.
    return trimmed(text).starts_with('[');
}

/// Writes the output in one step, refusing to replace a file without --yes.
int writeOutput(const Options& options, const std::string& path, const std::string& bytes, std::ostream& err)
{
    // The write builds its own FileSystem over an empty DriveMap rather than using
    // Environment::drives, so these commands never trigger the drive lookup that Environment runs
    // on first use.
    const DriveMap noDrives;
    FileSystem files(noDrives);
    // Without --yes an existing output is refused before anything is written; this is kFailure,
    // not a usage error.
    if (files.exists(path) && !options.yes) {
        err << "krt-cli: " << path << " exists; --yes replaces it\n";
        return kFailure;
    }
    // On a failed write, writeFailureCause is given the same FileSystem and path to name the
    // reason.
    if (!files.writeFile(path, bytes)) {
        err << "krt-cli: " << path << " was not written: " << writeFailureCause(files, path)
            << "\n";
        return kFailure;
    }
    return kOk;
}

std::optional<std::string> readInput(const std::string& path, std::ostream& err)
{
    std::error_code ec;
    // The error_code overload keeps fs::exists from throwing; an error there reads as a missing
    // file and gets the "no such file" message.
    if (!fs::exists(path, ec)) {
        err << "krt-cli: " << path << ": no such file\n";
        return std::nullopt;
    }
    // readParameterBytes gives nothing for an unreadable or too large file, which gets the second
    // message; the optional is returned either way.
    auto bytes = readParameterBytes(path);
    if (!bytes)
        err << "krt-cli: " << path
            << ": cannot be read as a parameter file (a regular file of at most 1 MiB)\n";
    return bytes;
}

int runDecode(const Options& options, const Environment&, std::ostream& out, std::ostream& err)
{
    // decode takes the input and an optional output path; any other count prints the help and
    // returns kUsage.
    if (options.positional.empty() || options.positional.size() > 2) {
        err << kDecodeHelp;
        return kUsage;
    }
    const auto bytes = readInput(options.positional[0], err);
    if (!bytes)
        return kFailure;
    // The decoded text is judged, not the raw bytes: if it has no leading section, the input was
    // not encoded, and the message adds a hint when the raw bytes already look like parameter
    // text.
    const std::string text = ParameterFileCodec::decode(*bytes);
    if (!isParameterText(text)) {
        err << "krt-cli: " << options.positional[0]
            << ": not an encoded parameter file (it does not decode to a \"[\" section)"
            << (isParameterText(*bytes) ? "; it is plain parameter text already" : "") << "\n";
        return kFailure;
    }
    // With one positional the text goes to the output stream, so no file is checked or written.
    if (options.positional.size() == 1) {
        out << text;
        return kOk;
    }
    return writeOutput(options, options.positional[1], text, err);
}

int runEncode(const Options& options, const Environment&, std::ostream&, std::ostream& err)
{
    if (options.positional.size() != 2) {
        err << kEncodeHelp;
        return kUsage;
    }
    const auto text = readInput(options.positional[0], err);
    if (!text)
        return kFailure;
    // The mirror of decode's check: the input must already be plain text, and if decoding it would
    // give parameter text the message says it is encoded already.
    if (!isParameterText(*text)) {
        err << "krt-cli: " << options.positional[0]
            << ": not plain parameter text (it does not start with a \"[\" "
            << "section)"
            << (isParameterText(ParameterFileCodec::decode(*text)) ? "; it is encoded already" : "") << "\n";
        return kFailure;
    }
    // A cut file would lose the sections at its end, and the camera would
    // read what is left as the whole.
    if (const std::size_t length = ParameterFileCodec::reducedLength(*text);
        length > ParameterFileCodec::kMaxTextBytes) {
        err << "krt-cli: " << options.positional[0] << ": the text takes " << length
            << " bytes, and an encoded parameter file holds at most " << ParameterFileCodec::kMaxTextBytes
            << "; nothing was written\n";
        return kFailure;
    }
    // Encoding happens only after every check has passed, so a refused input never creates or
    // replaces the output.
    return writeOutput(options, options.positional[1], ParameterFileCodec::encode(*text), err);
}

} // namespace

const Command kDecodeCommand{
    "decode", "an encoded parameter file as plain text", kDecodeHelp, {"--yes"}, runDecode};
const Command kEncodeCommand{
    "encode", "plain parameter text into an encoded file", kEncodeHelp, {"--yes"}, runEncode};

} // namespace cli

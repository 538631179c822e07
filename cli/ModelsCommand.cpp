/*
 * Implements the models command, which lists every entry of ModelCatalogue::all with its file
 * name, camera layout, file kind and three feature flags. With --json each model becomes an object
 * of texts plus three booleans; otherwise the same fields go out as a fixed-width table.
 */
#include "cli/Commands.h"

#include "models/ModelCatalogue.h"

#include <iomanip>

namespace cli {

namespace {

const char* const kHelp =
    "usage: krt-cli models [--json]\n\n"
    "Lists the models as the selection list names them, with their file name,\n"
    "camera layout, main dialog (plain or encrypted file) and whether their file has\n"
    "an FTP section, an SMTP security option and a game-call sound.\n"
    "--json: {\"models\": [{\"model\", \"model_value\", \"file\", \"layout\", \"file_kind\",\n"
    "\"ftp\", \"smtp_security\", \"game_call\"}]}.\n";

const char* fileKind(const ModelDescriptor& m)
{
    // The file kind comes from isEncrypted alone: encrypted or plain.
    return m.isEncrypted() ? "encrypted" : "plain";
}

int run(const Options& options, const Environment&, std::ostream& out, std::ostream& err)
{
    // The command takes no positional arguments; any given prints the help and returns kUsage.
    if (!options.positional.empty()) {
        err << kHelp;
        return kUsage;
    }
    if (options.json) {
        Json models = Json::array();
        for (const ModelDescriptor& m : ModelCatalogue::all()) {
            Json model = textObject({{"model", m.listEntry},
                                     {"model_value", m.modelValue},
                                     {"file", m.fileName},
                                     {"layout", cameraLayoutName(m.cameraLayout)},
                                     {"file_kind", fileKind(m)}});
            model["ftp"] = m.hasFtpSection;
            model["smtp_security"] = m.hasSmtpSecurity;
            // The three flags stay JSON booleans rather than text, so they bypass textObject.
            model["game_call"] = m.hasGameCallAudio;
            models.push_back(std::move(model));
        }
        printJson(out, Json{{"models", std::move(models)}});
        return kOk;
    }
    // setw applies only to the next item written, hence one setw per field. The header widths
    // match the rows: 15, 20, 8 and 11, then "FTP " and "SMTP-option " fill the 4 and 12 used for
    // the yes/no columns. A value longer than its width pushes the later columns right.
    out << std::left << std::setw(15) << "model" << std::setw(20) << "file" << std::setw(8) << "layout"
        << std::setw(11) << "file kind"
        << "FTP SMTP-option game-call\n";
    for (const ModelDescriptor& m : ModelCatalogue::all()) {
        out << std::setw(15) << m.listEntry << std::setw(20) << m.fileName << std::setw(8)
            << cameraLayoutName(m.cameraLayout) << std::setw(11) << fileKind(m) << std::setw(4)
            << (m.hasFtpSection ? "yes" : "no") << std::setw(12) << (m.hasSmtpSecurity ? "yes" : "no")
            << (m.hasGameCallAudio ? "yes" : "no") << "\n";
    }
    return kOk;
}

} // namespace

const Command kModelsCommand{
    "models", "the thirty camera models and what their files hold", kHelp, {"--json"}, run};

} // namespace cli

/*
 * Defines the check command. For each named card folder or file, it reports every problem that
 * ParameterFileRules finds, either as one text line per problem or in that file's JSON entry. A
 * file passes only when it has no problem, and forEachParameterFile turns any failing file into a
 * failure status for the run.
 */
#include "cli/Commands.h"

#include "params/ParameterFileRules.h"

namespace cli {

namespace {

const char* const kHelp =
    "usage: krt-cli check <card-folder-or-file>... [--model <model>] [--json]\n\n"
    "Checks every value against what the model's dialogs can store: the positions\n"
    "of their lists, the ranges of hours, minutes, the Work Day mask and the clock,\n"
    "ports, field lengths, phone numbers as the main dialog saves them; and unknown,\n"
    "doubled and missing keys. One line per problem, naming the allowed values; exit\n"
    "1 when any file has a problem or cannot be read.\n"
    "--json: {\"files\": [{\"target\", \"file\", \"model\", \"ok\", \"problems\": [{\"section\",\n"
    "\"key\", \"value\", \"problem\", \"text\"}]}]}; a target that fails has \"target\" and\n"
    "\"error\" instead. Text that is not UTF-8 is read as Windows-1252, and its bytes\n"
    "follow in hex: \"value_bytes\": \"e9\" for the byte 0xE9.\n";

void fillJson(Json& entry, const std::vector<FileProblem>& problems)
{
    // ok mirrors an empty problem list; problems is written even when it is empty, so every entry
    // has the field.
    entry["ok"] = problems.empty();
    Json list = Json::array();
    for (const FileProblem& p : problems)
        list.push_back(textObject({{"section", p.section},
                                   {"key", p.key},
                                   {"value", p.value},
                                   {"problem", p.text},
                                   {"text", problemText(p)}}));
    entry["problems"] = std::move(list);
}

int run(const Options& options, const Environment& environment, std::ostream& out, std::ostream& err)
{
    // With no target there is nothing to check, so the help goes to the error stream with the
    // usage status.
    if (options.positional.empty()) {
        err << kHelp;
        return kUsage;
    }
    return forEachParameterFile(
        options, environment, out, err, [&](const std::string&, const LoadedFile& file, Json& entry) {
            const std::vector<FileProblem> problems = ParameterFileRules::problemsOf(*file.model, file.text);
            if (options.json) {
                fillJson(entry, problems);
            } else {
                for (const FileProblem& problem : problems)
                    out << file.path.string() << ": " << problemText(problem) << "\n";
                if (problems.empty())
                    out << file.path.string() << ": no problems (" << file.model->listEntry << ")\n";
            }
            // Returning false marks this file as failed, which makes the whole run end with the
            // failure status.
            return problems.empty();
        });
}

} // namespace

const Command kCheckCommand{
    "check", "every value checked against what the dialogs store", kHelp, {"--model", "--json"}, run};

} // namespace cli

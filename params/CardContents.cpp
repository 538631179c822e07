/*
 * Works out which cameras' parameter files a card holds by matching file names against the model
 * catalogue, and builds the lines the user is shown about them. otherModels phrases the models
 * other than the chosen one, and picks one itself when nothing is chosen and exactly one file is
 * found. replaceQuestion asks before overwriting a present file that failed its check. clockNote
 * tells how far the camera clock stored on the card is from now, and says nothing when either time
 * is invalid or the gap is small.
 */
#include "params/CardContents.h"

#include "platform/Text.h"

#include <chrono>
#include <cstdio>

namespace CardContents {

std::vector<const ModelDescriptor*> modelsWithFiles(std::span<const std::string> names)
{
    std::vector<const ModelDescriptor*> out;
    // The result follows catalogue order, not the order of names, and a model appears once even
    // when several names match it.
    for (const ModelDescriptor& model : ModelCatalogue::all()) {
        for (const std::string& name : names) {
            if (equalIgnoringCase(name, model.fileName)) {
                out.push_back(&model);
                break;
            }
        }
    }
    return out;
}

namespace {

std::string fileOf(const ModelDescriptor& model)
{
    // A backslash-separated path under GSM, as shown to the user.
    return "GSM\\" + std::string(model.fileName);
}

std::string entryList(const std::vector<const ModelDescriptor*>& models)
{
    std::string out;
    for (std::size_t i = 0; i < models.size(); ++i) {
        // e.g. three models give "A (GSM\a), B (GSM\b) and C (GSM\c)".
        if (i > 0)
            out += i + 1 == models.size() ? " and " : ", ";
        out += std::string(models[i]->listEntry) + " (" + fileOf(*models[i]) + ")";
    }
    return out;
}

} // namespace

OtherModels otherModels(const ModelDescriptor* chosen, std::span<const std::string> gsmNames)
{
    OtherModels out;
    for (const ModelDescriptor* model : modelsWithFiles(gsmNames))
        if (model != chosen)
            out.models.push_back(model);
    // When a model is chosen and no other file is found, the line stays empty.
    if (out.models.empty()) {
        if (!chosen)
            out.line = "This card holds no camera's parameter file: choose your camera.";
        return out;
    }
    // A single found file with no model chosen is chosen on the caller's behalf.
    if (!chosen && out.models.size() == 1) {
        out.choose = out.models.front();
        out.line = "This card holds the file of " + std::string(out.choose->listEntry) + " (" +
                   fileOf(*out.choose) + "): its settings are shown.";
        return out;
    }
    const bool one = out.models.size() == 1;
    // e.g. a chosen model with two others found reads "This card also holds the files of ...: is
    // your camera one of them?".
    out.line = std::string(chosen ? "This card also holds the " : "This card holds the ") + (one ? "file" : "files") +
               " of " + entryList(out.models) +
               (chosen ? ": is your camera " + std::string(one ? "that model" : "one of them") + "?"
                       : ": choose your camera.");
    return out;
}

std::optional<std::string> replaceQuestion(const std::string& path, const FileCheck& check)
{
    // Only a file that is present but failed its check gets a question.
    if (check.valid() || check.verdict == FileCheck::Verdict::Missing)
        return std::nullopt;
    return "Saving replaces " + path + ", which could not be read: " + check.reason() +
           ".\nIts old bytes are offered as a download: keep them if you may need them.\nReplace " + path + " ?";
}

namespace {

std::optional<std::chrono::sys_seconds> timePoint(const LocalDateTime& t)
{
    using namespace std::chrono;
    // An invalid date or time, such as 31 February or a second of 60, makes the whole note be
    // skipped.
    const year_month_day date{year{t.year}, month{static_cast<unsigned>(t.month)}, day{static_cast<unsigned>(t.day)}};
    if (!date.ok() || t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59)
        return std::nullopt;
    return sys_days{date} + hours{t.hour} + minutes{t.minute} + seconds{t.second};
}

std::string amount(long long count, const char* unit)
{
    return std::to_string(count) + " " + unit + (count == 1 ? "" : "s");
}

} // namespace

std::optional<std::string> clockNote(const LocalDateTime& stored, const LocalDateTime& now)
{
    const auto then = timePoint(stored);
    const auto at = timePoint(now);
    if (!then || !at)
        return std::nullopt;
    using namespace std::chrono;
    const auto apart = *at > *then ? *at - *then : *then - *at;
    // A gap of up to kClockDriftDays inclusive gives no note.
    if (apart <= days{kClockDriftDays})
        return std::nullopt;
    const long long dayCount = duration_cast<days>(apart).count();
    // The days are truncated. Under 60 days the exact count is shown, under 730 days months,
    // beyond that years; e.g. 100 days gives (1200+182)/365 = 3 months, and 800 days gives 982/365
    // = 2 years.
    const std::string distance = dayCount < 60    ? amount(dayCount, "day")
                                 : dayCount < 730 ? "about " + amount((dayCount * 12 + 182) / 365, "month")
                                                  : "about " + amount((dayCount + 182) / 365, "year");
    // Only the date, hours and minutes are shown; seconds are left out.
    char shown[40];
    std::snprintf(shown, sizeof shown, "%04d-%02d-%02d %02d:%02d", stored.year, stored.month, stored.day,
                  stored.hour, stored.minute);
    return std::string("The camera clock on this card says ") + shown + ", " + distance +
           (*at > *then ? " ago." : " from now.");
}

} // namespace CardContents

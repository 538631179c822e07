#include "audio/GameCallAudio.h"

#include "audio/ConversionTool.h"
#include "audio/GameCallPlacement.h"
#include "context/AppContext.h"
#include "platform/CUtil.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string_view>

namespace {

// The camera's folder, where the sound is made beside the old one.
const std::string kCameraFolder(GameCallPlacement::kFolders.back());

// A WAV file with no sample is no sound: what a rejected conversion leaves.
constexpr std::uintmax_t kWavHeaderSize = 44;

// The sound being made: hidden (a leading dot), and recognisable so that one
// left by a tool that was killed midway can be removed at the next save.
constexpr std::string_view kTemporaryPrefix = ".krt-sound-";
constexpr std::string_view kTemporarySuffix = ".wav";
constexpr std::size_t kTemporaryUniqueLength = 6;

bool isTemporarySoundName(std::string_view name)
{
    if (name.size() != kTemporaryPrefix.size() + kTemporaryUniqueLength + kTemporarySuffix.size() ||
        !name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix))
        return false;
    const std::string_view unique = name.substr(kTemporaryPrefix.size(), kTemporaryUniqueLength);
    return std::all_of(unique.begin(), unique.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

} // namespace

GameCallAudio::GameCallAudio(AppContext& context, ConversionTool& tool)
    : m_context(context), m_tool(tool), m_runner([](ConversionJob& job) { return job.wait(); }),
      m_spaceProbe([&context](const std::string& folder) { return context.files().freeSpace(folder); })
{
}

int GameCallAudio::PlaceGameCallAudio(const std::string& targetPath)
{
    FileSystem& files = m_context.files();
    const std::string drive = targetPath.substr(0, 2);
    const std::string source = CUtil::TrimText(m_context.records().gameCallAudioPath, -1);
    if (source.empty())
        return 1;

    // Creation failures surface as a conversion that writes nothing.
    for (const std::string_view folder : GameCallPlacement::kFolders) {
        if (!files.isDirectory(drive + std::string(folder)))
            files.createDirectory(drive + std::string(folder));
    }
    removeLeftoverSounds(drive);

    GameCallPlacement placement(m_context.messages());
    const std::string picture = drive + std::string(GameCallPlacement::kFirstPicture);
    const std::string video = drive + std::string(GameCallPlacement::kFirstVideo);
    const bool pictureExists = files.exists(picture);
    const bool videoExists = files.exists(video);
    if (pictureExists || videoExists) {
        CUtil::ClearReadOnlyAttribute(files, picture);
        CUtil::ClearReadOnlyAttribute(files, video);
    }
    // Asked before the conversion, so a user who declines waits for nothing.
    const GameCallPlacement::Next next = placement.start(pictureExists, videoExists);
    if (next == GameCallPlacement::Next::GiveUp)
        return 1;

    // The new sound is made beside the old one before anything on the card
    // changes: a source that is no sound, a full card or Cancel leaves the
    // camera its old sound, and a source on the card itself (its own
    // "ADUI0001.WAV" or "VIDE0001.AVI") is read before it is replaced or
    // renamed.
    const std::string sound = drive + std::string(GameCallPlacement::kSoundFile);
    const std::string temporary = temporarySoundPath(drive);
    const std::optional<std::uintmax_t> free = m_spaceProbe(drive + kCameraFolder);
    Attempt attempt = convert(source, temporary, free);

    // A card with no room beside the old sound may have room in its place.
    // The old sound is then held in memory while the new one is made, and
    // put back unless the new one takes its place.
    std::optional<std::string> held;
    unsigned heldAttributes = 0;
    if (attempt.spaceNeeded && free && files.isFile(sound)) {
        held = files.readFile(sound);
        if (held && *free + held->size() >= *attempt.spaceNeeded) {
            heldAttributes = files.attributes(sound).value_or(0);
            CUtil::ClearReadOnlyAttribute(files, sound);
            if (!files.deleteFile(sound)) {
                const std::string cause = files.lastError();
                files.setAttributes(sound, heldAttributes);
                placement.written(false, sound, cause);
                return 0;
            }
            attempt = convert(source, temporary, *free + held->size());
        } else {
            held.reset();
        }
    }
    // Gives the camera back the sound it had; the cause of a failure to, in
    // words, else empty.
    auto putBack = [&]() -> std::string {
        if (!held)
            return {};
        if (files.writeFile(sound, *held)) {
            files.setAttributes(sound, heldAttributes);
            return {};
        }
        return "the old sound, removed to make room, could not be put back: " + files.lastError();
    };
    if (attempt.outcome != Attempt::Outcome::Done) {
        const std::string lost = putBack();
        if (attempt.outcome == Attempt::Outcome::Failed)
            attempt.cause += lost.empty() ? std::string() : "; " + lost;
        else if (!lost.empty())
            attempt = {Attempt::Outcome::Failed, lost, std::nullopt};
        return report(attempt);
    }

    if (next == GameCallPlacement::Next::Rename) {
        bool renamed = true;
        for (const GameCallPlacement::Rename& rename : placement.renames()) {
            renamed = CUtil::RenameIfExists(files, drive + rename.from, drive + rename.to);
            if (!renamed)
                break;
        }
        if (placement.renamed(renamed) == GameCallPlacement::Next::GiveUp) {
            files.deleteFile(temporary);
            if (const std::string lost = putBack(); !lost.empty())
                placement.conversionFailed(lost);
            return 0;
        }
    }
    if (files.exists(sound))
        CUtil::ClearReadOnlyAttribute(files, sound);
    const bool replaced = files.replace(temporary, sound);
    std::string cause = replaced ? std::string() : files.lastError();
    if (!replaced) {
        files.deleteFile(temporary);
        if (const std::string lost = putBack(); !lost.empty())
            cause += "; " + lost;
    }
    placement.written(replaced, sound, cause);
    return replaced ? 1 : 0;
}

std::string GameCallAudio::temporarySoundPath(const std::string& drive) const
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    for (;;) {
        std::string name(kTemporaryPrefix);
        for (std::size_t i = 0; i < kTemporaryUniqueLength; ++i)
            name += kLetters[pick(random)];
        const std::string path = drive + kCameraFolder + name + std::string(kTemporarySuffix);
        if (!m_context.files().exists(path))
            return path;
    }
}

void GameCallAudio::removeLeftoverSounds(const std::string& drive)
{
    FileSystem& files = m_context.files();
    for (const std::string& name : files.list(drive + kCameraFolder)) {
        if (isTemporarySoundName(name))
            files.deleteFile(drive + kCameraFolder + name);
    }
}

int GameCallAudio::RunConversion(const std::string& source, const std::string& target)
{
    return report(convert(source, target, m_spaceProbe(target.substr(0, target.rfind('\\') + 1))));
}

int GameCallAudio::report(const Attempt& attempt)
{
    if (attempt.outcome == Attempt::Outcome::Failed)
        GameCallPlacement(m_context.messages()).conversionFailed(attempt.cause);
    return attempt.outcome == Attempt::Outcome::Done ? 1 : 0;
}

GameCallAudio::Attempt GameCallAudio::convert(const std::string& source, const std::string& target,
                                              std::optional<std::uintmax_t> space)
{
    using Outcome = Attempt::Outcome;
    // A conversion never starts on a half-written program.
    if (!m_tool.waitUntilStaged())
        return {Outcome::Failed,
                m_tool.program().empty() ? "no conversion program: ffmpeg is not installed"
                                         : "the conversion program could not be staged into C:\\KRT_TEMP",
                std::nullopt};
    const auto nativeTarget = m_context.files().nativeOrFail(target);
    if (!nativeTarget)
        return {Outcome::Failed, m_context.files().lastError(), std::nullopt};
    ConversionJob job(m_tool.stagedProgram(), m_tool.commandFile(), source, *nativeTarget);
    if (space)
        job.setSpaceAvailable(*space);
    if (!job.start())
        return {Outcome::Failed, job.failure(), std::nullopt};
    const ConversionJob::State state = m_runner(job);
    std::error_code ec;
    if (state == ConversionJob::State::Cancelled) {
        std::filesystem::remove(*nativeTarget, ec);
        return {Outcome::Cancelled, {}, std::nullopt};
    }
    const std::uintmax_t size = std::filesystem::file_size(*nativeTarget, ec);
    if (state != ConversionJob::State::Finished || ec || size <= kWavHeaderSize) {
        std::filesystem::remove(*nativeTarget, ec);
        return {Outcome::Failed,
                state == ConversionJob::State::Finished ? "the conversion program made no sound of the file"
                                                        : job.failure(),
                job.stoppedForSpace() ? job.spaceNeeded() : std::nullopt};
    }
    return {Outcome::Done, {}, std::nullopt};
}

// The game-call sound in the browser: the check of a chosen file, the
// camera's WAV from the page's samples, and the placement's steps.
#include "web/WebSession.h"

#include "audio/GameCallWav.h"
#include "web/WebValues.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using emscripten::val;
using namespace WebValues;

void WebSession::soundRejected(std::string name)
{
    // This only warns. m_soundName and m_soundInfo keep their earlier values, so no size line is
    // ever tied to the rejected name.
    m_messages.warning("\"" + name + "\" is not a sound: choose an MP3, WAV or AAC file.");
}

void WebSession::soundChecked(std::string name, double seconds)
{
    // What the camera's WAV of that length takes: one byte a sample, the
    // header, an odd data chunk padded.
    const auto samples = static_cast<long long>(std::llround(std::max(seconds, 0.0) * GameCallWav::kSampleRate));
    // An odd count is padded by one byte. For example, 20001 samples become 20002 data bytes plus
    // the header. The KB figure below rounds up, so a 1025-byte file shows as 2 KB.
    const long long size = static_cast<long long>(GameCallWav::kHeaderSize) + samples + (samples & 1);
    char line[160];
    std::snprintf(line, sizeof line, "%.1f s; %s takes %lld KB on the card.", seconds,
                  std::string(GameCallPlacement::kSoundFile).c_str(), (size + 1023) / 1024);
    // The line is kept with the name. state() shows it only while the camera's audio path text
    // still equals this name, so choosing another file hides it.
    m_soundName = std::move(name);
    m_soundInfo = line;
}

val WebSession::soundFile(val samples)
{
    // The page's samples arrive as a JavaScript array-like. Its length sizes the vector, and `set`
    // through a view over the vector's memory copies the values in. The vector is not resized
    // between the view and the copy.
    const std::size_t count = samples["length"].as<std::size_t>();
    std::vector<float> data(count);
    val(emscripten::typed_memory_view(count, data.data())).call<void>("set", samples);
    // The WAV is built from the copied floats and handed back as a fresh Uint8Array.
    return bytes(GameCallWav::fileBytes(data));
}

val WebSession::soundPlaces()
{
    val out = val::object();
    // array() takes a vector of strings, so the placement's folder list is copied into one first.
    out.set("folders",
            array(std::vector<std::string>(GameCallPlacement::kFolders.begin(), GameCallPlacement::kFolders.end())));
    out.set("sound", std::string(GameCallPlacement::kSoundFile));
    out.set("picture", std::string(GameCallPlacement::kFirstPicture));
    out.set("video", std::string(GameCallPlacement::kFirstVideo));
    return out;
}

void WebSession::soundConversionFailed(std::string cause)
{
    m_placement.conversionFailed(cause);
}

val WebSession::soundStart(bool pictureExists, bool videoExists)
{
    val out = val::object();
    // The rename list is read after start(), so it holds what start() decided from the two
    // existence flags. The page carries out each from→to rename before calling soundRenamed.
    const GameCallPlacement::Next next = m_placement.start(pictureExists, videoExists);
    out.set("next", std::string(next == GameCallPlacement::Next::Rename  ? "rename"
                                : next == GameCallPlacement::Next::Write ? "write"
                                                                         : "giveUp"));
    val renames = val::array();
    for (const GameCallPlacement::Rename& r : m_placement.renames()) {
        val rename = val::object();
        rename.set("from", r.from);
        rename.set("to", r.to);
        renames.call<void>("push", rename);
    }
    out.set("renames", renames);
    return out;
}

std::string WebSession::soundRenamed(bool ok)
{
    // Any result other than Write is reported as "giveUp".
    return m_placement.renamed(ok) == GameCallPlacement::Next::Write ? "write" : "giveUp";
}

void WebSession::soundWritten(bool ok, std::string cause)
{
    // The written file's name is always kSoundFile. Only the outcome and the cause come from the
    // page.
    m_placement.written(ok, std::string(GameCallPlacement::kSoundFile), cause);
}

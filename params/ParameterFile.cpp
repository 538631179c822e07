/*
 * Turns a model's records and customer fields into the writes and text of its parameter file, and
 * takes such a text back into them. render writes the file-mark, network, optional FTP, customer
 * and camera sections into an empty IniFile in that order. It then notes each value the file would
 * shorten, and records a problem when a write was refused or an encrypted text is too long. bytes
 * and bytesOver give the file's bytes from what render kept. check decides whether given bytes are
 * a valid file of the model: it decodes them for an encrypted model and compares the file mark.
 * read loads a valid text back into the records.
 */
#include "params/ParameterFile.h"

#include "camera/CameraSettingsSection.h"
#include "network/NetworkSections.h"
#include "params/ParameterFileCodec.h"
#include "platform/CUtil.h"
#include "platform/IniDocument.h"

namespace {

// ParameterFileRules.cpp defines the same two names, and its rules find the file mark in rendered
// text only while both agree.
constexpr const char* kFileMarkSection = "KRTFileMark";
constexpr const char* kModelKey = "Model";
// The file mark is read into 15 bytes, so at most 14 characters arrive.
constexpr std::size_t kFileMarkBuffer = 15;
constexpr int kFileMarkLimit = 15;

// render, read and the cut checks each build these options from the model the same way, so a text
// loads back with the layout it was saved with.
NetworkSectionOptions networkOptions(const ModelDescriptor& model)
{
    return {model.hasSmtpSecurity, model.isEncrypted()};
}

/// A value the file would keep only the first bytes of.
void noteCut(std::vector<FileProblem>& cuts, std::string_view section, std::string_view key,
             const std::string& given, int limit)
{
    // The value is trimmed with the limit and again with -1, and a cut is noted only when the two
    // differ; the message then quotes what the limit leaves.
    const std::string kept = CUtil::TrimText(given, limit);
    if (kept != CUtil::TrimText(given, -1))
        cuts.push_back({std::string(section), std::string(key), given,
                        "longer than " + std::to_string(limit) + " bytes, so the file would keep only \"" + kept +
                            "\""});
}

bool startsWithByteOrderMark(std::string_view bytes)
{
    // Tests the raw bytes, before any decoding, for the UTF-8 and both UTF-16 byte-order marks.
    // check asks this only after no file mark was read, to name why such a file failed.
    return bytes.starts_with("\xEF\xBB\xBF") || bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

} // namespace

std::string FileCheck::reason() const
{
    // Gives the clause that explains a refusal; OtherModel is the only verdict that adds data, the
    // mark that was read.
    switch (verdict) {
    case Verdict::Valid:
        return {};
    case Verdict::Missing:
        return "there is no file";
    case Verdict::Unreadable:
        return "it cannot be read as a file";
    case Verdict::TooLarge:
        return "it is larger than any parameter file (over 1 MiB)";
    case Verdict::ByteOrderMark:
        return "it is saved as UTF-8 or UTF-16 text with a byte-order mark, which the camera cannot read";
    case Verdict::Undecodable:
        return "its bytes do not decode to a parameter text";
    case Verdict::NoFileMark:
        return "it has no file mark ([KRTFileMark] Model=)";
    case Verdict::OtherModel:
        return "its file mark names another model (Model=" + mark + ")";
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer.
    return {};
}

ParameterFile ParameterFile::render(const ModelDescriptor& model, const ParameterRecords& records,
                                    const CustomerSection::CustomerInfo& customer, const LocalDateTime& stamp)
{
    using namespace CustomerSection;
    // Starting from empty text makes the writes below the whole file, so m_writes lists every key
    // in file order.
    IniFile file(std::string_view{});
    // The file mark comes first; check and fileMark find the model by this key.
    file.write(kFileMarkSection, kModelKey, model.modelValue);
    SaveNetworkSections(file, networkOptions(model), records.networkParameters);
    if (model.hasFtpSection)
        SaveFtpSection(file, records.ftpParameters);
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const std::string& field = customer[i];
        // Phone fields lose their separators before the trim, so the limit applies to the cleaned
        // number. The cut check below cleans them the same way, so it measures what was written.
        file.write(kSection, kKeys[i], CUtil::TrimText(isPhoneField(i) ? cleanPhoneNumber(field) : field, kLimit));
    }
    // A copy, so putting the stamp into the clock fields leaves the caller's records as they are.
    CameraSettings camera = records.cameraSettings;
    if (camera.setClock())
        camera.setClockFields(stamp);
    CameraSettingsSection::write(file, model, camera);

    ParameterFile out;
    const NetworkSectionOptions network = networkOptions(model);
    for (std::size_t i = 0; i < NetworkParameters::FieldCount; ++i) {
        const NetworkFieldKey& k = networkFieldKey(i);
        // Fields that isVerbatimField picks for these options get no cut check.
        if (!isVerbatimField(i, network))
            noteCut(out.m_cuts, k.section, k.key, records.networkParameters.fields[i], k.limit);
    }
    if (model.hasSmtpSecurity)
        noteCut(out.m_cuts, smtpSecurityKey().section, smtpSecurityKey().key, records.networkParameters.smtpSecurity,
                smtpSecurityKey().limit);
    // The FTP condition sits in the loop test, so a model without that section checks none of its
    // fields.
    for (std::size_t i = 0; model.hasFtpSection && i < FtpParameters::FieldCount; ++i)
        noteCut(out.m_cuts, ftpFieldKey(i).section, ftpFieldKey(i).key, records.ftpParameters.fields[i],
                ftpFieldKey(i).limit);
    for (std::size_t i = 0; i < kFieldCount; ++i)
        noteCut(out.m_cuts, kSection, kKeys[i], isPhoneField(i) ? cleanPhoneNumber(customer[i]) : customer[i], kLimit);
    // The caller's descriptor must outlive this value: model(), bytes and bytesOver dereference
    // it.
    out.m_model = &model;
    out.m_writes = file.writes();
    out.m_text = file.bytes();
    // A refused write takes precedence, and the length check runs only when every write was taken.
    if (!file.allWritesTaken()) {
        out.m_problem = "a value holds a line break or a NUL byte";
    } else if (const std::size_t length = ParameterFileCodec::reducedLength(out.m_text);
               model.isEncrypted() && length > ParameterFileCodec::kMaxTextBytes) {
        out.m_problem = "the parameters take " + std::to_string(length) +
                        " bytes, and an encoded parameter file holds at most " + std::to_string(ParameterFileCodec::kMaxTextBytes) +
                        "; shorten the longest fields (the sending password, the addresses)";
    }
    return out;
}

std::string ParameterFile::bytes() const
{
    // Precondition: the value came from render, which sets m_model.
    return m_model->isEncrypted() ? ParameterFileCodec::encode(m_text) : m_text;
}

std::string ParameterFile::bytesOver(std::string_view existing) const
{
    // An encoded file is never merged; it is made new from the text.
    if (m_model->isEncrypted())
        return bytes();
    // Replaying the writes over the existing text keeps every line, key and order they do not
    // name.
    IniFile file(existing);
    file.apply(m_writes);
    return file.bytes();
}

std::string ParameterFile::fileMark(std::string_view text)
{
    // The default is empty, so a text with no mark gives an empty string, which check takes as no
    // mark.
    return CUtil::TrimText(IniDocument(text).read(kFileMarkSection, kModelKey, "", kFileMarkBuffer), kFileMarkLimit);
}

FileCheck ParameterFile::check(const ModelDescriptor& model, const std::optional<std::string>& bytes)
{
    using Verdict = FileCheck::Verdict;
    FileCheck out;
    // No bytes: the default verdict Missing stands.
    if (!bytes)
        return out;
    // Only plain files are size-checked here; for an encoded model the decoded text decides.
    if (!model.isEncrypted() && bytes->size() > IniFile::kMaxFileBytes) {
        out.verdict = Verdict::TooLarge;
        return out;
    }
    // For an encoded model the mark is read from the decoded text, so bytes that decode to no
    // marked text end as Undecodable below.
    std::string text = model.isEncrypted() ? ParameterFileCodec::decode(*bytes) : *bytes;
    out.mark = fileMark(text);
    // Only a byte-for-byte match with modelValue is valid, and only then does the check carry the
    // text for read.
    if (out.mark == model.modelValue) {
        out.verdict = Verdict::Valid;
        out.text = std::move(text);
    } else if (!out.mark.empty()) {
        out.verdict = Verdict::OtherModel;
    } else if (startsWithByteOrderMark(*bytes)) {
        out.verdict = Verdict::ByteOrderMark;
    } else {
        out.verdict = model.isEncrypted() ? Verdict::Undecodable : Verdict::NoFileMark;
    }
    return out;
}

void ParameterFile::read(const ModelDescriptor& model, std::string_view text, ParameterRecords& records,
                         CustomerSection::CustomerInfo& customer)
{
    using namespace CustomerSection;
    const IniFile file(text);
    LoadNetworkSections(file, networkOptions(model), records.networkParameters, records.loadedNetworkCopy);
    if (model.hasFtpSection)
        LoadFtpSection(file, records.ftpParameters);
    for (std::size_t i = 0; i < kFieldCount; ++i)
        customer[i] = file.read(kSection, kKeys[i], "", kLimit + 1);
    CameraSettingsSection::read(file, model, records.cameraSettings);
}

#pragma once

#include "context/ParameterRecords.h"
#include "models/ModelCatalogue.h"
#include "params/CustomerSection.h"
#include "params/ParameterFileRules.h"
#include "platform/Clock.h"
#include "platform/IniFile.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What a file found at a parameter file's place is, for one model.
struct FileCheck
{
    enum class Verdict
    {
        Valid,
        Missing,        // nothing at the path
        Unreadable,     // something stands there that is no readable file
        TooLarge,       // over the size of any parameter file
        ByteOrderMark,  // UTF-8 or UTF-16 text: the camera reads 8-bit text only
        Undecodable,    // an encoded file whose bytes make no parameter text
        NoFileMark,     // text without the "KRTFileMark" "Model" key
        OtherModel,     // the file mark names another model (`mark`)
    };

    Verdict verdict = Verdict::Missing;
    /// The file mark found, trimmed (OtherModel).
    std::string mark;
    /// The parameter text (an encoded file's decoded), when the file is valid.
    std::string text;

    [[nodiscard]] bool valid() const { return verdict == Verdict::Valid; }
    /// Why the file is not the model's: "its file mark names TQ355
    /// (Model=TQ355)"; empty for a valid file.
    [[nodiscard]] std::string reason() const;
};

/// One model's parameter file as a value: the writes a save makes, in file
/// order, from the records, the customer fields and one clock stamp; the
/// text and bytes they give; and the way back from a file's bytes to the
/// records. Nothing here touches a disk, a message or a clock, and
/// rendering leaves the records as they are.
class ParameterFile
{
public:
    /// The file a save writes. The camera clock carries `stamp` while the
    /// set-clock flag is set, and the record's own clock otherwise.
    [[nodiscard]] static ParameterFile render(const ModelDescriptor& model, const ParameterRecords& records,
                                              const CustomerSection::CustomerInfo& customer,
                                              const LocalDateTime& stamp);

    [[nodiscard]] const ModelDescriptor& model() const { return *m_model; }
    /// Every key write in file order.
    [[nodiscard]] const std::vector<IniWrite>& writes() const { return m_writes; }
    /// The text of a file made new by these writes.
    [[nodiscard]] const std::string& text() const { return m_text; }
    /// Why the file cannot be written: a value holds a line break, or the
    /// text is too long for the encoded file. Nothing when it can.
    [[nodiscard]] const std::optional<std::string>& problem() const { return m_problem; }

    /// The values the file keeps only the first bytes of, as the dialogs'
    /// length limits would have kept them: a front end whose fields take
    /// any length refuses these rather than cut them silently.
    [[nodiscard]] const std::vector<FileProblem>& cuts() const { return m_cuts; }

    /// The bytes of a new file: the text, or its encoding for a ".BIN" model.
    [[nodiscard]] std::string bytes() const;
    /// The bytes the file gets where `existing` stood: a plain file keeps
    /// every line these writes do not name (other keys, comments, the
    /// order); an encoded file is always made new.
    [[nodiscard]] std::string bytesOver(std::string_view existing) const;

    /// What the bytes of a file at the model's place are (nothing: no file).
    [[nodiscard]] static FileCheck check(const ModelDescriptor& model, const std::optional<std::string>& bytes);
    /// The file mark of a parameter text, as the validity test reads it.
    [[nodiscard]] static std::string fileMark(std::string_view text);
    /// Takes a parameter text (of any model of the same layout) into the
    /// records and the customer fields. The set-clock flag is not touched.
    static void read(const ModelDescriptor& model, std::string_view text, ParameterRecords& records,
                     CustomerSection::CustomerInfo& customer);

private:
    const ModelDescriptor* m_model = nullptr;
    std::vector<IniWrite> m_writes;
    std::string m_text;
    std::optional<std::string> m_problem;
    std::vector<FileProblem> m_cuts;
};

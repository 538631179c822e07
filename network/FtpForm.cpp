#include "network/FtpForm.h"

#include "models/DialogLayouts.h"
#include "network/NetworkDialogRules.h"
#include "platform/MessageService.h"

#include <algorithm>
#include <array>

namespace {

// The fields' controls in the record's field order.
constexpr std::array<int, FtpParameters::FieldCount> kFields{1079, 1081, 1080, 1082};

} // namespace

FtpForm::FtpForm(FtpParameters& record, MessageService& messages) : m_record(record), m_messages(messages)
{
    if (const DialogLayout* layout = DialogLayouts::find("CKRT_FtpSettingDlg"))
        m_controls = DialogLayouts::formControls(*layout);
    for (std::size_t field = 0; field < kFields.size(); ++field) {
        for (FormControl& c : m_controls) {
            if (c.ctrlId == kFields[field])
                c.text = m_record.fields[field];
        }
    }
}

void FtpForm::setText(int ctrlId, std::string_view text)
{
    m_focus = 0;
    for (FormControl& c : m_controls) {
        if (c.ctrlId == ctrlId && c.kind == FormControl::Kind::Edit)
            c.text = std::string(text);
    }
}

FtpParameters FtpForm::typed() const
{
    FtpParameters typed;
    for (std::size_t field = 0; field < kFields.size(); ++field) {
        const auto c = std::find_if(m_controls.begin(), m_controls.end(),
                                    [&](const FormControl& control) { return control.ctrlId == kFields[field]; });
        if (c != m_controls.end())
            typed.fields[field] = c->text;
    }
    return typed;
}

bool FtpForm::ok()
{
    m_focus = 0;
    const FtpParameters fields = typed();
    if (const auto empty = NetworkDialogRules::firstEmptyFtpField(fields)) {
        m_messages.warning(NetworkDialogRules::kFtpIncomplete);
        m_focus = kFields[*empty];
        return false;
    }
    if (m_messages.question("Save all Internet parameters ?") != MessageAnswer::Ok)
        return false;
    m_record = NetworkDialogRules::storedFtpFields(fields);
    m_messages.information("OK,Internet Parameters saved success !");
    return true;
}

#include "network/FtpForm.h"

#include "models/DialogLayouts.h"
#include "network/NetworkDialogRules.h"
#include "platform/MessageService.h"

#include <algorithm>
#include <array>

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

bool FtpForm::check()
{
    m_focus = 0;
    if (const auto empty = NetworkDialogRules::firstEmptyFtpField(typed())) {
        m_messages.warning(NetworkDialogRules::kFtpIncomplete);
        m_focus = kFields[*empty];
        return false;
    }
    return true;
}

void FtpForm::store()
{
    m_record = NetworkDialogRules::storedFtpFields(typed());
}

bool FtpForm::ok()
{
    if (!check() || m_messages.question("Save all Internet parameters ?") != MessageAnswer::Ok)
        return false;
    store();
    m_messages.information("OK,Internet Parameters saved success !");
    return true;
}

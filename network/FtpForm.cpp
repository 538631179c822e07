/*
 * Edits the FTP record through the controls of the "CKRT_FtpSettingDlg" layout. The constructor
 * copies the record's fields into the edits and setText changes them. check, store and ok then
 * validate the typed fields and write them back.
 */
#include "network/FtpForm.h"

#include "models/DialogLayouts.h"
#include "network/NetworkDialogRules.h"
#include "platform/MessageService.h"

FtpForm::FtpForm(FtpParameters& record, MessageService& messages) : m_record(record), m_messages(messages)
{
    if (const DialogLayout* layout = DialogLayouts::find("CKRT_FtpSettingDlg"))
        m_controls = DialogLayouts::formControls(*layout);
    // kFields[i] is the control of record field i, so the field order holds in both directions.
    for (std::size_t field = 0; field < kFields.size(); ++field) {
        if (FormControl* c = findControl(m_controls, kFields[field]))
            c->text = m_record.fields[field];
    }
}

const FormControl* FtpForm::control(int ctrlId) const
{
    return findControl(m_controls, ctrlId);
}

void FtpForm::setText(int ctrlId, std::string_view text)
{
    m_focus = 0;
    // Typing clears the focus request, and the text only reaches edit controls.
    if (FormControl* c = findControl(m_controls, ctrlId); c && c->kind == FormControl::Kind::Edit)
        c->text = std::string(text);
}

FtpParameters FtpForm::typed() const
{
    FtpParameters typed;
    for (std::size_t field = 0; field < kFields.size(); ++field) {
        // A field without a control stays default-constructed in the result.
        if (const FormControl* c = control(kFields[field]))
            typed.fields[field] = c->text;
    }
    return typed;
}

bool FtpForm::check()
{
    m_focus = 0;
    if (const auto empty = NetworkDialogRules::firstEmptyFtpField(typed())) {
        m_messages.warning(NetworkDialogRules::kFtpIncomplete);
        // Example: an empty field at index 2 moves the focus to control 1080.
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
    // A failed check or any answer other than Ok leaves the record unchanged.
    if (!check() || m_messages.question("Save all Internet parameters ?") != MessageAnswer::Ok)
        return false;
    store();
    m_messages.information("OK,Internet Parameters saved success !");
    return true;
}

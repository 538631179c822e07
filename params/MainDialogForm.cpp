#include "params/MainDialogForm.h"

#include "context/NetworkParameters.h"
#include "params/MainParaCore.h"
#include "platform/MessageService.h"

#include <algorithm>

MainDialogForm::MainDialogForm(MainParaCore& core, const NetworkParameters& network, MessageService& messages)
    : m_core(core), m_network(network), m_messages(messages)
{
    for (const int id : kCustomerControls) {
        FormControl c;
        c.ctrlId = id;
        c.kind = FormControl::Kind::Edit;
        // Read-only in the layout until the tie is known.
        c.readOnly = id == kReceiveEmail1;
        m_controls.push_back(std::move(c));
    }
    FormControl tie;
    tie.ctrlId = kTieBox;
    tie.kind = FormControl::Kind::Check;
    tie.value = FormControl::kUnchecked;
    m_controls.push_back(std::move(tie));
    show();
}

FormControl* MainDialogForm::find(int ctrlId)
{
    const auto c = std::find_if(m_controls.begin(), m_controls.end(),
                                [&](const FormControl& control) { return control.ctrlId == ctrlId; });
    return c == m_controls.end() ? nullptr : &*c;
}

bool MainDialogForm::emailTied() const
{
    return m_controls.back().value == FormControl::kChecked;
}

void MainDialogForm::show()
{
    for (std::size_t i = 0; i < kCustomerControls.size(); ++i)
        m_controls[i].text = m_core.customerInfo()[i];
}

void MainDialogForm::setTied(bool tied)
{
    find(kTieBox)->value = tied ? FormControl::kChecked : FormControl::kUnchecked;
    find(kReceiveEmail1)->readOnly = tied;
}

void MainDialogForm::load()
{
    m_focus = 0;
    show();
    setTied(m_core.receiveEmailTiedToSender());
}

void MainDialogForm::setText(int ctrlId, std::string_view text)
{
    m_focus = 0;
    const auto at = std::find(kCustomerControls.begin(), kCustomerControls.end(), ctrlId);
    if (at == kCustomerControls.end() || (ctrlId == kReceiveEmail1 && emailTied()))
        return;
    m_core.customerInfo()[static_cast<std::size_t>(at - kCustomerControls.begin())] = std::string(text);
    show();
}

void MainDialogForm::fillFromSendingAddress()
{
    if (!m_network.fields[NetworkParameters::SendEmailServer].empty())
        m_core.customerInfo()[4] = m_network.fields[NetworkParameters::SendEmailAddr];
    show();
}

void MainDialogForm::click(int ctrlId)
{
    m_focus = 0;
    if (ctrlId != kTieBox)
        return;
    setTied(!emailTied());
    if (emailTied())
        fillFromSendingAddress();
}

void MainDialogForm::focusIn(int ctrlId)
{
    if (ctrlId != kReceiveEmail1 || !m_focusGuard)
        return;
    m_focus = 0;
    // The reminder itself takes the focus and gives it back: that focus must
    // not remind again.
    m_focusGuard = false;
    if (emailTied()) {
        m_messages.information(MainParaCore::kEmailTied);
        fillFromSendingAddress();
        m_focus = kTieBox;
    }
    m_focusGuard = true;
}

void MainDialogForm::networkDialogClosed()
{
    m_focus = 0;
    if (emailTied())
        fillFromSendingAddress();
}

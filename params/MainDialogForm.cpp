/*
 * Keeps a list of form controls in step with a MainParaCore and an OperatorSelection. User events
 * (setText, click, choose, focusIn) change the core's customer fields or the operator lists, and
 * show() and showLists() then copy those values back into the controls. The tie box locks the
 * first receiving address and makes it copy the sending account's address. setText, click, choose,
 * load, openCamera and checkNetwork reset focus() to 0 before they run, so a front end reads
 * focus() after each of them. The camera and network dialogs run through optional seams, and when
 * a seam is missing its dialog is skipped.
 */
#include "params/MainDialogForm.h"

#include "context/AppContext.h"
#include "context/NetworkParameters.h"
#include "params/MainParaCore.h"
#include "platform/MessageService.h"

#include <algorithm>

MainDialogForm::MainDialogForm(MainParaCore& core, MessageService& messages)
    : m_core(core), m_messages(messages),
      m_operators(core.records().networkParameters, core.records().loadedNetworkCopy, messages,
                  core.className(),
                  core.variant() == MainParaCore::Variant::Plain ? OperatorSelection::Variant::Plain
                                                                 : OperatorSelection::Variant::Encrypted),
      m_sendingAccount(&core.records().networkParameters)
{
    // The customer edits are added first and in kCustomerControls order, so m_controls[i] is
    // customer field i; show() depends on that order.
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
    for (const int id : {kCountryList, kOperatorList}) {
        FormControl list;
        list.ctrlId = id;
        list.kind = FormControl::Kind::List;
        m_controls.push_back(std::move(list));
    }
    // "Others......" asks for the parameters themselves.
    m_operators.setUserDefinedDialog([this] {
        if (!m_networkDialog)
            return false;
        showLists();
        NetworkForm form = networkForm(NetworkForm::Mode::UserDefined);
        return m_networkDialog(form);
    });
    show();
    showLists();
}

const FormControl* MainDialogForm::control(int ctrlId) const
{
    return findControl(m_controls, ctrlId);
}

FormControl* MainDialogForm::find(int ctrlId)
{
    return findControl(m_controls, ctrlId);
}

bool MainDialogForm::emailTied() const
{
    return control(kTieBox)->value == FormControl::kChecked;
}

void MainDialogForm::show()
{
    // Copies by position, because the first eight controls are the customer fields.
    for (std::size_t i = 0; i < kCustomerControls.size(); ++i)
        m_controls[i].text = m_core.customerInfo()[i];
}

void MainDialogForm::showLists()
{
    // Each list control takes the items and the selected row of its list in the OperatorSelection.
    for (const auto& [id, list] : {std::pair{kCountryList, &m_operators.countries()},
                                   std::pair{kOperatorList, &m_operators.operators()}}) {
        FormControl* c = find(id);
        c->items = list->items;
        c->value = list->selected;
    }
}

void MainDialogForm::setTied(bool tied)
{
    // The box and the read-only state of the first receiving address always change together.
    find(kTieBox)->value = tied ? FormControl::kChecked : FormControl::kUnchecked;
    find(kReceiveEmail1)->readOnly = tied;
}

void MainDialogForm::fillLists()
{
    m_operators.Mng_OperatorSelection(OperatorSelection::kFill);
    showLists();
}

void MainDialogForm::load()
{
    m_focus = 0;
    show();
    showLists();
    // The box is checked exactly when the stored first receiving address equals the sending
    // address, so a file written while tied loads tied.
    setTied(m_core.receiveEmailTiedToSender());
}

void MainDialogForm::setText(int ctrlId, std::string_view text)
{
    m_focus = 0;
    // The control's position gives the field. For example, 1016 is the sixth entry, so its text
    // goes to customer field 5. Other controls are ignored, and so is the first receiving address
    // while it is tied.
    const auto at = std::find(kCustomerControls.begin(), kCustomerControls.end(), ctrlId);
    if (at == kCustomerControls.end() || (ctrlId == kReceiveEmail1 && emailTied()))
        return;
    m_core.customerInfo()[static_cast<std::size_t>(at - kCustomerControls.begin())] = std::string(text);
    show();
}

void MainDialogForm::fillFromSendingAddress()
{
    // Index 4 is the first receiving address. When no sending server is set, the field keeps what
    // it holds.
    if (!m_sendingAccount->fields[NetworkParameters::SendEmailServer].empty())
        m_core.customerInfo()[4] = m_sendingAccount->fields[NetworkParameters::SendEmailAddr];
    show();
}

void MainDialogForm::click(int ctrlId)
{
    m_focus = 0;
    if (ctrlId != kTieBox)
        return;
    // Only a click that ties copies the sending address; untying leaves the field's text as it is.
    setTied(!emailTied());
    if (emailTied())
        fillFromSendingAddress();
}

void MainDialogForm::choose(int ctrlId, int row)
{
    m_focus = 0;
    // A row of -1 is passed on as well, and the lists are shown again whatever the list did.
    if (ctrlId == kCountryList)
        m_operators.countrySelectionChanged(row);
    else if (ctrlId == kOperatorList)
        m_operators.operatorSelectionChanged(row);
    showLists();
}

void MainDialogForm::focusIn(int ctrlId)
{
    // Only the first receiving address reminds the user, and only while the guard is up.
    if (ctrlId != kReceiveEmail1 || !m_focusGuard)
        return;
    m_focus = 0;
    // The reminder itself takes the focus and gives it back: that focus must
    // not remind again.
    m_focusGuard = false;
    if (emailTied()) {
        m_messages.information(MainParaCore::kEmailTied);
        fillFromSendingAddress();
        // The front end moves the focus to the tie box after this event.
        m_focus = kTieBox;
    }
    m_focusGuard = true;
}

void MainDialogForm::sendingAddressChanged()
{
    if (emailTied())
        fillFromSendingAddress();
}

NetworkForm MainDialogForm::networkForm(NetworkForm::Mode mode)
{
    const ModelDescriptor* model = m_core.model();
    ParameterRecords& records = m_core.records();
    // The SMTP security fields are offered only for a known model that has them.
    return NetworkForm(records.networkParameters, records.loadedNetworkCopy, m_messages, mode,
                       model && model->hasSmtpSecurity);
}

bool MainDialogForm::openCamera()
{
    m_focus = 0;
    // An unknown model is reported as a failure of Mng_JumpToCertainMod and returns false, so the
    // caller closes the main dialog.
    if (!m_core.model()) {
        m_messages.error("Error In " + m_core.className() + "::Mng_JumpToCertainMod() !");
        return false;
    }
    if (m_cameraDialog)
        m_cameraDialog();
    return true;
}

void MainDialogForm::checkNetwork()
{
    m_focus = 0;
    if (!m_networkDialog)
        return;
    NetworkForm form = networkForm(NetworkForm::Mode::CurrentParameters);
    // The operator selection watches the form. A reported change means the sending account no
    // longer matches the chosen preset, so the preset is dropped and the lists are shown again.
    form.setChangeWatch(m_operators.changeWatch());
    m_networkDialog(form);
    if (form.changeReported()) {
        m_operators.forgetPreset();
        showLists();
    }
    // This runs whether or not the dialog closed with OK, so a tied address follows whatever the
    // record now holds.
    sendingAddressChanged();
}

void MainDialogForm::defaultSetting()
{
    m_core.defaultSetting();
}

bool MainDialogForm::save()
{
    // The result of saveAll does not decide closing. Only a core that requested closing, such as
    // after an unknown model the user confirmed, closes the dialog.
    m_core.saveAll();
    return m_core.closeRequested();
}

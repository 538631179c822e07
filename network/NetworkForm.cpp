/*
 * Edits a NetworkParameters record through the controls of the "CKRT_WapInternetDlg" layout, with
 * kIndexedControls mapping each record field index to its control. The constructor loads the
 * record and enables the controls by mode. Typing, focus and click events then change texts, fill
 * a known provider's server and port, and show or drop the placeholder address. ok checks the
 * sending fields, asks, reports a change and saves into the record and its loaded copy. m_security
 * carries the SMTP option from load through setSecurityOption to typed().
 */
#include "network/NetworkForm.h"

#include "models/DialogLayouts.h"
#include "network/NetworkDialogRules.h"
#include "network/SmtpProviders.h"
#include "platform/MessageService.h"

#include <algorithm>

namespace {

using F = NetworkParameters;
// Covers the record fields up to the sending password, leaving out the last indexed control, which
// is the clear button.
constexpr std::size_t kFieldCount = F::SendEmailPassword + 1;

std::string partsText(const NetworkDialogRules::Ipv4Parts& parts)
{
    return std::to_string(parts[0]) + '.' + std::to_string(parts[1]) + '.' + std::to_string(parts[2]) + '.' +
           std::to_string(parts[3]);
}

} // namespace

NetworkForm::NetworkForm(NetworkParameters& record, NetworkParameters& loadedCopy, MessageService& messages, Mode mode,
                         bool advanced)
    : m_record(record), m_loadedCopy(loadedCopy), m_messages(messages)
{
    if (const DialogLayout* layout = DialogLayouts::find("CKRT_WapInternetDlg"))
        m_controls = DialogLayouts::formControls(*layout);
    // Without the SMTP option the button is hidden and disabled. enable() below re-enables it only
    // in the user-defined mode.
    if (FormControl* button = find(kAdvancedButton))
        button->visible = button->enabled = advanced;
    load();
    enable(mode);
    // The top line is no record field, so load() leaves it alone, and its caption follows the mode
    // here.
    if (FormControl* top = find(kTopLine))
        top->label = mode == Mode::CurrentParameters ? NetworkDialogRules::kCurrentParametersLine
                                                     : NetworkDialogRules::kUserDefinedLine;
}

const FormControl* NetworkForm::control(int ctrlId) const
{
    return findControl(m_controls, ctrlId);
}

FormControl* NetworkForm::find(int ctrlId)
{
    return findControl(m_controls, ctrlId);
}

const std::string& NetworkForm::text(std::size_t field) const
{
    // A missing control reads as this static empty string, so the returned reference is always
    // valid.
    static const std::string none;
    const FormControl* c = control(kIndexedControls[field]);
    return c ? c->text : none;
}

void NetworkForm::setField(std::size_t field, std::string text)
{
    if (FormControl* c = find(kIndexedControls[field]))
        c->text = std::move(text);
}

void NetworkForm::load()
{
    for (std::size_t field = 0; field < kFieldCount; ++field) {
        if (field != F::MmsIp)
            setField(field, m_record.fields[field]);
    }
    // The MMS IP is shown rebuilt from its parsed parts. When parsing yields nothing, both the
    // control and the record are emptied.
    if (const auto parts = NetworkDialogRules::parseIpv4(m_record.fields[F::MmsIp])) {
        setField(F::MmsIp, partsText(*parts));
    } else {
        setField(F::MmsIp, {});
        m_record.fields[F::MmsIp].clear();
    }
    const std::string& address = m_record.fields[F::SendEmailAddr];
    // An address that is empty, or is already the placeholder text, shows the placeholder text and
    // sets its flag.
    if (address.empty() || address == kPlaceholderAddress)
        showPlaceholder();
    m_security = static_cast<int>(smtpSecurityFromText(m_record.smtpSecurity));
}

void NetworkForm::enable(Mode mode)
{
    for (std::size_t i = 0; i < kIndexedControls.size(); ++i) {
        if (FormControl* c = find(kIndexedControls[i]))
            c->enabled = mode == Mode::UserDefined || (i >= F::SendEmailServer && i <= F::SendEmailPassword);
    }
    if (FormControl* button = find(kAdvancedButton); button && mode == Mode::UserDefined)
        button->enabled = true;
}

void NetworkForm::showPlaceholder()
{
    FormControl* address = find(kIndexedControls[F::SendEmailAddr]);
    if (!address)
        return;
    address->text = std::string(kPlaceholderAddress);
    address->placeholder = true;
}

void NetworkForm::setText(int ctrlId, std::string_view text)
{
    m_focus = 0;
    FormControl* c = find(ctrlId);
    // Disabled fields and controls other than edits ignore typing, so the mode decides what can
    // change.
    if (!c || c->kind != FormControl::Kind::Edit || !c->enabled)
        return;
    c->text = std::string(text);
    if (ctrlId == kIndexedControls[F::SendEmailAddr])
        addressChanged();
}

void NetworkForm::setIpPart(int part, std::string_view text)
{
    m_focus = 0;
    // A part index outside 0..3, or a missing or disabled address control, leaves the address
    // unchanged.
    if (part < 0 || part >= 4)
        return;
    const FormControl* address = control(kIndexedControls[F::MmsIp]);
    if (!address || !address->enabled)
        return;
    std::array<std::string, 4> parts = ipParts();
    std::string& typed = parts[static_cast<std::size_t>(part)];
    typed.clear();
    int value = 0;
    // Only leading digits are kept, clamped as they go. "999" gives 9, then 99, then 255; "42x7"
    // gives "42"; "x1" leaves the part empty.
    for (const char c : text) {
        if (c < '0' || c > '9')
            break;
        value = std::min(value * 10 + (c - '0'), 255);
        typed = std::to_string(value);
    }
    // Four empty parts store an empty address. Otherwise empty parts stay empty between the dots,
    // as in "10...".
    const bool blank =
        std::all_of(parts.begin(), parts.end(), [](const std::string& p) { return p.empty(); });
    setField(F::MmsIp, blank ? std::string() : parts[0] + '.' + parts[1] + '.' + parts[2] + '.' + parts[3]);
}

std::array<std::string, 4> NetworkForm::ipParts() const
{
    std::array<std::string, 4> parts;
    const std::string& address = text(F::MmsIp);
    std::size_t part = 0;
    for (const char c : address) {
        // Dots past the third go into the fourth part, so "1.2.3.4.5" gives "1", "2", "3" and
        // "4.5".
        if (c == '.' && part + 1 < parts.size())
            ++part;
        else
            parts[part] += c;
    }
    return parts;
}

void NetworkForm::addressChanged()
{
    const int provider = ClassifySenderAddress(text(F::SendEmailAddr));
    // A classification of 0 fills nothing and leaves the security option as it was.
    if (provider == 0)
        return;
    const SmtpProvider& row = smtpProvider(provider);
    // The provider's own option, when it has one, replaces the current one before the port is
    // looked up.
    if (row.security)
        m_security = static_cast<int>(*row.security);
    // Provider 4's port depends on the option already chosen.
    setField(F::SendEmailServer, std::string(row.server));
    setField(F::SendEmailPort, std::string(autoFillPort(provider, static_cast<SmtpSecurity>(m_security))));
}

void NetworkForm::clearWap()
{
    m_focus = 0;
    // This loop relies on the MMS fields being numbered contiguously from MmsUrl to MmsPassword.
    for (std::size_t field = F::MmsUrl; field <= F::MmsPassword; ++field)
        setField(field, {});
    // The sending fields are not cleared. Only an address left empty gets the placeholder back.
    if (text(F::SendEmailAddr).empty())
        showPlaceholder();
}

void NetworkForm::click(int ctrlId)
{
    // A disabled button is not the user's to press (the current parameters' Clear).
    if (const FormControl* button = control(ctrlId); ctrlId == kClearButton && button && button->enabled)
        clearWap();
}

void NetworkForm::focusIn(int ctrlId)
{
    m_focus = 0;
    if (ctrlId == kIndexedControls[F::SendEmailAddr]) {
        FormControl* address = find(ctrlId);
        // Entering the address drops the placeholder, so the user types into an empty field.
        if (NetworkDialogRules::isBlankOrPlaceholder(address->text))
            address->text.clear();
        address->placeholder = false;
    } else if (ctrlId == kIndexedControls[F::SendEmailServer]) {
        // The flag flips on every focus, so the focus that returns after the
        // message does not show the message a second time.
        const bool wasSet = m_serverFocusFlag;
        m_serverFocusFlag = !m_serverFocusFlag;
        // Example: the first focus with a blank address sets the flag, warns and sends the focus
        // to the address. The next focus finds the flag set, clears it and stays silent.
        if (wasSet || !NetworkDialogRules::isBlankOrPlaceholder(text(F::SendEmailAddr)))
            return;
        m_messages.warning(NetworkDialogRules::kAddressFirst);
        m_focus = kIndexedControls[F::SendEmailAddr];
    }
}

void NetworkForm::focusOut(int ctrlId)
{
    m_focus = 0;
    if (ctrlId != kIndexedControls[F::SendEmailAddr])
        return;
    // Leaving a blank address restores the placeholder. An address with real text is marked as
    // typed.
    if (NetworkDialogRules::isBlankOrPlaceholder(text(F::SendEmailAddr)))
        showPlaceholder();
    else
        find(ctrlId)->placeholder = false;
}

void NetworkForm::setSecurityOption(SmtpSecurity option)
{
    m_security = static_cast<int>(option);
    const int provider = ClassifySenderAddress(text(F::SendEmailAddr));
    // The port is replaced only when portForSecurity yields one; otherwise the typed port stays.
    if (const auto port = portForSecurity(provider, option, text(F::SendEmailPort)))
        setField(F::SendEmailPort, std::string(*port));
}

std::string NetworkForm::storedValue(std::size_t field) const
{
    if (field == F::MmsIp)
        return NetworkDialogRules::formatIpv4(
            NetworkDialogRules::parseIpv4(text(F::MmsIp)).value_or(NetworkDialogRules::Ipv4Parts{}));
    return NetworkDialogRules::storedFieldText(field, text(field));
}

NetworkDialogRules::SendingFields NetworkForm::sendingFields() const
{
    return {text(F::SendEmailServer), text(F::SendEmailPort), text(F::SendEmailAddr),
            text(F::SendEmailPassword)};
}

void NetworkForm::reportChange()
{
    // This compares against m_record, so it must run before save() overwrites the record, as ok()
    // does.
    m_changeReported = m_changeWatch && NetworkDialogRules::sendingFieldsChanged(sendingFields(), m_record);
}

void NetworkForm::save()
{
    // The loaded copy gets each field's stored form. The record gets typed(), which also drops the
    // placeholder address and writes the security text.
    for (std::size_t field = 0; field < kFieldCount; ++field)
        m_loadedCopy.fields[field] = storedValue(field);
    m_record = typed();
}

NetworkParameters NetworkForm::typed() const
{
    // Starting from the record keeps the members beyond the indexed fields as they were.
    NetworkParameters typed = m_record;
    for (std::size_t field = 0; field < kFieldCount; ++field)
        typed.fields[field] = storedValue(field);
    if (typed.fields[F::SendEmailAddr] == kPlaceholderAddress)
        typed.fields[F::SendEmailAddr].clear();
    typed.smtpSecurity = smtpSecurityText(m_security);
    return typed;
}

std::vector<int> NetworkForm::incompleteControls() const
{
    // Each one found by the check's own rule, as if the ones before were filled.
    std::vector<int> incomplete;
    NetworkDialogRules::SendingFields typed = sendingFields();
    while (const auto field = NetworkDialogRules::firstIncompleteSendingField(typed)) {
        incomplete.push_back(kIndexedControls[*field]);
        // The found field is marked as filled, so the next pass finds the following missing one.
        // With the server and password empty, this yields the server's control, then the
        // password's.
        std::string& filled = *field == F::SendEmailServer ? typed.server
                              : *field == F::SendEmailPort ? typed.port
                              : *field == F::SendEmailAddr ? typed.address
                                                           : typed.password;
        filled = "filled";
    }
    return incomplete;
}

bool NetworkForm::check()
{
    m_focus = 0;
    // Only the first missing field is warned about and gets the focus.
    if (const auto incomplete = NetworkDialogRules::firstIncompleteSendingField(sendingFields())) {
        m_messages.warning(NetworkDialogRules::kSendingIncomplete);
        m_focus = kIndexedControls[*incomplete];
        return false;
    }
    return true;
}

bool NetworkForm::ok()
{
    if (!check())
        return false;
    // Any answer other than Ok leaves both the record and its loaded copy untouched.
    if (m_messages.question("Save all WAP/Internet parameters ?") != MessageAnswer::Ok)
        return false;
    reportChange();
    save();
    m_messages.information("OK,WAP/Internet Parameters saved success !");
    return true;
}

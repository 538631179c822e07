/*
 * Keeps the state of the encryption box and its three radios, built from the
 * "CKRT_AdvancedSetupDlg" layout, and turns it into an SmtpSecurity option. The constructor shows
 * the option in force, click keeps the box and radios consistent, shown reads them back, and ok
 * commits that reading or warns.
 */
#include "network/AdvancedSetupForm.h"

#include "models/DialogLayouts.h"
#include "network/NetworkDialogRules.h"
#include "platform/MessageService.h"

#include <algorithm>
#include <array>

AdvancedSetupForm::AdvancedSetupForm(MessageService& messages, int option)
    : m_messages(messages),
      m_option(option >= 1 && option <= 3 ? static_cast<SmtpSecurity>(option) : SmtpSecurity::None)
{
    if (const DialogLayout* layout = DialogLayouts::find("CKRT_AdvancedSetupDlg"))
        m_controls = DialogLayouts::formControls(*layout);
    const bool encrypted = m_option != SmtpSecurity::None;
    if (FormControl* box = find(kEncryptionBox))
        box->value = encrypted ? FormControl::kChecked : FormControl::kUnchecked;
    // Example: option 2 ticks the box and checks kRadios[1], which is 1057, with the radios
    // enabled. Option 0 or 7 leaves the box and radios cleared, and the radios disabled.
    showRadios(encrypted ? kRadios[static_cast<std::size_t>(m_option) - 1] : 0, encrypted);
}

const FormControl* AdvancedSetupForm::control(int ctrlId) const
{
    return findControl(m_controls, ctrlId);
}

FormControl* AdvancedSetupForm::find(int ctrlId)
{
    return findControl(m_controls, ctrlId);
}

void AdvancedSetupForm::showRadios(int selected, bool enabled)
{
    for (const int id : kRadios) {
        if (FormControl* radio = find(id)) {
            // Passing 0 as selected unchecks every radio, since no radio has id 0.
            radio->value = id == selected ? FormControl::kChecked : FormControl::kUnchecked;
            radio->enabled = enabled;
        }
    }
}

void AdvancedSetupForm::click(int ctrlId)
{
    FormControl* box = find(kEncryptionBox);
    // Without the box control, as when the layout is not found, every click is ignored. Ids other
    // than the box and the radios also change nothing.
    if (!box)
        return;
    if (ctrlId == kEncryptionBox) {
        // Ticked or cleared, no way is chosen yet.
        box->value = box->value == FormControl::kChecked ? FormControl::kUnchecked : FormControl::kChecked;
        showRadios(0, box->value == FormControl::kChecked);
    } else if (std::find(kRadios.begin(), kRadios.end(), ctrlId) != kRadios.end()) {
        box->value = FormControl::kChecked;
        showRadios(ctrlId, true);
    }
}

std::optional<SmtpSecurity> AdvancedSetupForm::shown() const
{
    const FormControl* box = control(kEncryptionBox);
    if (!box || box->value != FormControl::kChecked)
        return SmtpSecurity::None;
    const auto radio = std::find_if(kRadios.begin(), kRadios.end(), [this](int id) {
        const FormControl* c = control(id);
        return c && c->value == FormControl::kChecked;
    });
    if (radio == kRadios.end())
        return std::nullopt;
    // The radio's position plus one is the option: 1058 sits at index 2, so it gives option 3.
    return static_cast<SmtpSecurity>(radio - kRadios.begin() + 1);
}

bool AdvancedSetupForm::ok()
{
    const std::optional<SmtpSecurity> chosen = shown();
    // When OK is refused, m_option keeps the value it was given.
    if (!chosen) {
        m_messages.warning(NetworkDialogRules::kNoEncryptionWay);
        return false;
    }
    m_option = *chosen;
    return true;
}

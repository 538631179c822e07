#include "network/AdvancedSetupForm.h"

#include "models/DialogLayouts.h"
#include "network/NetworkDialogRules.h"
#include "platform/MessageService.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kEncryptionBox = 1001;
// SSL, TLS, TLS V1.2: options 1 to 3.
constexpr std::array<int, 3> kRadios{1056, 1057, 1058};

} // namespace

AdvancedSetupForm::AdvancedSetupForm(MessageService& messages, int option)
    : m_messages(messages),
      m_option(option >= 1 && option <= 3 ? static_cast<SmtpSecurity>(option) : SmtpSecurity::None)
{
    if (const DialogLayout* layout = DialogLayouts::find("CKRT_AdvancedSetupDlg"))
        m_controls = DialogLayouts::formControls(*layout);
    const bool encrypted = m_option != SmtpSecurity::None;
    if (FormControl* box = find(kEncryptionBox))
        box->value = encrypted ? FormControl::kChecked : FormControl::kUnchecked;
    showRadios(encrypted ? kRadios[static_cast<std::size_t>(m_option) - 1] : 0, encrypted);
}

FormControl* AdvancedSetupForm::find(int ctrlId)
{
    const auto c = std::find_if(m_controls.begin(), m_controls.end(),
                                [&](const FormControl& control) { return control.ctrlId == ctrlId; });
    return c == m_controls.end() ? nullptr : &*c;
}

void AdvancedSetupForm::showRadios(int selected, bool enabled)
{
    for (const int id : kRadios) {
        if (FormControl* radio = find(id)) {
            radio->value = id == selected ? FormControl::kChecked : FormControl::kUnchecked;
            radio->enabled = enabled;
        }
    }
}

void AdvancedSetupForm::click(int ctrlId)
{
    FormControl* box = find(kEncryptionBox);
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

bool AdvancedSetupForm::ok()
{
    SmtpSecurity chosen = SmtpSecurity::None;
    const FormControl* box = find(kEncryptionBox);
    if (box && box->value == FormControl::kChecked) {
        const auto radio = std::find_if(kRadios.begin(), kRadios.end(), [this](int id) {
            const FormControl* c = find(id);
            return c && c->value == FormControl::kChecked;
        });
        if (radio == kRadios.end()) {
            m_messages.warning(NetworkDialogRules::kNoEncryptionWay);
            return false;
        }
        chosen = static_cast<SmtpSecurity>(radio - kRadios.begin() + 1);
    }
    m_option = chosen;
    return true;
}

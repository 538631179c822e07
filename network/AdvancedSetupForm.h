#pragma once

#include "context/NetworkParameters.h"
#include "platform/FormControl.h"

#include <array>
#include <optional>
#include <vector>

class MessageService;

/// "Advanced Setup" as a form, for every front end: whether the camera's
/// sending mail uses encryption, and which (SSL, TLS or TLS V1.2). The box
/// enables the radios; a radio ticks the box; OK refuses the box ticked
/// without a radio.
class AdvancedSetupForm
{
public:
    static constexpr int kEncryptionBox = 1001;
    /// SSL, TLS, TLS V1.2: options 1 to 3.
    static constexpr std::array<int, 3> kRadios{1056, 1057, 1058};

    /// `option` is the security option in force; outside 0..3 counts as none.
    AdvancedSetupForm(MessageService& messages, int option);

    [[nodiscard]] const std::vector<FormControl>& controls() const { return m_controls; }
    [[nodiscard]] const FormControl* control(int ctrlId) const;
    /// The user clicked the box or a radio.
    void click(int ctrlId);
    /// OK: true when the dialog closes with option() chosen.
    bool ok();
    /// The option the box and radios show now; none while the box is
    /// ticked without a radio (which OK refuses).
    [[nodiscard]] std::optional<SmtpSecurity> shown() const;
    /// The chosen option after OK; the given one otherwise.
    [[nodiscard]] SmtpSecurity option() const { return m_option; }

private:
    FormControl* find(int ctrlId);
    void showRadios(int selected, bool enabled);

    MessageService& m_messages;
    SmtpSecurity m_option;
    std::vector<FormControl> m_controls;
};

#pragma once

#include "context/FtpParameters.h"
#include "platform/FormControl.h"

#include <array>
#include <string_view>
#include <vector>

class MessageService;

/// "FTP Setting" as a form, for every front end: the server, port, account
/// and password a camera uploads its pictures to. Its own OK replaces the
/// FTP record (whatever the dialog it was opened from does next); Cancel
/// leaves it alone.
class FtpForm
{
public:
    /// The fields' controls in the record's field order.
    static constexpr std::array<int, FtpParameters::FieldCount> kFields{1079, 1081, 1080, 1082};

    FtpForm(FtpParameters& record, MessageService& messages);

    [[nodiscard]] const std::vector<FormControl>& controls() const { return m_controls; }
    [[nodiscard]] const FormControl* control(int ctrlId) const;
    /// The user typed into a field.
    void setText(int ctrlId, std::string_view text);
    /// OK: a field left empty is refused and gets the focus; then the
    /// question, the store and its confirmation. True when the dialog closes.
    bool ok();
    /// Where the fields are confirmed together with something else (the web
    /// page's SAVE): OK's check alone, then the store without the question.
    bool check();
    void store();
    /// The control the focus goes to after the last event; 0 for none.
    [[nodiscard]] int focus() const { return m_focus; }

private:
    [[nodiscard]] FtpParameters typed() const;

    FtpParameters& m_record;
    MessageService& m_messages;
    std::vector<FormControl> m_controls;
    int m_focus = 0;
};

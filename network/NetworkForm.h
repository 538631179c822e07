#pragma once

#include "context/NetworkParameters.h"
#include "network/NetworkDialogRules.h"
#include "platform/FormControl.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

class MessageService;

/// "WAP / Internet parameters" as a form, for every front end: the MMS
/// settings, the GPRS access and the camera's sending mail account. In the
/// current-parameters mode only the sending mail account can be changed; in
/// the user-defined mode every field. The sending address shows a
/// placeholder while it is empty, and an address of a known mail provider
/// fills the server and port. OK writes the network record and its loaded
/// copy, and reports whether the sending mail account changed.
class NetworkForm
{
public:
    enum class Mode
    {
        CurrentParameters,
        UserDefined
    };

    /// The editable controls in the dialog's own order: index i < 13 is
    /// record field i, 13 the clear button.
    static constexpr std::array<int, 14> kIndexedControls = {1011, 1015, 1018, 1016, 1013, 1012, 1024,
                                                             1022, 1021, 1019, 1023, 1020, 1025, 1017};
    static constexpr int kClearButton = 1017;
    static constexpr int kAdvancedButton = 1010;
    static constexpr int kTopLine = 1026;

    /// `advanced`: the model has the SMTP security option, so "Advanced..."
    /// is offered.
    NetworkForm(NetworkParameters& record, NetworkParameters& loadedCopy, MessageService& messages, Mode mode,
                bool advanced);

    [[nodiscard]] const std::vector<FormControl>& controls() const { return m_controls; }
    [[nodiscard]] const FormControl* control(int ctrlId) const;

    /// The user typed into a field; the MMS IP address as "a.b.c.d".
    void setText(int ctrlId, std::string_view text);
    /// The user typed into one part (0 to 3) of the MMS IP address: digits
    /// only, at most 255; an empty part counts as 0.
    void setIpPart(int part, std::string_view text);
    /// The address's four parts as shown (an empty text for none).
    [[nodiscard]] std::array<std::string, 4> ipParts() const;
    /// "Clear parameters": the MMS fields empty.
    void clearWap();
    /// The user pressed a button: Clear parameters, while it is enabled.
    void click(int ctrlId);
    /// The focus entered or left a field.
    void focusIn(int ctrlId);
    void focusOut(int ctrlId);
    /// The control the focus goes to after the last event; 0 for none.
    [[nodiscard]] int focus() const { return m_focus; }

    /// The security option in force (0 none, 1 SSL, 2 TLS, 3 TLS V1.2).
    [[nodiscard]] int securityOption() const { return m_security; }
    /// Advanced Setup confirmed an option: the port of a provider that
    /// depends on it follows.
    void setSecurityOption(SmtpSecurity option);

    /// Report on OK whether the sending mail account changed.
    void setChangeWatch(bool watch) { m_changeWatch = watch; }
    [[nodiscard]] bool changeReported() const { return m_changeReported; }

    /// OK: the sending account checked (the first field missing gets the
    /// focus), the question, the change report, the store, the
    /// confirmation. True when the dialog closes.
    bool ok();
    /// The store of a confirmed OK, without the question.
    void save();
    /// Where the fields are confirmed together with something else (the web
    /// page's SAVE): OK's check alone, which says what is missing and sets
    /// the focus. True when save() may follow.
    bool check();
    /// Every sending-mail field that keeps OK from saving, in the order the
    /// check names them.
    [[nodiscard]] std::vector<int> incompleteControls() const;
    /// The record as save() would leave it (the placeholder as no address).
    [[nodiscard]] NetworkParameters typed() const;
    /// The dialog's named steps: the fields from the record (an address
    /// that is no MMS IP address is cleared in the record too), the
    /// enabling of a mode, the change report.
    void load();
    void enable(Mode mode);
    void reportChange();

private:
    FormControl* find(int ctrlId);
    [[nodiscard]] const std::string& text(std::size_t field) const;
    void setField(std::size_t field, std::string text);
    void showPlaceholder();
    void addressChanged();
    [[nodiscard]] std::string storedValue(std::size_t field) const;
    [[nodiscard]] NetworkDialogRules::SendingFields sendingFields() const;

    NetworkParameters& m_record;
    NetworkParameters& m_loadedCopy;
    MessageService& m_messages;
    std::vector<FormControl> m_controls;
    int m_security = 0;
    int m_focus = 0;
    bool m_changeWatch = false;
    bool m_changeReported = false;
    bool m_serverFocusFlag = false;
};

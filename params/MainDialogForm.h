#pragma once

#include "platform/FormControl.h"

#include <array>
#include <string_view>
#include <vector>

class MainParaCore;
class MessageService;
class OperatorSelection;
struct NetworkParameters;

/// The main dialog's customer fields as a form, for every front end: the
/// four phone numbers and four receiving addresses of the core, and the tie
/// of the first receiving address to the camera's sending address (the box
/// locks the field; a tied field follows the sending address while a
/// sending server is set, and reminds the user once when the focus enters
/// it).
class MainDialogForm
{
public:
    /// The customer fields' controls, in file order.
    static constexpr std::array<int, 8> kCustomerControls{1009, 1010, 1011, 1012, 1015, 1016, 1017, 1018};
    static constexpr int kTieBox = 1001;
    static constexpr int kReceiveEmail1 = 1015;

    MainDialogForm(MainParaCore& core, const NetworkParameters& network, MessageService& messages);

    [[nodiscard]] const std::vector<FormControl>& controls() const { return m_controls; }
    [[nodiscard]] bool emailTied() const;

    /// After the parameters were loaded: the fields, and the tie exactly
    /// when the first receiving address is the sending address.
    void load();
    /// The user typed into a customer field.
    void setText(int ctrlId, std::string_view text);
    /// The tie box was clicked.
    void click(int ctrlId);
    /// The focus entered a field: the tied address reminds (once, even when
    /// the reminder itself moves the focus) and sends the focus to the box.
    void focusIn(int ctrlId);
    /// The network dialog closed: a tied address follows the sending address.
    void networkDialogClosed();
    /// The control the focus goes to after the last event; 0 for none.
    [[nodiscard]] int focus() const { return m_focus; }

private:
    FormControl* find(int ctrlId);
    void setTied(bool tied);
    void fillFromSendingAddress();
    void show();

    MainParaCore& m_core;
    const NetworkParameters& m_network;
    MessageService& m_messages;
    std::vector<FormControl> m_controls;
    bool m_focusGuard = true;
    int m_focus = 0;
};

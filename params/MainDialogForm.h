#pragma once

#include "network/NetworkForm.h"
#include "network/OperatorSelection.h"
#include "platform/FormControl.h"

#include <array>
#include <functional>
#include <string_view>
#include <vector>

class MainParaCore;
class MessageService;
struct NetworkParameters;

/// The main dialog as a form, for every front end, over the core and the
/// operator lists: the four phone numbers and four receiving addresses with
/// the tie of the first receiving address to the camera's sending address
/// (the box locks the field; a tied field follows the sending address while
/// a sending server is set, and reminds the user once when the focus enters
/// it); the country and operator lists; Default Setting; the camera and
/// network dialogs, which a front end shows through seams; and SAVE.
class MainDialogForm
{
public:
    /// The customer fields' controls, in file order.
    static constexpr std::array<int, 8> kCustomerControls{1009, 1010, 1011, 1012, 1015, 1016, 1017, 1018};
    static constexpr int kTieBox = 1001;
    static constexpr int kReceiveEmail1 = 1015;
    static constexpr int kCountryList = 1003;
    static constexpr int kOperatorList = 1004;

    /// Shows the network dialog over `form`, modally; true when it closed with OK.
    using NetworkDialog = std::function<bool(NetworkForm& form)>;
    /// Shows the model's camera dialog, modally.
    using CameraDialog = std::function<void()>;

    MainDialogForm(MainParaCore& core, MessageService& messages);

    [[nodiscard]] const std::vector<FormControl>& controls() const { return m_controls; }
    [[nodiscard]] const FormControl* control(int ctrlId) const;
    [[nodiscard]] bool emailTied() const;
    [[nodiscard]] OperatorSelection& operators() { return m_operators; }

    void setNetworkDialog(NetworkDialog dialog) { m_networkDialog = std::move(dialog); }
    void setCameraDialog(CameraDialog dialog) { m_cameraDialog = std::move(dialog); }
    /// The sending account a tied address follows: the network record unless
    /// a front end shows the network fields beside this form and confirms
    /// them later (the web page), when it is what those fields hold now.
    void followSendingAccount(const NetworkParameters& account) { m_sendingAccount = &account; }

    /// The operator lists filled, before the parameters are loaded.
    void fillLists();
    /// After the parameters were loaded: the fields, and the tie exactly
    /// when the first receiving address is the sending address.
    void load();
    /// The user typed into a customer field.
    void setText(int ctrlId, std::string_view text);
    /// The tie box was clicked.
    void click(int ctrlId);
    /// The user chose row `row` (-1: none) of the country or operator list.
    void choose(int ctrlId, int row);
    /// The focus entered a field: the tied address reminds (once, even when
    /// the reminder itself moves the focus) and sends the focus to the box.
    void focusIn(int ctrlId);
    /// The sending address may have changed: a tied address follows it.
    void sendingAddressChanged();
    /// The control the focus goes to after the last event; 0 for none.
    [[nodiscard]] int focus() const { return m_focus; }

    /// "Change Setting": the model's camera dialog. False when the model is
    /// unknown (said) and the main dialog must close.
    bool openCamera();
    /// "Check network parameters": the network dialog over the current
    /// parameters; a changed sending account no longer stands for the
    /// chosen operator's preset.
    void checkNetwork();
    /// "Default Setting": the camera parameters back to the defaults, once asked.
    void defaultSetting();
    /// SAVE: the save flow. True when the main dialog must close.
    bool save();

private:
    FormControl* find(int ctrlId);
    void setTied(bool tied);
    void fillFromSendingAddress();
    void show();
    void showLists();
    [[nodiscard]] NetworkForm networkForm(NetworkForm::Mode mode);

    MainParaCore& m_core;
    MessageService& m_messages;
    OperatorSelection m_operators;
    const NetworkParameters* m_sendingAccount;
    NetworkDialog m_networkDialog;
    CameraDialog m_cameraDialog;
    std::vector<FormControl> m_controls;
    bool m_focusGuard = true;
    int m_focus = 0;
};

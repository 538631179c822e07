// What the page draws: the session's state, and the controls it treats
// apart by role.
#include "web/WebSession.h"

#include "models/DialogLayouts.h"
#include "network/SmtpProviders.h"
#include "web/WebValues.h"

using emscripten::val;
using namespace WebValues;

val WebSession::state()
{
    val out = val::object();
    // m_core is dereferenced here, so state() expects the core to exist.
    out.set("title", "KRT CONFIG : For " + m_core->listEntry());
    out.set("fileName", fileName());
    out.set("cardPath", cardPath());
    out.set("hasModel", m_model != nullptr);
    // These three flags are set only when a model is known. Without one, the page sees them as
    // absent.
    if (m_model) {
        out.set("hasFtp", m_model->hasFtpSection);
        out.set("hasSmtpSecurity", m_model->hasSmtpSecurity);
        out.set("hasGameCallAudio", m_model->hasGameCallAudio);
    }

    // Contacts: the main dialog's customer fields.
    const char* main = "CKRT_MainParaDlg";
    val contacts = val::array();
    // The first customer field takes the model's own phone label when there is a model. Every
    // other field, and the first one with no model, uses the main layout's label.
    for (std::size_t i = 0; i < MainDialogForm::kCustomerControls.size(); ++i) {
        const int id = MainDialogForm::kCustomerControls[i];
        const FormControl& c = *m_main->control(id);
        val field = val::object();
        field.set("ctrlId", id);
        field.set("name", std::string(DialogLayouts::widget(layout(main), id)->name));
        field.set("label", i == 0 && m_model ? std::string(m_model->firstPhoneLabel) : label(main, id));
        field.set("text", c.text);
        // A field is reported read-only only while the e-mail tie is on. Its own readOnly flag
        // alone does not lock it in the page.
        field.set("readOnly", c.readOnly && m_main->emailTied());
        contacts.call<void>("push", field);
    }
    out.set("contacts", contacts);
    out.set("contactsGroup", groupOf(main, MainDialogForm::kCustomerControls[0]));
    out.set("emailTied", m_main->emailTied());
    out.set("emailTieLabel", label("CKRT_WapInternetDlg", 1020));

    // Network: the country and operator lists, the network dialog's fields.
    val network = val::object();
    // Each list reports its items and its value separately, so the page marks the chosen row by
    // that value.
    const FormControl& countries = *m_main->control(MainDialogForm::kCountryList);
    const FormControl& operators = *m_main->control(MainDialogForm::kOperatorList);
    network.set("group", groupOf(main, countries.ctrlId));
    network.set("countryLabel", label(main, countries.ctrlId));
    network.set("operatorLabel", label(main, operators.ctrlId));
    network.set("countries", array(countries.items));
    network.set("country", countries.value);
    network.set("operators", array(operators.items));
    network.set("operator", operators.value);
    network.set("userDefined", m_networkMode == NetworkForm::Mode::UserDefined);
    network.set("topLine", m_network->control(NetworkForm::kTopLine)->label);
    const char* wap = "CKRT_WapInternetDlg";
    val fields = val::array();
    // Each field index maps to its network control through kIndexedControls. The loop therefore
    // yields exactly FieldCount fields, in the order of NetworkParameters.
    for (std::size_t i = 0; i < NetworkParameters::FieldCount; ++i) {
        const int id = NetworkForm::kIndexedControls[i];
        const FormControl& c = *m_network->control(id);
        val field = val::object();
        field.set("index", static_cast<int>(i));
        field.set("ctrlId", id);
        field.set("name", std::string(DialogLayouts::widget(layout(wap), id)->name));
        field.set("label", label(wap, id));
        field.set("group", groupOf(wap, id));
        // The page draws the placeholder itself.
        field.set("text", c.placeholder || i == NetworkParameters::MmsIp ? std::string() : c.text);
        field.set("enabled", c.enabled);
        // This relies on the order of NetworkParameters: every field from SendEmailServer onward
        // is marked required.
        const bool sending = i >= NetworkParameters::SendEmailServer;
        field.set("required", sending);
        field.set("password", i == NetworkParameters::MmsPassword || i == NetworkParameters::GprsPassword ||
                                  i == NetworkParameters::SendEmailPassword);
        fields.call<void>("push", field);
    }
    network.set("fields", fields);
    const std::array<std::string, 4> ip = m_network->ipParts();
    network.set("ip", array(std::vector<std::string>(ip.begin(), ip.end())));
    network.set("placeholder", std::string(kPlaceholderAddress));
    network.set("clearLabel", widgetText(wap, NetworkForm::kClearButton));
    network.set("clearEnabled", m_network->control(NetworkForm::kClearButton)->enabled);
    const char* advanced = "CKRT_AdvancedSetupDlg";
    network.set("securityGroup", groupOf(advanced, AdvancedSetupForm::kEncryptionBox));
    network.set("encryptionLabel", widgetText(advanced, AdvancedSetupForm::kEncryptionBox));
    network.set("encryption",
                m_advanced->control(AdvancedSetupForm::kEncryptionBox)->value == FormControl::kChecked);
    // The radio shown chosen (1 to 3), 0 for none.
    network.set("security", static_cast<int>(m_advanced->shown().value_or(SmtpSecurity::None)));
    val radios = val::array();
    for (const int id : AdvancedSetupForm::kRadios)
        radios.call<void>("push", widgetText(advanced, id));
    network.set("securityLabels", radios);
    const char* ftpLayout = "CKRT_FtpSettingDlg";
    // The FTP group's title is taken from the first FTP field's widget.
    network.set("ftpGroup", groupOf(ftpLayout, FtpForm::kFields[0]));
    val ftp = val::array();
    for (std::size_t i = 0; i < FtpForm::kFields.size(); ++i) {
        // The FTP form may lack a control, and such a field is sent with empty text.
        const FormControl* c = m_ftp->control(FtpForm::kFields[i]);
        val field = val::object();
        field.set("ctrlId", FtpForm::kFields[i]);
        field.set("label", label(ftpLayout, FtpForm::kFields[i]));
        field.set("text", c ? c->text : std::string());
        field.set("password", i == FtpParameters::FtpPassword);
        ftp.call<void>("push", field);
    }
    network.set("ftp", ftp);
    out.set("network", network);

    // Camera: the model's camera settings dialog.
    val camera = val::array();
    if (m_camera) {
        // Label controls are left out. Every other kind is sent with all its properties, even when
        // it is hidden or disabled.
        for (const CameraDialogForm::Control& c : m_camera->controls()) {
            // The page writes each label beside its control.
            if (c.kind == CameraDialogForm::Kind::Label)
                continue;
            val control = val::object();
            control.set("ctrlId", c.ctrlId);
            control.set("kind", std::string(kindName(c.kind)));
            control.set("name", c.name);
            control.set("group", c.group);
            control.set("label", c.label);
            control.set("items", array(c.items));
            control.set("visible", c.visible);
            control.set("enabled", c.enabled);
            control.set("value", c.value);
            control.set("text", c.text);
            control.set("maxLength", c.maxLength);
            // The page scrolls to the FTP settings when this radio is chosen.
            control.set("ftpRadio", c.role == FormControl::Role::FtpRadio);
            camera.call<void>("push", control);
        }
        // ftpChosen is present only when a camera form exists.
        out.set("ftpChosen", m_camera->ftpChosen());
    }
    out.set("camera", camera);
    out.set("defaultLabel", widgetText(main, 1006));
    // This searches the main layout for the widget named cameraHintLabel and gives an empty string
    // when there is none.
    out.set("cameraHint", [&] {
        for (const LayoutWidget& w : layout(main).widgets)
            if (w.name == "cameraHintLabel")
                return std::string(w.text);
        return std::string();
    }());

    // What the open found, and what it leaves to the user.
    out.set("openLine", m_open.summary());
    // This is true only when the open fell back to the settings of the last save in this browser.
    out.set("openFromBrowser", m_open.source == OpenOutcome::Source::BackupCopy);
    out.set("edited", m_edited);
    // This is present only while an unreadable card file is pending. Its bytes go to the page as a
    // Uint8Array.
    if (m_unreadable) {
        val old = val::object();
        old.set("path", m_unreadable->path);
        old.set("bytes", bytes(m_unreadable->bytes));
        out.set("unreadable", old);
    }
    if (const auto note = clockNote())
        out.set("clockNote", *note);
    if (m_camera) {
        const CameraDialogForm::Control* path = m_camera->control(CameraCtl::AudioPath);
        // soundInfo is sent only when a sound was checked and the audio path text still names that
        // same file.
        if (path && !m_soundName.empty() && path->text == m_soundName)
            out.set("soundInfo", m_soundInfo);
    }

    val messages = val::array();
    // take() hands over the queued messages. Each message reaches the page in one state() call
    // only.
    for (const Message& m : m_messages.take()) {
        val message = val::object();
        message.set("text", m.text);
        message.set("title", m.title);
        message.set("icon", std::string(messageIconName(m.icon)));
        message.set("detail", m.detail);
        messages.call<void>("push", message);
    }
    out.set("messages", messages);
    return out;
}

// This is static, so it needs no session. It gives only control ids, and the page matches them
// against the ctrlId values in state().
val WebSession::controlIds()
{
    val out = val::object();
    out.set("ipAddress", NetworkForm::kIndexedControls[NetworkParameters::MmsIp]);
    out.set("sendServer", NetworkForm::kIndexedControls[NetworkParameters::SendEmailServer]);
    out.set("sendAddress", NetworkForm::kIndexedControls[NetworkParameters::SendEmailAddr]);
    out.set("encryption", AdvancedSetupForm::kEncryptionBox);
    val ftp = val::array();
    for (const int id : FtpForm::kFields)
        ftp.call<void>("push", id);
    out.set("ftp", ftp);
    out.set("addAudio", CameraCtl::AddAudio);
    out.set("audioPath", CameraCtl::AudioPath);
    out.set("setClock", CameraCtl::SetClock);
    out.set("clockDate", CameraCtl::ClockDate);
    out.set("clockTime", CameraCtl::ClockTime);
    return out;
}

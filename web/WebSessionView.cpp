// What the page draws: the session's state, and the controls it treats
// apart by role.
#include "web/WebSession.h"

#include "models/DialogLayouts.h"
#include "network/NetworkDialogRules.h"
#include "network/SmtpProviders.h"
#include "web/WebControls.h"
#include "web/WebValues.h"

using emscripten::val;
using namespace WebValues;
using namespace WebControls;

val WebSession::state()
{
    val out = val::object();
    out.set("title", "KRT CONFIG : For " + m_core->listEntry());
    out.set("fileName", fileName());
    out.set("cardPath", cardPath());
    out.set("hasModel", m_model != nullptr);
    if (m_model) {
        out.set("hasFtp", m_model->hasFtpSection);
        out.set("hasSmtpSecurity", m_model->hasSmtpSecurity);
        out.set("hasGameCallAudio", m_model->hasGameCallAudio);
    }

    // Contacts: the main dialog's customer fields.
    const char* main = "CKRT_MainParaDlg";
    val contacts = val::array();
    for (std::size_t i = 0; i < kCustomerControls.size(); ++i) {
        val field = val::object();
        const int id = kCustomerControls[i];
        field.set("ctrlId", id);
        field.set("name", std::string(DialogLayouts::widget(layout(main), id)->name));
        field.set("label", i == 0 && m_model ? std::string(m_model->firstPhoneLabel) : label(main, id));
        field.set("text", m_core->customerInfo()[i]);
        field.set("readOnly", i == 4 && m_emailTied);
        contacts.call<void>("push", field);
    }
    out.set("contacts", contacts);
    out.set("contactsGroup", groupOf(main, kCustomerControls[0]));
    out.set("emailTied", m_emailTied);
    out.set("emailTieLabel", label("CKRT_WapInternetDlg", 1020));

    // Network: the country and operator lists, the network dialog's fields.
    val network = val::object();
    network.set("group", groupOf(main, 1003));
    network.set("countryLabel", label(main, 1003));
    network.set("operatorLabel", label(main, 1004));
    network.set("countries", array(m_operators->countries().items));
    network.set("country", m_operators->countries().selected);
    network.set("operators", array(m_operators->operators().items));
    network.set("operator", m_operators->operators().selected);
    network.set("userDefined", m_network.userDefined);
    network.set("topLine", std::string(m_network.userDefined ? NetworkDialogRules::kUserDefinedLine
                                                             : NetworkDialogRules::kCurrentParametersLine));
    const char* wap = "CKRT_WapInternetDlg";
    val fields = val::array();
    for (std::size_t i = 0; i < kNetworkControls.size(); ++i) {
        val field = val::object();
        const int id = kNetworkControls[i];
        field.set("index", static_cast<int>(i));
        field.set("ctrlId", id);
        field.set("name", std::string(DialogLayouts::widget(layout(wap), id)->name));
        field.set("label", label(wap, id));
        field.set("group", groupOf(wap, id));
        field.set("text", m_network.typed[i]);
        const bool sending = i >= NetworkParameters::SendEmailServer;
        field.set("enabled", m_network.userDefined || sending);
        field.set("required", sending);
        field.set("password", i == NetworkParameters::MmsPassword || i == NetworkParameters::GprsPassword ||
                                  i == NetworkParameters::SendEmailPassword);
        fields.call<void>("push", field);
    }
    network.set("fields", fields);
    network.set("ip", array(std::vector<std::string>(m_network.ip.begin(), m_network.ip.end())));
    network.set("placeholder", std::string(kPlaceholderAddress));
    network.set("clearLabel", widgetText(wap, 1017));
    const char* advanced = "CKRT_AdvancedSetupDlg";
    network.set("securityGroup", groupOf(advanced, kEncryptionBox));
    network.set("encryptionLabel", widgetText(advanced, kEncryptionBox));
    network.set("encryption", m_network.encryption);
    network.set("security", m_network.security);
    val radios = val::array();
    for (const int id : kSecurityRadios)
        radios.call<void>("push", widgetText(advanced, id));
    network.set("securityLabels", radios);
    const char* ftpLayout = "CKRT_FtpSettingDlg";
    network.set("ftpGroup", groupOf(ftpLayout, kFtpControls[0]));
    val ftp = val::array();
    for (std::size_t i = 0; i < kFtpControls.size(); ++i) {
        val field = val::object();
        field.set("ctrlId", kFtpControls[i]);
        field.set("label", label(ftpLayout, kFtpControls[i]));
        field.set("text", m_network.ftp.fields[i]);
        field.set("password", i == FtpParameters::FtpPassword);
        ftp.call<void>("push", field);
    }
    network.set("ftp", ftp);
    out.set("network", network);

    // Camera: the model's camera settings dialog.
    val camera = val::array();
    if (m_camera) {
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
            camera.call<void>("push", control);
        }
        out.set("ftpChosen", m_camera->ftpChosen());
    }
    out.set("camera", camera);
    out.set("defaultLabel", widgetText(main, 1006));
    out.set("cameraHint", [&] {
        for (const LayoutWidget& w : layout(main).widgets)
            if (w.name == "cameraHintLabel")
                return std::string(w.text);
        return std::string();
    }());

    // What the open found, and what it leaves to the user.
    out.set("openLine", m_open.summary());
    out.set("openFromBrowser", m_open.source == OpenOutcome::Source::BackupCopy);
    out.set("edited", m_edited);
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
        if (path && !m_soundName.empty() && path->text == m_soundName)
            out.set("soundInfo", m_soundInfo);
    }

    val messages = val::array();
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

val WebSession::controlIds()
{
    val out = val::object();
    out.set("ipAddress", kNetworkControls[NetworkParameters::MmsIp]);
    out.set("sendServer", kNetworkControls[NetworkParameters::SendEmailServer]);
    out.set("sendAddress", kNetworkControls[kSendEmailAddr]);
    out.set("encryption", kEncryptionBox);
    val ftp = val::array();
    for (const int id : kFtpControls)
        ftp.call<void>("push", id);
    out.set("ftp", ftp);
    out.set("addAudio", CameraCtl::AddAudio);
    out.set("audioPath", CameraCtl::AudioPath);
    out.set("sendToFtp", CameraCtl::SendToFtp);
    out.set("sendToFourth", CameraCtl::SendTo4);
    out.set("setClock", CameraCtl::SetClock);
    out.set("clockDate", CameraCtl::ClockDate);
    out.set("clockTime", CameraCtl::ClockTime);
    return out;
}

#include "web/WebSession.h"

#include "audio/GameCallWav.h"
#include "models/DialogLayouts.h"
#include "network/NetworkDialogRules.h"
#include "network/SmtpProviders.h"
#include "params/CardContents.h"
#include "web/WebValues.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

using emscripten::val;
using namespace WebValues;

namespace {

// The network dialog's fields in its own order (the record's field order).
constexpr std::array<int, NetworkParameters::FieldCount> kNetworkControls{1011, 1015, 1018, 1016, 1013, 1012, 1024,
                                                                         1022, 1021, 1019, 1023, 1020, 1025};
constexpr std::array<int, MainParaCore::kCustomerFieldCount> kCustomerControls{1009, 1010, 1011, 1012,
                                                                              1015, 1016, 1017, 1018};
constexpr std::array<int, FtpParameters::FieldCount> kFtpControls{1079, 1081, 1080, 1082};
constexpr int kEncryptionBox = 1001;
constexpr std::array<int, 3> kSecurityRadios{1056, 1057, 1058};
constexpr std::size_t kSendEmailAddr = NetworkParameters::SendEmailAddr;

constexpr const char* kDiscardEdits = "Your changes are not saved on the card. Drop them?";
constexpr const char* kNoClock = "Enter the camera clock's date and time before saving, or tick \"Set Clock\".";
constexpr const char* kLastSavedHere = "kept in this browser";

std::optional<std::string> optionalBytes(const val& bytes)
{
    if (bytes.isUndefined() || bytes.isNull())
        return std::nullopt;
    return bytes.as<std::string>();
}

// The address control takes digits only, 0 to 255 in each part; an empty part is 0.
int ipPart(const std::string& text)
{
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            break;
        value = std::min(value * 10 + (c - '0'), 255);
    }
    return value;
}

} // namespace

WebSession::WebSession(std::string listEntry, val ask)
    : m_model(ModelCatalogue::find(listEntry)), m_messages(std::move(ask)), m_placement(m_messages)
{
    // The page reaches the card itself: the core gets no drives.
    m_context = std::make_unique<AppContext>(DriveMap{}, RegistryStore(std::string()), m_messages, m_clock);
    const auto variant = m_model && m_model->isEncrypted() ? MainParaCore::Variant::Encrypted
                                                            : MainParaCore::Variant::Plain;
    m_core = std::make_unique<MainParaCore>(*m_context, listEntry, variant);
    ParameterRecords& records = m_context->records();
    m_operators = std::make_unique<OperatorSelection>(
        records.networkParameters, records.loadedNetworkCopy, m_messages, m_core->className(),
        variant == MainParaCore::Variant::Plain ? OperatorSelection::Variant::Plain
                                                : OperatorSelection::Variant::Encrypted);
    // "Others......" opens the network dialog in its user-defined mode: here
    // the fields below the lists, which every later SAVE confirms.
    m_operators->setUserDefinedDialog([] { return true; });
}

std::string WebSession::fileName() const
{
    return m_core->fileTexts().fileName;
}

std::string WebSession::cardPath() const
{
    return m_core->fileTexts().relativeCardPath;
}

void WebSession::open(val cardFile, val lastSaved)
{
    if (!m_core->Mng_CurModSaveInfoSet() || !m_model)
        return;
    m_operators->Mng_OperatorSelection(OperatorSelection::kFill);
    m_open = OpenOutcome::fromBytes(*m_model, cardPath(), optionalBytes(cardFile), optionalBytes(lastSaved),
                                    m_context->records(), m_core->customerInfo());
    if (m_open.source == OpenOutcome::Source::BackupCopy)
        m_open.path = kLastSavedHere;
    useCard(cardFile);
    m_emailTied = m_core->receiveEmailTiedToSender();
    loadNetworkForm();
    newCameraForm();
    m_edited = false;
}

void WebSession::loadSettings(val bytes, std::string name)
{
    if (!m_model)
        return;
    const std::optional<std::string> file = optionalBytes(bytes);
    const FileCheck check = ParameterFile::check(*m_model, file);
    if (!check.valid()) {
        m_messages.warning(name + " could not be read: " + check.reason() + ". Nothing was changed.");
        return;
    }
    ParameterFile::read(*m_model, check.text, m_context->records(), m_core->customerInfo());
    m_emailTied = m_core->receiveEmailTiedToSender();
    loadNetworkForm();
    newCameraForm();
    m_blankClock.clear();
    m_edited = true;
    m_messages.information("The settings of " + name + " are shown: save to put them on the card.");
}

void WebSession::useCard(val cardFile)
{
    // A valid file stays under the save's keys, as the main dialog writes
    // over it; anything else is replaced whole, once the user agreed.
    m_cardBase.clear();
    m_unreadable.reset();
    if (!m_model)
        return;
    std::optional<std::string> bytes = optionalBytes(cardFile);
    const FileCheck check = ParameterFile::check(*m_model, bytes);
    if (check.valid())
        m_cardBase = std::move(*bytes);
    else if (bytes)
        m_unreadable = Unreadable{cardPath(), check, std::move(*bytes)};
}

bool WebSession::mayDiscard()
{
    return !m_edited || m_messages.question(kDiscardEdits) == MessageAnswer::Ok;
}

void WebSession::newCameraForm()
{
    if (!m_model)
        return;
    ParameterRecords& records = m_context->records();
    m_camera = std::make_unique<CameraDialogForm>(*m_model, records.cameraSettings, records.gameCallAudioPath,
                                                  m_messages, m_context->clock());
}

void WebSession::loadNetworkForm()
{
    const NetworkParameters& record = m_context->records().networkParameters;
    m_network.typed = record.fields;
    m_network.ip = {};
    if (const auto parts = NetworkDialogRules::parseIpv4(record.fields[NetworkParameters::MmsIp])) {
        for (std::size_t i = 0; i < parts->size(); ++i)
            m_network.ip[i] = std::to_string((*parts)[i]);
    }
    m_network.typed[NetworkParameters::MmsIp].clear();
    if (m_network.typed[kSendEmailAddr] == kPlaceholderAddress)
        m_network.typed[kSendEmailAddr].clear();
    m_network.security = static_cast<int>(smtpSecurityFromText(record.smtpSecurity));
    m_network.encryption = m_network.security != 0;
    m_network.edited = false;
    m_network.ftp = m_context->records().ftpParameters;
    m_network.ftpEdited = false;
}

void WebSession::storeNetworkForm()
{
    ParameterRecords& records = m_context->records();
    NetworkParameters& record = records.networkParameters;
    NetworkDialogRules::SendingFields typed{m_network.typed[NetworkParameters::SendEmailServer],
                                            m_network.typed[NetworkParameters::SendEmailPort],
                                            m_network.typed[kSendEmailAddr],
                                            m_network.typed[NetworkParameters::SendEmailPassword]};
    const bool changed = m_operators->changeWatch() && NetworkDialogRules::sendingFieldsChanged(typed, record);
    NetworkDialogRules::Ipv4Parts parts{};
    for (std::size_t i = 0; i < parts.size(); ++i)
        parts[i] = ipPart(m_network.ip[i]);
    for (std::size_t field = 0; field < NetworkParameters::FieldCount; ++field) {
        const std::string value = field == NetworkParameters::MmsIp
                                      ? NetworkDialogRules::formatIpv4(parts)
                                      : NetworkDialogRules::storedFieldText(field, m_network.typed[field]);
        record.fields[field] = value;
        records.loadedNetworkCopy.fields[field] = value;
    }
    if (record.fields[kSendEmailAddr] == kPlaceholderAddress)
        record.fields[kSendEmailAddr].clear();
    record.smtpSecurity = smtpSecurityText(m_network.security);
    // The sending account no longer stands for the chosen operator's preset.
    if (changed)
        m_operators->forgetPreset();
    m_network.edited = false;
}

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

void WebSession::setCustomer(int field, std::string text)
{
    if (field < 0 || field >= MainParaCore::kCustomerFieldCount || (field == 4 && m_emailTied))
        return;
    m_core->customerInfo()[static_cast<std::size_t>(field)] = std::move(text);
    m_edited = true;
}

bool WebSession::sendingServerTyped() const
{
    return !m_network.typed[NetworkParameters::SendEmailServer].empty();
}

void WebSession::refreshTiedEmail()
{
    if (m_emailTied && sendingServerTyped())
        m_core->customerInfo()[4] = NetworkDialogRules::storedFieldText(kSendEmailAddr, m_network.typed[kSendEmailAddr]);
}

void WebSession::clickEmailTie()
{
    m_emailTied = !m_emailTied;
    m_edited = true;
    refreshTiedEmail();
}

bool WebSession::emailFocused()
{
    if (!m_emailFocusGuard)
        return false;
    m_emailFocusGuard = false;
    const bool tied = m_emailTied;
    if (tied) {
        m_messages.information(MainParaCore::kEmailTied);
        refreshTiedEmail();
    }
    m_emailFocusGuard = true;
    return tied;
}

void WebSession::selectCountry(int row)
{
    const bool others = m_operators->countries().textAt(row) == OperatorSelection::kOthers;
    m_operators->countrySelectionChanged(row);
    m_network.userDefined = others;
    loadNetworkForm();
    refreshTiedEmail();
    m_edited = true;
}

void WebSession::selectOperator(int row)
{
    const bool others = m_operators->operators().textAt(row) == OperatorSelection::kOthers;
    m_operators->operatorSelectionChanged(row);
    m_network.userDefined = others;
    loadNetworkForm();
    refreshTiedEmail();
    m_edited = true;
}

void WebSession::setNetworkField(int field, std::string text)
{
    if (field < 0 || field >= static_cast<int>(NetworkParameters::FieldCount) || field == NetworkParameters::MmsIp)
        return;
    const auto index = static_cast<std::size_t>(field);
    if (!m_network.userDefined && index < NetworkParameters::SendEmailServer)
        return;
    m_network.typed[index] = std::move(text);
    m_network.edited = true;
    m_edited = true;
    if (index == kSendEmailAddr) {
        // The mail provider's server and port follow the address.
        if (const int provider = ClassifySenderAddress(m_network.typed[index])) {
            const SmtpProvider& row = smtpProvider(provider);
            if (row.security) {
                m_network.security = static_cast<int>(*row.security);
                m_network.encryption = true;
            }
            m_network.typed[NetworkParameters::SendEmailServer] = std::string(row.server);
            m_network.typed[NetworkParameters::SendEmailPort] =
                std::string(autoFillPort(provider, static_cast<SmtpSecurity>(m_network.security)));
        }
    }
    refreshTiedEmail();
}

void WebSession::setIpPart(int part, std::string text)
{
    if (!m_network.userDefined || part < 0 || part >= 4)
        return;
    m_network.ip[static_cast<std::size_t>(part)] = text.empty() ? std::string() : std::to_string(ipPart(text));
    m_network.edited = true;
    m_edited = true;
}

void WebSession::clearWap()
{
    if (!m_network.userDefined)
        return;
    for (std::size_t field = NetworkParameters::MmsUrl; field <= NetworkParameters::MmsPassword; ++field)
        m_network.typed[field].clear();
    m_network.ip = {};
    m_network.edited = true;
    m_edited = true;
}

bool WebSession::serverFocused()
{
    // The flag flips on every focus, as in the dialog, where the focus that
    // comes back after the message would otherwise ask again.
    const bool wasSet = m_network.serverFocusFlag;
    m_network.serverFocusFlag = !m_network.serverFocusFlag;
    if (wasSet || !NetworkDialogRules::isBlankOrPlaceholder(m_network.typed[kSendEmailAddr]))
        return false;
    m_messages.warning(NetworkDialogRules::kAddressFirst);
    return true;
}

void WebSession::setEncryption(bool on)
{
    // Ticking or clearing the box clears the radios, as in Advanced Setup.
    m_network.encryption = on;
    m_network.edited = true;
    m_edited = true;
    if (!on)
        setSecurityOption(0);
    else
        m_network.security = 0;
}

void WebSession::setSecurityOption(int option)
{
    if (option < 0 || option > 3)
        return;
    m_network.edited = true;
    m_edited = true;
    if (option > 0)
        m_network.encryption = true;
    m_network.security = option;
    // Provider 4's port follows the encryption, as after Advanced Setup's OK.
    const int provider = ClassifySenderAddress(m_network.typed[kSendEmailAddr]);
    std::string& port = m_network.typed[NetworkParameters::SendEmailPort];
    if (const auto next = portForSecurity(provider, static_cast<SmtpSecurity>(option), port))
        port = std::string(*next);
}

void WebSession::setFtpField(int field, std::string text)
{
    if (field < 0 || field >= static_cast<int>(FtpParameters::FieldCount))
        return;
    m_network.ftp.fields[static_cast<std::size_t>(field)] = std::move(text);
    m_network.ftpEdited = true;
    m_edited = true;
}

void WebSession::cameraChoose(int ctrlId, int position)
{
    if (!m_camera)
        return;
    m_camera->choose(ctrlId, position);
    m_edited = true;
}

void WebSession::cameraClick(int ctrlId)
{
    if (!m_camera)
        return;
    m_camera->click(ctrlId);
    m_edited = true;
}

void WebSession::cameraText(int ctrlId, std::string text)
{
    if (!m_camera)
        return;
    // A picker emptied keeps the form's last time, which must not be saved
    // as if the user had chosen it.
    if (ctrlId == CameraCtl::ClockDate || ctrlId == CameraCtl::ClockTime) {
        if (text.empty())
            m_blankClock.insert(ctrlId);
        else
            m_blankClock.erase(ctrlId);
    }
    m_camera->setText(ctrlId, text);
    m_edited = true;
}

std::optional<int> WebSession::blankClockControl() const
{
    for (const int id : m_blankClock) {
        const CameraDialogForm::Control* picker = m_camera ? m_camera->control(id) : nullptr;
        if (picker && picker->visible && picker->enabled)
            return id;
    }
    return std::nullopt;
}

std::optional<std::string> WebSession::clockNote() const
{
    if (!m_camera || blankClockControl())
        return std::nullopt;
    const CameraDialogForm::Control* setClock = m_camera->control(CameraCtl::SetClock);
    const CameraDialogForm::Control* date = m_camera->control(CameraCtl::ClockDate);
    const CameraDialogForm::Control* time = m_camera->control(CameraCtl::ClockTime);
    if (!setClock || !date || !time || !date->visible || setClock->value == CameraDialogForm::kChecked)
        return std::nullopt;
    LocalDateTime shown;
    if (std::sscanf(date->text.c_str(), "%d-%d-%d", &shown.year, &shown.month, &shown.day) != 3 ||
        std::sscanf(time->text.c_str(), "%d:%d:%d", &shown.hour, &shown.minute, &shown.second) < 2)
        return std::nullopt;
    return CardContents::clockNote(shown, m_clock.now());
}

void WebSession::setClockFromComputer()
{
    const CameraDialogForm::Control* setClock = m_camera ? m_camera->control(CameraCtl::SetClock) : nullptr;
    if (!setClock || !setClock->enabled || setClock->value == CameraDialogForm::kChecked)
        return;
    m_camera->click(CameraCtl::SetClock);
    m_blankClock.clear();
    m_edited = true;
}

void WebSession::chooseSound(val name)
{
    if (!m_camera)
        return;
    if (name.isUndefined() || name.isNull())
        m_camera->chooseAudio(std::nullopt);
    else
        m_camera->chooseAudio(name.as<std::string>());
    m_edited = true;
}

void WebSession::soundRejected(std::string name)
{
    m_messages.warning("\"" + name + "\" is not a sound: choose an MP3, WAV or AAC file.");
}

void WebSession::soundChecked(std::string name, double seconds)
{
    // What the camera's WAV of that length takes: one byte a sample, the
    // header, an odd data chunk padded.
    const auto samples = static_cast<long long>(std::llround(std::max(seconds, 0.0) * GameCallWav::kSampleRate));
    const long long size = static_cast<long long>(GameCallWav::kHeaderSize) + samples + (samples & 1);
    char line[160];
    std::snprintf(line, sizeof line, "%.1f s; %s takes %lld KB on the card.", seconds,
                  std::string(GameCallPlacement::kSoundFile).c_str(), (size + 1023) / 1024);
    m_soundName = std::move(name);
    m_soundInfo = line;
}

void WebSession::tick()
{
    if (m_camera)
        m_camera->tick();
}

void WebSession::defaultSetting()
{
    // The camera form's changes are what the user sees: keep them in the
    // record first, so that a Cancel keeps them too.
    if (m_camera && m_camera->edited()) {
        ParameterRecords& records = m_context->records();
        m_camera->store(records.cameraSettings, records.gameCallAudioPath);
    }
    m_core->defaultSetting();
    newCameraForm();
    m_blankClock.clear();
    m_edited = true;
}

val WebSession::save()
{
    val out = val::object();
    out.set("step", std::string("done"));
    if (!m_model)
        return out;
    // What the dialogs' OK buttons refuse keeps the save from starting.
    if (m_network.edited) {
        NetworkDialogRules::SendingFields typed{m_network.typed[NetworkParameters::SendEmailServer],
                                                m_network.typed[NetworkParameters::SendEmailPort],
                                                m_network.typed[kSendEmailAddr],
                                                m_network.typed[NetworkParameters::SendEmailPassword]};
        if (const auto field = NetworkDialogRules::firstIncompleteSendingField(typed)) {
            m_messages.warning(NetworkDialogRules::kSendingIncomplete);
            out.set("focus", kNetworkControls[*field]);
            // Every item the message means, each found by the same rule.
            val invalid = val::array();
            for (auto next = field; next; next = NetworkDialogRules::firstIncompleteSendingField(typed)) {
                invalid.call<void>("push", kNetworkControls[*next]);
                std::string* text = *next == NetworkParameters::SendEmailServer ? &typed.server
                                    : *next == NetworkParameters::SendEmailPort ? &typed.port
                                    : *next == kSendEmailAddr                   ? &typed.address
                                                                                : &typed.password;
                *text = "filled";
            }
            out.set("invalid", invalid);
            return out;
        }
        if (m_network.encryption && m_network.security == 0) {
            m_messages.warning(NetworkDialogRules::kNoEncryptionWay);
            out.set("focus", kEncryptionBox);
            return out;
        }
    }
    if (m_network.ftpEdited && m_model->hasFtpSection) {
        if (const auto field = NetworkDialogRules::firstEmptyFtpField(m_network.ftp)) {
            m_messages.warning(NetworkDialogRules::kFtpIncomplete);
            out.set("focus", kFtpControls[*field]);
            return out;
        }
    }
    if (const auto picker = blankClockControl()) {
        m_messages.warning(kNoClock);
        out.set("focus", *picker);
        return out;
    }
    // A file the open could not read is the user's until they agree to
    // lose it: the page offers its bytes as a download before this.
    if (m_unreadable) {
        if (const auto question = CardContents::replaceQuestion(m_unreadable->path, m_unreadable->check);
            question && m_messages.question(*question) != MessageAnswer::Ok)
            return out;
    }

    ParameterRecords& records = m_context->records();
    if (m_network.edited)
        storeNetworkForm();
    if (m_network.ftpEdited) {
        records.ftpParameters = NetworkDialogRules::storedFtpFields(m_network.ftp);
        m_network.ftpEdited = false;
    }
    if (m_camera && m_camera->edited())
        m_camera->store(records.cameraSettings, records.gameCallAudioPath);
    // The record is what the page shows again, as the dialog keeps showing
    // what the user left.
    loadNetworkForm();

    // The card's file and the backup copy, which the page offers as a download.
    SaveFlow::Setup setup;
    setup.model = m_model;
    setup.cardPath = cardPath();
    setup.backupPath = fileName();
    // Fields here take any text: what no dialog would store is refused, not written.
    setup.checkValues = true;
    setup.placeSound = m_model->hasGameCallAudio && !records.gameCallAudioPath.empty();
    m_flow.emplace(m_messages, std::move(setup), [this] { return *m_core->renderFile(); });
    return step();
}

val WebSession::step()
{
    val out = val::object();
    const SaveFlow::Step now = m_flow ? m_flow->step() : SaveFlow::Step::Done;
    switch (now) {
    case SaveFlow::Step::Ask:
        out.set("step", std::string("ask"));
        out.set("question", m_flow->question());
        break;
    case SaveFlow::Step::WriteBackup:
    case SaveFlow::Step::WriteCard:
        out.set("step", std::string(now == SaveFlow::Step::WriteCard ? "writeCard" : "writeBackup"));
        out.set("bytes", bytes(m_flow->file().bytesOver(m_cardBase)));
        break;
    case SaveFlow::Step::PlaceSound:
        out.set("step", std::string("placeSound"));
        break;
    case SaveFlow::Step::RemoveOthers:
        // The page reaches one card only.
        m_flow->done();
        return step();
    case SaveFlow::Step::Done:
        out.set("step", std::string("done"));
        out.set("written", m_flow && m_flow->cardWritten());
        break;
    }
    return out;
}

val WebSession::answer(bool ok)
{
    if (m_flow)
        m_flow->answered(ok ? MessageAnswer::Ok : MessageAnswer::Cancel);
    return step();
}

val WebSession::written(bool ok, std::string cause)
{
    if (m_flow) {
        // What the card holds now is what the next save writes over.
        if (ok && m_flow->step() == SaveFlow::Step::WriteCard) {
            m_cardBase = m_flow->file().bytesOver(m_cardBase);
            m_unreadable.reset();
            m_edited = false;
        }
        m_flow->written(ok, cause);
    }
    return step();
}

val WebSession::downloaded()
{
    if (m_flow) {
        m_flow->downloaded();
        m_edited = false;
    }
    return step();
}

val WebSession::stepDone()
{
    if (m_flow)
        m_flow->done();
    return step();
}

val WebSession::soundFile(val samples)
{
    const std::size_t count = samples["length"].as<std::size_t>();
    std::vector<float> data(count);
    val(emscripten::typed_memory_view(count, data.data())).call<void>("set", samples);
    return bytes(GameCallWav::fileBytes(data));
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

val WebSession::soundPlaces()
{
    val out = val::object();
    out.set("folders",
            array(std::vector<std::string>(GameCallPlacement::kFolders.begin(), GameCallPlacement::kFolders.end())));
    out.set("sound", std::string(GameCallPlacement::kSoundFile));
    out.set("picture", std::string(GameCallPlacement::kFirstPicture));
    out.set("video", std::string(GameCallPlacement::kFirstVideo));
    return out;
}

void WebSession::soundConversionFailed(std::string cause)
{
    m_placement.conversionFailed(cause);
}

val WebSession::soundStart(bool pictureExists, bool videoExists)
{
    val out = val::object();
    const GameCallPlacement::Next next = m_placement.start(pictureExists, videoExists);
    out.set("next", std::string(next == GameCallPlacement::Next::Rename  ? "rename"
                                : next == GameCallPlacement::Next::Write ? "write"
                                                                         : "giveUp"));
    val renames = val::array();
    for (const GameCallPlacement::Rename& r : m_placement.renames()) {
        val rename = val::object();
        rename.set("from", r.from);
        rename.set("to", r.to);
        renames.call<void>("push", rename);
    }
    out.set("renames", renames);
    return out;
}

std::string WebSession::soundRenamed(bool ok)
{
    return m_placement.renamed(ok) == GameCallPlacement::Next::Write ? "write" : "giveUp";
}

void WebSession::soundWritten(bool ok, std::string cause)
{
    m_placement.written(ok, std::string(GameCallPlacement::kSoundFile), cause);
}

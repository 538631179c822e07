#include "web/WebSession.h"

#include "models/DialogLayouts.h"
#include "network/NetworkDialogRules.h"
#include "network/SmtpProviders.h"
#include "params/CardContents.h"
#include "web/WebControls.h"
#include "web/WebValues.h"

#include <cstdio>
#include <optional>
#include <vector>

using emscripten::val;
using namespace WebValues;
using namespace WebControls;

namespace {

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

void WebSession::tick()
{
    if (m_camera)
        m_camera->tick();
}

void WebSession::defaultSetting()
{
    // The camera form's changes are what the user sees: keep them in the
    // record first, so that a Cancel keeps them too.
    if (m_camera && m_camera->edited())
        m_camera->store();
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
        m_camera->store();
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

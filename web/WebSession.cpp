/*
 * Drives one model's main dialog and its network, advanced-setup, FTP and camera forms over an
 * AppContext with no drives, so card bytes come from the page and go back to it. The page opens a
 * card, edits through the setters, which mark the session edited, and calls save. Save checks and
 * stores the forms, then starts a SaveFlow the page steps through: each reply names a step, and
 * answer, written, downloaded or stepDone report its result and return the next. m_cardBase keeps
 * the card's last valid bytes, which each written file is laid over.
 */
#include "web/WebSession.h"

#include "params/CardContents.h"
#include "web/WebValues.h"

#include <optional>
#include <vector>

using emscripten::val;
using namespace WebValues;

namespace {

constexpr const char* kDiscardEdits = "Your changes are not saved on the card. Drop them?";
constexpr const char* kNoClock = "Enter the camera clock's date and time before saving, or tick \"Set Clock\".";
// Shown in place of the opened path when open took its values from the backup copy kept in the
// browser.
constexpr const char* kLastSavedHere = "kept in this browser";

// Undefined and null both mean no file; any other value must convert to std::string.
std::optional<std::string> optionalBytes(const val& bytes)
{
    if (bytes.isUndefined() || bytes.isNull())
        return std::nullopt;
    return bytes.as<std::string>();
}

} // namespace

// An unknown list entry leaves m_model null: the core gets the plain variant and most methods
// return at once. m_placement is given m_messages, so m_messages must come earlier in member
// order.
WebSession::WebSession(std::string listEntry, val ask)
    : m_model(ModelCatalogue::find(listEntry)), m_messages(std::move(ask)), m_placement(m_messages)
{
    // The page reaches the card itself: the core gets no drives.
    m_context = std::make_unique<AppContext>(DriveMap{}, RegistryStore(std::string()), m_messages, m_clock);
    const auto variant = m_model && m_model->isEncrypted() ? MainParaCore::Variant::Encrypted
                                                            : MainParaCore::Variant::Plain;
    m_core = std::make_unique<MainParaCore>(*m_context, listEntry, variant);
    m_main = std::make_unique<MainDialogForm>(*m_core, m_messages);
    // "Others......" opens the network dialog in its user-defined mode: here
    // the fields below the lists, which the next SAVE confirms.
    m_main->setNetworkDialog([this](NetworkForm&) {
        // The seam shows no form: it only switches the mode that the next newNetworkForms builds
        // the network form in.
        m_networkMode = NetworkForm::Mode::UserDefined;
        return true;
    });
    m_main->followSendingAccount(m_shownNetwork);
    newNetworkForms();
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
    // Nothing is opened when the core has no save set-up for the model or the model is unknown.
    if (!m_core->Mng_CurModSaveInfoSet() || !m_model)
        return;
    // Lists are filled first; then OpenOutcome reads the card bytes, or the backup copy, into the
    // records and customer info.
    m_main->fillLists();
    m_open = OpenOutcome::fromBytes(*m_model, cardPath(), optionalBytes(cardFile), optionalBytes(lastSaved),
                                    m_context->records(), m_core->customerInfo());
    if (m_open.source == OpenOutcome::Source::BackupCopy)
        m_open.path = kLastSavedHere;
    // The forms are rebuilt only after the records are read, so they show the opened values, and
    // the session starts unedited.
    useCard(cardFile);
    newNetworkForms();
    m_main->load();
    newCameraForm();
    m_edited = false;
}

void WebSession::loadSettings(val bytes, std::string name)
{
    if (!m_model)
        return;
    // A file that fails the check changes nothing; a valid one replaces the records but not
    // m_cardBase, so the next save still lays them over the card's bytes.
    const std::optional<std::string> file = optionalBytes(bytes);
    const FileCheck check = ParameterFile::check(*m_model, file);
    if (!check.valid()) {
        m_messages.warning(name + " could not be read: " + check.reason() + ". Nothing was changed.");
        return;
    }
    ParameterFile::read(*m_model, check.text, m_context->records(), m_core->customerInfo());
    newNetworkForms();
    m_main->load();
    newCameraForm();
    m_edited = true;
    m_messages.information("The settings of " + name + " are shown: save to put them on the card.");
}

void WebSession::useCard(val cardFile)
{
    // A valid file stays under the save's keys, as the main dialog writes
    // over it; anything else is replaced whole, once the user agreed.
    m_cardBase.clear();
    // Both are cleared first, so no earlier card's bytes survive; no bytes leaves neither set.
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
    // Asks only when something is edited; without edits the discard is allowed at once.
    return !m_edited || m_messages.question(kDiscardEdits) == MessageAnswer::Ok;
}

void WebSession::newCameraForm()
{
    if (!m_model)
        return;
    ParameterRecords& records = m_context->records();
    // Bound to the records' camera settings and audio path, and rebuilt whenever they change; with
    // no model the old form stays.
    m_camera = std::make_unique<CameraDialogForm>(*m_model, records.cameraSettings, records.gameCallAudioPath,
                                                  m_messages, m_context->clock());
}

void WebSession::newNetworkForms()
{
    ParameterRecords& records = m_context->records();
    // The advanced form is built from the new network form's security option, so it must come
    // after it; edit flags clear because fresh forms show the records.
    m_network = std::make_unique<NetworkForm>(records.networkParameters, records.loadedNetworkCopy,
                                              m_messages, m_networkMode, m_model && m_model->hasSmtpSecurity);
    m_advanced = std::make_unique<AdvancedSetupForm>(m_messages, m_network->securityOption());
    m_ftp = std::make_unique<FtpForm>(records.ftpParameters, m_messages);
    m_shownNetwork = m_network->typed();
    m_networkEdited = m_ftpEdited = false;
}

// The advanced form is rebuilt only when the option changed, so an unchanged option keeps whatever
// the user had chosen there.
void WebSession::networkChanged(int securityBefore)
{
    m_networkEdited = m_edited = true;
    // A known provider's address brings its own encryption.
    if (m_network->securityOption() != securityBefore)
        m_advanced = std::make_unique<AdvancedSetupForm>(m_messages, m_network->securityOption());
    m_shownNetwork = m_network->typed();
    m_main->sendingAddressChanged();
}

void WebSession::setCustomer(int field, std::string text)
{
    // Out-of-range fields are ignored; field 1, say, writes the second customer control.
    if (field < 0 || field >= static_cast<int>(MainDialogForm::kCustomerControls.size()))
        return;
    m_main->setText(MainDialogForm::kCustomerControls[static_cast<std::size_t>(field)], text);
    m_edited = true;
}

void WebSession::clickEmailTie()
{
    m_main->click(MainDialogForm::kTieBox);
    m_edited = true;
}

void WebSession::selectCountry(int row)
{
    chooseInList(MainDialogForm::kCountryList, row);
}

void WebSession::selectOperator(int row)
{
    chooseInList(MainDialogForm::kOperatorList, row);
}

void WebSession::chooseInList(int ctrlId, int row)
{
    // A preset (or "Others......", whose seam opens the fields to the user)
    // is what the network fields show next.
    m_networkMode = NetworkForm::Mode::CurrentParameters;
    m_main->choose(ctrlId, row);
    // The forms are rebuilt after the choice, in whatever mode it left: CurrentParameters for a
    // preset, UserDefined once the seam ran.
    newNetworkForms();
    m_main->sendingAddressChanged();
    m_edited = true;
}

void WebSession::setNetworkField(int field, std::string text)
{
    if (field < 0 || field >= static_cast<int>(NetworkParameters::FieldCount))
        return;
    // Taken before the change so networkChanged can tell whether the new text brought another
    // encryption; field indexes follow the record's field order.
    const int before = m_network->securityOption();
    m_network->setText(NetworkForm::kIndexedControls[static_cast<std::size_t>(field)], text);
    networkChanged(before);
}

void WebSession::setIpPart(int part, std::string text)
{
    const int before = m_network->securityOption();
    m_network->setIpPart(part, text);
    networkChanged(before);
}

void WebSession::clearWap()
{
    const int before = m_network->securityOption();
    m_network->click(NetworkForm::kClearButton);
    networkChanged(before);
}

// With no shown choice the port keeps its option, yet the network still counts as edited.
void WebSession::applySecurity()
{
    // Advanced Setup's choice reaches the port at once, as after its OK.
    if (const auto shown = m_advanced->shown())
        m_network->setSecurityOption(*shown);
    m_shownNetwork = m_network->typed();
    m_networkEdited = m_edited = true;
}

void WebSession::setEncryption(bool on)
{
    const bool ticked =
        m_advanced->control(AdvancedSetupForm::kEncryptionBox)->value == FormControl::kChecked;
    // Clicks only when the box differs from the wish, so setEncryption(true) on a ticked box
    // clicks nothing.
    if (ticked != on)
        m_advanced->click(AdvancedSetupForm::kEncryptionBox);
    applySecurity();
}

void WebSession::setSecurityOption(int option)
{
    if (option < 1 || option > static_cast<int>(AdvancedSetupForm::kRadios.size()))
        return;
    m_advanced->click(AdvancedSetupForm::kRadios[static_cast<std::size_t>(option) - 1]);
    applySecurity();
}

void WebSession::setFtpField(int field, std::string text)
{
    if (field < 0 || field >= static_cast<int>(FtpForm::kFields.size()))
        return;
    m_ftp->setText(FtpForm::kFields[static_cast<std::size_t>(field)], text);
    m_ftpEdited = m_edited = true;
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
    m_camera->setText(ctrlId, text);
    m_edited = true;
}

std::optional<std::string> WebSession::clockNote() const
{
    const std::optional<LocalDateTime> shown = m_camera ? m_camera->shownClock() : std::nullopt;
    return shown ? CardContents::clockNote(*shown, m_clock.now()) : std::nullopt;
}

void WebSession::setClockFromComputer()
{
    const CameraDialogForm::Control* setClock = m_camera ? m_camera->control(CameraCtl::SetClock) : nullptr;
    // Nothing happens without a Set Clock control or when it is already checked, so repeated calls
    // click it at most once.
    if (!setClock || setClock->value == CameraDialogForm::kChecked)
        return;
    m_camera->click(CameraCtl::SetClock);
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

val WebSession::tick()
{
    val out = val::object();
    // Without a camera form the reply is empty; otherwise it carries the date and time pickers'
    // texts after the tick, each only if its control exists.
    if (!m_camera)
        return out;
    m_camera->tick();
    for (const auto& [key, id] : {std::pair{"date", CameraCtl::ClockDate}, std::pair{"time", CameraCtl::ClockTime}}) {
        if (const FormControl* picker = m_camera->control(id))
            out.set(key, picker->text);
    }
    return out;
}

void WebSession::defaultSetting()
{
    // The camera form's changes are what the user sees: keep them in the
    // record first, so that a Cancel keeps them too.
    if (m_camera && m_camera->edited())
        m_camera->store();
    // The camera form is rebuilt after the defaults so it shows them.
    m_core->defaultSetting();
    newCameraForm();
    m_edited = true;
}

val WebSession::save()
{
    val out = val::object();
    // Every early return below replies "done" with the control to focus, and no new flow is
    // started.
    out.set("step", std::string("done"));
    if (!m_model)
        return out;
    // What the dialogs' OK buttons refuse keeps the save from starting.
    if (m_networkEdited) {
        // The network and Advanced Setup checks run only when the network was edited since the
        // forms were built.
        if (!m_network->check()) {
            out.set("focus", m_network->focus());
            // Every item the message means.
            val invalid = val::array();
            for (const int id : m_network->incompleteControls())
                invalid.call<void>("push", id);
            out.set("invalid", invalid);
            return out;
        }
        if (!m_advanced->ok()) {
            out.set("focus", AdvancedSetupForm::kEncryptionBox);
            return out;
        }
    }
    // FTP is checked only when edited and when the model has an FTP section.
    if (m_ftpEdited && m_model->hasFtpSection && !m_ftp->check()) {
        out.set("focus", m_ftp->focus());
        return out;
    }
    if (const auto picker = m_camera ? m_camera->blankPicker() : std::nullopt) {
        m_messages.warning(kNoClock);
        out.set("focus", *picker);
        return out;
    }
    // A file the open could not read is the user's until they agree to
    // lose it: the page offers its bytes as a download before this.
    if (m_unreadable) {
        // No question means the file is replaced without asking; a Cancel stops the save before
        // anything is stored.
        if (const auto question = CardContents::replaceQuestion(m_unreadable->path, m_unreadable->check);
            question && m_messages.question(*question) != MessageAnswer::Ok)
            return out;
    }

    ParameterRecords& records = m_context->records();
    if (m_networkEdited) {
        // The change watch is handed over before reportChange and save, and the preset is dropped
        // only if a change was reported.
        m_network->setChangeWatch(m_main->operators().changeWatch());
        m_network->reportChange();
        m_network->save();
        // The sending account no longer stands for the chosen operator's preset.
        if (m_network->changeReported())
            m_main->operators().forgetPreset();
    }
    if (m_ftpEdited)
        m_ftp->store();
    if (m_camera && m_camera->edited())
        m_camera->store();
    // The records are what the page shows again, as the dialogs show what
    // they stored.
    newNetworkForms();

    // The card's file and the backup copy, which the page offers as a download.
    SaveFlow::Setup setup;
    setup.model = m_model;
    setup.cardPath = cardPath();
    setup.backupPath = fileName();
    // Fields here take any text: what no dialog would store is refused, not written.
    setup.checkValues = true;
    // A sound is placed only for models with game call audio and only when a path is set.
    setup.placeSound = m_model->hasGameCallAudio && !records.gameCallAudioPath.empty();
    // The flow asks the core for the rendered file through this callback.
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
        // The written bytes are the rendered file laid over m_cardBase, so a valid card's file
        // stays under the save's keys.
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
        // A downloaded copy also counts as saved, so the session is no longer edited.
        m_edited = false;
    }
    return step();
}

val WebSession::stepDone()
{
    // Moves the flow past its current step when the page finished it with nothing to report.
    if (m_flow)
        m_flow->done();
    return step();
}

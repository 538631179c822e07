/*
 * Binds one model from the catalogue to the application's records. The constructor looks the model
 * up once, setTexts derives the file and backup paths, and the read, write and save operations
 * work on m_saveTarget and m_texts.backupPath. Mng_AllPara moves the whole file between disk and
 * the records plus m_customer. saveAll instead walks a SaveFlow, answering its questions through
 * the message service and carrying out its writes, sound placement and removals. Failures return 0
 * or false and are reported with the dialog's class name; those that must end the dialog set
 * m_closeRequested, and a failed write keeps its cause in m_writeFailure.
 */
#include "params/MainParaCore.h"

#include "audio/ConversionTool.h"
#include "audio/GameCallAudio.h"
#include "camera/CameraDefaults.h"
#include "context/AppContext.h"
#include "params/ParameterFileCodec.h"
#include "params/ParameterFileDisk.h"
#include "params/TargetDisks.h"
#include "platform/CUtil.h"
#include "platform/IniFile.h"

#include <algorithm>

namespace {

// This is the folder of the model's file relative to a drive, and it is joined to a drive root
// such as "E:\".
constexpr const char* kCardFolder = "GSM\\";
constexpr const char* kBackupFolder = "C:\\TavrinoxaBackup";

} // namespace

// The model is looked up from the list entry only here. An unknown entry leaves m_model null and
// both the texts and the save target empty.
MainParaCore::MainParaCore(AppContext& context, std::string listEntry, Variant variant)
    : m_context(context), m_listEntry(std::move(listEntry)), m_model(ModelCatalogue::find(m_listEntry)),
      m_variant(variant), m_className(variant == Variant::Plain ? "CKRT_MainParaDlg" : "CKRT_MainParaEncryptDlg")
{
    if (m_model)
        setTexts(*m_model);
}

void MainParaCore::setTexts(const ModelDescriptor& model)
{
    // For a fileName of "TQ270.TXT" this gives "GSM\TQ270.TXT", the backup path
    // "C:\TavrinoxaBackup\TQ270.TXT" and the save target "C:\GSM\TQ270.TXT". Any target chosen
    // before is replaced.
    m_texts.modelValue = model.modelValue;
    m_texts.fileName = model.fileName;
    m_texts.folder = kCardFolder;
    m_texts.relativeCardPath = m_texts.folder + m_texts.fileName;
    m_texts.backupFolder = kBackupFolder;
    m_texts.backupPath = m_texts.backupFolder + "\\" + m_texts.fileName;
    m_saveTarget = "C:\\" + m_texts.relativeCardPath;
}

int MainParaCore::Mng_CurModSaveInfoSet()
{
    // The encrypted variant treats a model whose file is not encrypted like an unknown one: it is
    // reported and the dialog closes.
    if (!m_model || (m_variant == Variant::Encrypted && !m_model->isEncrypted())) {
        reportUnknownModel("Mng_CurModSaveInfoSet");
        m_closeRequested = true;
        return 0;
    }
    setTexts(*m_model);
    // Stages the conversion program only for models that play a game-call sound.
    if (m_model->hasGameCallAudio)
        Mng_GameCallAudio(kAudioStage);
    return 1;
}

int MainParaCore::Mng_AllPara(int direction, int copy)
{
    // Arguments are checked before anything touches the disk. A bad direction or copy is reported
    // but does not close the dialog.
    if ((direction != kWrite && direction != kRead) || (copy != kCardFile && copy != kBackupCopy)) {
        reportInvalidCall("Mng_AllPara");
        return 0;
    }
    // The folder step runs on every valid call, even one that is about to fail on an unknown
    // model.
    Mng_SyncOtherDisks(kSyncFolders);
    if (!m_model) {
        reportUnknownModel("Mng_AllPara");
        m_closeRequested = true;
        return 0;
    }

    // For the card "E:\GSM\TQ270.TXT", the drive root passed on below is "E:\", and leftovers
    // there are removed before both reading and writing.
    const std::string& path = copy == kCardFile ? m_saveTarget : m_texts.backupPath;
    FileSystem& files = m_context.files();
    // The encoded file's text lives in memory only: a crash or a pulled card
    // never leaves the camera's passwords in plain text on a disk.
    removeTemporaryPlainFiles(path.substr(0, 3));
    if (direction == kRead) {
        // An encrypted file is decoded in memory, and a plain one is read up to the INI size
        // limit. No text at all is read as an empty string, and a read always reports success.
        const std::optional<std::string> text = m_model->isEncrypted()
                                                    ? ParameterFileCodec::DecodeParameterFile(files, path)
                                                    : files.readFile(path, IniFile::kMaxFileBytes);
        ParameterFile::read(*m_model, text.value_or(std::string()), m_context.records(), m_customer);
        return 1;
    }
    // Cleared first, so that a good write leaves writeFailure() empty.
    m_writeFailure.clear();
    // The model is known here, so renderFile has a value. A problem found while rendering fails
    // the write before the disk is touched.
    const ParameterFile file = *renderFile();
    if (file.problem())
        return writeFailed(path, *file.problem());
    ParameterFileDisk::WriteFailure failure;
    // Writes in merge mode; the disk write's own failure text becomes the recorded cause.
    return ParameterFileDisk::write(files, file, path, ParameterFileDisk::WriteMode::Merge, failure)
               ? 1
               : writeFailed(path, failure.text());
}

int MainParaCore::writeFailed(const std::string& path, const std::string& reason)
{
    // For example, this gives "E:\GSM\TQ270.TXT: No space left on device".
    m_writeFailure = path + ": " + reason;
    return 0;
}

std::optional<ParameterFile> MainParaCore::renderFile() const
{
    if (!m_model)
        return std::nullopt;
    return ParameterFile::render(*m_model, m_context.records(), m_customer, m_context.clock().now());
}

void MainParaCore::removeTemporaryPlainFiles(const std::string& root)
{
    // Only the encrypted variant with a known model removes anything. Both the card folder on
    // `root` and the backup folder are cleared.
    if (m_variant != Variant::Encrypted || !m_model)
        return;
    ParameterFileDisk::removePlainLeftovers(m_context.files(), *m_model, root + m_texts.folder);
    ParameterFileDisk::removePlainLeftovers(m_context.files(), *m_model, m_texts.backupFolder + "\\");
}

int MainParaCore::Mng_AllParaSetDefault()
{
    if (!m_model) {
        reportUnknownModel("Mng_AllParaSetDefault");
        return 0;
    }
    // Only the camera settings are reset; the customer fields and the network parameters stay as
    // they are.
    applyCameraDefaults(*m_model, m_context.records().cameraSettings);
    return 1;
}

void MainParaCore::Mng_ChkForSaveLatestTimeForSetClock()
{
    if (!m_model) {
        reportUnknownModel("Mng_ChkForSaveLatestTimeForSetClock");
        return;
    }
    CameraSettings& settings = m_context.records().cameraSettings;
    // The stamp is the time of this call, not the time of a later write.
    if (settings.setClock())
        settings.setClockFields(m_context.clock().now());
}

int MainParaCore::Mng_SyncOtherDisks(int mode)
{
    switch (mode) {
    case kSyncGameCallAudio:
        // The sound is placed only when one is chosen and placement is wired in; the mode succeeds
        // either way.
        if (soundChosen())
            m_audio.place();
        return 1;
    case kSyncRemoveOthers:
        TargetDisks::removeFromOtherDisks(m_context, *this);
        return 1;
    case kSyncFolders:
        break;
    default:
        reportInvalidCall("Mng_SyncOtherDisks");
        return 0;
    }
    // Creation failures surface later as a failed write, so they go unreported here.
    FileSystem& fs = m_context.files();
    if (!fs.isDirectory(kBackupFolder)) {
        fs.createDirectory(kBackupFolder);
        return 1;
    }
    // The card folder is on the save target's drive, so "E:\GSM\TQ270.TXT" gives "E:\GSM\".
    const std::string cardFolder = m_saveTarget.substr(0, 3) + kCardFolder;
    if (!fs.isDirectory(cardFolder))
        fs.createDirectory(cardFolder);
    return 1;
}

void MainParaCore::Mng_SearchDisks()
{
    TargetDisks::search(m_context, *this);
}

bool MainParaCore::refreshSaveTargets()
{
    return TargetDisks::refresh(m_context, *this);
}

void MainParaCore::selectSaveTarget(int index)
{
    m_targets.select(index);
    // When no entry ends up selected, the save target stays as it was.
    if (m_targets.selected() >= 0)
        m_saveTarget = m_targets.items()[static_cast<std::size_t>(m_targets.selected())];
}

bool MainParaCore::soundChosen() const
{
    // m_audio.place counts only when it is set, so an empty hook means no sound is placed.
    return m_model && m_model->hasGameCallAudio && !m_context.records().gameCallAudioPath.empty() && m_audio.place;
}

SaveFlow MainParaCore::saveFlow(SaveFlow::Order order)
{
    SaveFlow::Setup setup;
    setup.model = m_model;
    setup.cardPath = m_saveTarget;
    setup.backupPath = m_texts.backupPath;
    setup.order = order;
    setup.placeSound = soundChosen();
    // Removal from the other drives is always requested. The file itself is rendered by the flow
    // through the callback, not here.
    setup.removeOthers = true;
    return SaveFlow(m_context.messages(), std::move(setup), [this] { return *renderFile(); });
}

bool MainParaCore::saveAll()
{
    if (!m_model) {
        // Without a known model the user is still asked the save question. Only an OK reports the
        // error and closes the dialog, and nothing is written in either case.
        if (m_context.messages().question(SaveFlow::question(m_variant == Variant::Encrypted, m_saveTarget)) == MessageAnswer::Ok) {
            reportUnknownModel("Mng_AllPara");
            m_closeRequested = true;
        }
        return false;
    }
    SaveFlow flow = saveFlow();
    FileSystem& files = m_context.files();
    // The loop runs until the flow reaches Done. Each case reports back to the flow so that step()
    // moves on.
    for (;;) {
        switch (flow.step()) {
        case SaveFlow::Step::Ask:
            flow.answered(m_context.messages().question(flow.question()));
            break;
        case SaveFlow::Step::WriteBackup:
        case SaveFlow::Step::WriteCard: {
            const std::string path = flow.path();
            // Leftovers are cleared on the drive of each path before that path is written, for the
            // backup and the card alike.
            removeTemporaryPlainFiles(path.substr(0, 3));
            ParameterFileDisk::WriteFailure failure;
            const bool ok = ParameterFileDisk::write(files, flow.file(), path, ParameterFileDisk::WriteMode::Merge,
                                                     failure);
            flow.written(ok, failure.text());
            break;
        }
        case SaveFlow::Step::PlaceSound:
            m_audio.place();
            flow.done();
            break;
        case SaveFlow::Step::RemoveOthers:
            TargetDisks::removeFromOtherDisks(m_context, *this);
            flow.done();
            break;
        case SaveFlow::Step::Done:
            // The result and m_writeFailure come from the card write alone.
            m_writeFailure = flow.cardFailure();
            return flow.cardWritten();
        }
    }
}

ParameterRecords& MainParaCore::records()
{
    return m_context.records();
}

void MainParaCore::defaultSetting()
{
    MessageService& messages = m_context.messages();
    if (messages.question("Set all camera parameters to default ?") != MessageAnswer::Ok)
        return;
    if (Mng_AllParaSetDefault())
        messages.information("OK,All camera parameters have been set to default !");
    else
        messages.warning("Default setings is not applied, no data is modified !");
}

bool MainParaCore::receiveEmailTiedToSender() const
{
    // This is an exact string comparison, so two empty values count as tied.
    return m_customer[CustomerSection::kReceiveEmail1] ==
           m_context.records().networkParameters.fields[NetworkParameters::SendEmailAddr];
}

void MainParaCore::attachGameCallAudio(GameCallAudio& audio)
{
    // The hooks hold a reference to `audio`, so it must outlive them unless they are replaced.
    // Placement reads saveTarget() when it runs, so a target chosen later is the one used.
    setGameCallAudioHooks({[&audio] { audio.tool().startStaging(); }, [&audio] { audio.tool().cleanUp(); },
                           [this, &audio] { audio.PlaceGameCallAudio(saveTarget()); }});
}

int MainParaCore::Mng_GameCallAudio(int mode)
{
    const std::function<void()>* hook = nullptr;
    // Any mode other than stage or clean-up is an invalid call. A known mode with no hook set
    // still succeeds.
    if (mode == kAudioStage)
        hook = &m_audio.stage;
    else if (mode == kAudioCleanUp)
        hook = &m_audio.cleanUp;
    if (!hook) {
        reportInvalidCall("Mng_GameCallAudio");
        return 0;
    }
    if (*hook)
        (*hook)();
    return 1;
}

int MainParaCore::IsValidParameterFile(std::string_view path) const
{
    return checkFile(path).valid() ? 1 : 0;
}

FileCheck MainParaCore::checkFile(std::string_view path) const
{
    // With an unknown model the result is a default-constructed FileCheck.
    if (!m_model)
        return {};
    return ParameterFileDisk::check(m_context.files(), *m_model, path);
}

void MainParaCore::reportUnknownModel(std::string_view operation) const
{
    // For example, this gives "Error In CKRT_MainParaDlg::Mng_AllPara() !".
    m_context.messages().error("Error In " + m_className + "::" + std::string(operation) + "() !");
}

void MainParaCore::reportInvalidCall(std::string_view operation) const
{
    m_context.messages().error("Invalid call for " + m_className + "::" + std::string(operation) + "() !");
}

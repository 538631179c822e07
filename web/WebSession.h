#pragma once

#include "audio/GameCallPlacement.h"
#include "camera/CameraDialogForm.h"
#include "context/AppContext.h"
#include "network/AdvancedSetupForm.h"
#include "network/FtpForm.h"
#include "network/NetworkForm.h"
#include "params/MainDialogForm.h"
#include "params/MainParaCore.h"
#include "params/OpenOutcome.h"
#include "params/SaveFlow.h"
#include "platform/Clock.h"
#include "web/WebMessageService.h"

#include <emscripten/val.h>

#include <memory>
#include <optional>
#include <string>

/// One model's main dialog in the browser, over the core's forms: the main
/// dialog's, and the camera, network, Advanced Setup and FTP dialogs' shown
/// inline, whose OK is the page's SAVE. The page reaches the card itself:
/// it hands the card file's bytes to open(), carries out the save's steps
/// (the question, the backup copy, the card file, the sound) and says how
/// each went. It draws what state() says and hands every choice back here;
/// no rule lives in the page, and none here but the order of the forms'
/// steps.
class WebSession
{
public:
    WebSession(std::string listEntry, emscripten::val ask);
    WebSession(const WebSession&) = delete;
    WebSession& operator=(const WebSession&) = delete;

    /// The parameter file's name ("TQ270.TXT") and its place on the card ("GSM\TQ270.TXT").
    [[nodiscard]] std::string fileName() const;
    [[nodiscard]] std::string cardPath() const;

    /// Loads as the main dialog opens: the card's file (its bytes, or
    /// undefined when the card has none) if valid, else the settings of the
    /// last save in this browser (`lastSaved`, as the desktop takes its
    /// backup copy), else the defaults.
    void open(emscripten::val cardFile, emscripten::val lastSaved);
    /// "Open settings file…": a saved backup copy or profile of the model
    /// taken into the fields (the card's own file stays what a save
    /// writes over). Says what it found.
    void loadSettings(emscripten::val bytes, std::string name);
    /// The card chosen only now, to save onto: its file's bytes (or
    /// undefined), which a save writes over without loading them.
    void useCard(emscripten::val cardFile);

    /// Everything the page shows, with the messages since the last call.
    [[nodiscard]] emscripten::val state();

    /// Something was changed since the open or the last save that reached the card.
    [[nodiscard]] bool edited() const { return m_edited; }
    /// Before the page drops this session (another model): true when
    /// nothing is edited, else the user's answer to the question.
    bool mayDiscard();

    // Contacts.
    void setCustomer(int field, std::string text);
    void clickEmailTie();

    // Network.
    void selectCountry(int row);
    void selectOperator(int row);
    void setNetworkField(int field, std::string text);
    void setIpPart(int part, std::string text);
    void clearWap();
    void setEncryption(bool on);
    void setSecurityOption(int option);
    void setFtpField(int field, std::string text);

    // Camera.
    void cameraChoose(int ctrlId, int position);
    void cameraClick(int ctrlId);
    void cameraText(int ctrlId, std::string text);
    /// "Add Audio": the picked file's name, or undefined when cancelled.
    void chooseSound(emscripten::val name);
    /// The picked file decoded as no sound: said, and nothing chosen.
    void soundRejected(std::string name);
    /// The chosen sound decoded: its length, for what it takes on the card.
    void soundChecked(std::string name, double seconds);
    /// "Set from this computer": the clock is stamped when saved.
    void setClockFromComputer();
    /// The clock timer: {date, time} as the pickers show them now, which is
    /// all a tick changes (the page redraws nothing else each second).
    [[nodiscard]] emscripten::val tick();
    void defaultSetting();

    /// SAVE: its first step, {step: "ask" | "writeBackup" | "writeCard" |
    /// "placeSound" | "done", question, bytes, written}; {step: "done",
    /// focus} when the fields hold what the dialogs refuse. A card file
    /// that could not be read is replaced only once the user said yes.
    [[nodiscard]] emscripten::val save();
    /// The answer to the question; the next step.
    [[nodiscard]] emscripten::val answer(bool ok);
    /// How the write step went; the next step.
    [[nodiscard]] emscripten::val written(bool ok, std::string cause);
    /// The card's file was offered as a download instead; the next step.
    [[nodiscard]] emscripten::val downloaded();
    /// The sound step was carried out; the next step.
    [[nodiscard]] emscripten::val stepDone();

    /// The controls the page treats apart, by role: {ipAddress, sendServer,
    /// sendAddress, encryption, ftp: [...], addAudio, audioPath,
    /// setClock, clockDate, clockTime}; the FTP radio is marked in state().
    [[nodiscard]] static emscripten::val controlIds();

    // The game-call sound, converted by the page (GameCallPlacement's steps).
    /// Where the sound goes and what may stand in its way, relative to the card's root.
    [[nodiscard]] static emscripten::val soundPlaces();
    [[nodiscard]] emscripten::val soundFile(emscripten::val samples);
    void soundConversionFailed(std::string cause);
    [[nodiscard]] emscripten::val soundStart(bool pictureExists, bool videoExists);
    [[nodiscard]] std::string soundRenamed(bool ok);
    void soundWritten(bool ok, std::string cause);

private:
    /// A file at the card's place that the open could not read, which the
    /// next save replaces.
    struct Unreadable
    {
        std::string path;
        FileCheck check;
        std::string bytes;
    };

    /// The network, Advanced Setup and FTP forms over the records.
    void newNetworkForms();
    /// After a network field changed: what the tie and the encryption follow.
    void networkChanged(int securityBefore);
    void applySecurity();
    void chooseInList(int ctrlId, int row);
    [[nodiscard]] std::optional<std::string> clockNote() const;
    void newCameraForm();
    [[nodiscard]] emscripten::val step();

    const ModelDescriptor* m_model;
    SystemClock m_clock;
    WebMessageService m_messages;
    std::unique_ptr<AppContext> m_context;
    std::unique_ptr<MainParaCore> m_core;
    std::unique_ptr<MainDialogForm> m_main;
    std::unique_ptr<CameraDialogForm> m_camera;
    std::unique_ptr<NetworkForm> m_network;
    std::unique_ptr<AdvancedSetupForm> m_advanced;
    std::unique_ptr<FtpForm> m_ftp;
    /// "Others......" leads to the network fields in the user-defined mode.
    NetworkForm::Mode m_networkMode = NetworkForm::Mode::CurrentParameters;
    /// What the network fields hold now, which a tied address follows.
    NetworkParameters m_shownNetwork;
    bool m_networkEdited = false;
    bool m_ftpEdited = false;
    GameCallPlacement m_placement;
    OpenOutcome m_open;
    /// The card's valid file as it stands, which a save writes over.
    std::string m_cardBase;
    std::optional<SaveFlow> m_flow;
    std::optional<Unreadable> m_unreadable;
    bool m_edited = false;
    std::string m_soundName;
    std::string m_soundInfo;
};

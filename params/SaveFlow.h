#pragma once

#include "models/ModelCatalogue.h"
#include "params/ParameterFile.h"
#include "params/ParameterFileRules.h"
#include "platform/MessageService.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// One SAVE as steps, for every front end: the question, the file rendered
/// once, the backup copy and the card file written (in the order the front
/// end asks for), the outcome told, the game-call sound placed and this
/// model's files removed from the other drives. The front end carries out
/// each step its own way (the desktop and krt-cli on the drives, the page
/// through the browser's file access, at its own pace) and reports back;
/// the flow decides what comes next and what the user is told. Success is
/// told only after the card file was written.
class SaveFlow
{
public:
    enum class Order
    {
        BackupFirst, // the main dialogs: the backup copy, then the card
        CardFirst,   // krt-cli: the card, then the backup copy of what it holds
    };

    enum class Step
    {
        Ask,          // answer question() with answered()
        WriteBackup,  // write file() at the backup path, then written()
        WriteCard,    // write file() at the card path, then written() (or downloaded())
        PlaceSound,   // place the chosen game-call sound on the card, then done()
        RemoveOthers, // remove this model's valid files from the other drives, then done()
        Done,
    };

    struct Setup
    {
        const ModelDescriptor* model = nullptr;
        /// The card file's path, as the question and the messages name it.
        std::string cardPath;
        std::string backupPath;
        Order order = Order::BackupFirst;
        /// Ask before anything is written.
        bool ask = true;
        /// Tell the outcome of the card write (krt-cli tells its own).
        bool tellOutcome = true;
        /// Refuse, writing nothing, a file that holds a value no dialog
        /// would store (front ends whose fields take any text).
        bool checkValues = false;
        /// A game-call sound was chosen for a model that plays one.
        bool placeSound = false;
        /// Other drives may hold this model's file.
        bool removeOthers = false;
    };

    /// The card write fails with this, the cause in the detail.
    static constexpr const char* kSaveFailed = "Save failed ,please check your disk and try again later!";
    static constexpr const char* kSaved = "OK,All parameters have been saved success !";
    /// What a save refused for its values says; the problems are the detail.
    static constexpr const char* kRefused = "Nothing was saved: these values are not ones the camera takes.";

    /// What keeps a file from being written where values are checked: the
    /// values it would cut, then what the file rules find in its text.
    [[nodiscard]] static std::vector<FileProblem> problemsOf(const ParameterFile& file);

    /// `render` makes the file once the question is answered, so the clock
    /// is stamped when the user said yes.
    SaveFlow(MessageService& messages, Setup setup, std::function<ParameterFile()> render);

    [[nodiscard]] Step step() const { return m_step; }
    /// The save question: "Sava all parameters to \"E:\GSM\TQ270.TXT\" ?"
    /// (the encrypted-file dialog spells it "Save").
    [[nodiscard]] std::string question() const;
    [[nodiscard]] static std::string question(bool encrypted, const std::string& cardPath);
    /// The file every write step writes (rendered once).
    [[nodiscard]] const ParameterFile& file() const { return *m_file; }
    /// The path the current write step writes.
    [[nodiscard]] const std::string& path() const;

    Step answered(MessageAnswer answer);
    /// How the current write step went; `cause` says why it failed.
    Step written(bool ok, const std::string& cause = {});
    /// The card file was offered as a download instead of written (a
    /// browser that cannot reach folders): said as a download, never as
    /// saved.
    Step downloaded();
    /// The sound or the removal step was carried out.
    Step done();

    [[nodiscard]] bool asked() const { return m_asked; }
    [[nodiscard]] bool cardWritten() const { return m_cardWritten; }
    [[nodiscard]] bool backupWritten() const { return m_backupWritten; }
    /// Why the card or the backup copy was not written ("E:\GSM\TQ270.TXT:
    /// No space left on device"); empty when it was, or was not tried.
    [[nodiscard]] const std::string& cardFailure() const { return m_cardFailure; }
    [[nodiscard]] const std::string& backupFailure() const { return m_backupFailure; }
    /// The values that kept the save from writing anything.
    [[nodiscard]] const std::vector<FileProblem>& problems() const { return m_problems; }

private:
    Step firstWrite();
    Step afterWrite();
    Step afterCard();
    [[nodiscard]] Step afterSound() const;
    void render();

    MessageService& m_messages;
    Setup m_setup;
    std::function<ParameterFile()> m_render;
    std::optional<ParameterFile> m_file;
    std::vector<FileProblem> m_problems;
    Step m_step = Step::Done;
    bool m_asked = false;
    bool m_cardWritten = false;
    bool m_backupWritten = false;
    bool m_cardTried = false;
    bool m_backupTried = false;
    std::string m_cardFailure;
    std::string m_backupFailure;
};

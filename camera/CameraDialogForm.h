#pragma once

#include "camera/CameraDialogBindings.h"
#include "camera/CameraDialogRules.h"
#include "camera/WorkDaySelection.h"
#include "context/CameraSettings.h"
#include "models/CameraDialogVariants.h"
#include "platform/FormControl.h"
#include "models/ModelCatalogue.h"

#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Clock;
class MessageService;
struct DialogLayout;

/// A model's camera settings dialog as a form, for every front end (the Qt
/// dialogs show it through a binder, the web page draws it): the controls
/// its layout holds as the model's row adapts them (lists, labels, disabled
/// and hidden controls), the record loaded into them, the dialog's rules
/// applied to each event, and the record stored back on a confirmed OK.
/// It works on the live records, as the dialog does: Game Call switched
/// OFF drops the chosen sound at once, and a stored clock that is no valid
/// clock sets the set-clock flag at load, whether or not OK follows.
class CameraDialogForm
{
public:
    using Control = FormControl;
    using Kind = FormControl::Kind;
    static constexpr int kUnchecked = FormControl::kUnchecked;
    static constexpr int kChecked = FormControl::kChecked;
    static constexpr int kIndeterminate = FormControl::kIndeterminate;

    /// Camera dialog `dialog` (143, 154, 156, 158 or 204) opened for the
    /// list entry, over the live camera record and chosen sound.
    CameraDialogForm(int dialog, std::string listEntry, CameraSettings& record, std::string& audioPath,
                     MessageService& messages, const Clock& clock);
    /// The model's own camera dialog.
    CameraDialogForm(const ModelDescriptor& model, CameraSettings& record, std::string& audioPath,
                     MessageService& messages, const Clock& clock);
    CameraDialogForm(const CameraDialogForm&) = delete;
    CameraDialogForm& operator=(const CameraDialogForm&) = delete;

    /// The dialog refused the model at opening and closes at once.
    [[nodiscard]] bool refused() const { return m_refused; }

    [[nodiscard]] const std::vector<Control>& controls() const { return m_controls; }
    [[nodiscard]] const Control* control(int ctrlId) const;

    /// The user chose a list position: the rules of the dialog follow
    /// (Time Lapse / PIR Trigger, SMS Control's question, Game Call, Work Hour).
    void choose(int ctrlId, int position);
    /// The user clicked a radio button or check box.
    void click(int ctrlId);
    /// The user typed the camera name or an editable list's text, or picked
    /// a date ("YYYY-MM-DD") or a time ("HH:MM" or "HH:MM:SS"); text that
    /// is no date or time, or a date the camera clock cannot hold, is
    /// ignored. A picker emptied (where a front end lets one be) keeps the
    /// last clock, which must then not be saved as the user's: see
    /// blankPicker().
    void setText(int ctrlId, std::string_view text);
    /// "Add Audio": the file the user picked (nothing when the choice was
    /// cancelled) and whether it is there.
    void chooseAudio(const std::optional<std::string>& file, bool exists = true);
    /// The clock timer, every kClockTickMs: while "Set Clock" is ticked the
    /// pickers show now.
    static constexpr int kClockTickMs = 1000;
    void tick();

    /// Opens the FTP settings when the FTP send-to radio is chosen; without
    /// one, ftpChosen() says that it was.
    void setFtpDialog(std::function<void()> open) { m_openFtp = std::move(open); }

    /// True once the user changed anything.
    [[nodiscard]] bool edited() const { return m_edited; }
    /// True once the user chose the send-to radio that leads to the FTP settings.
    [[nodiscard]] bool ftpChosen() const { return m_ftpChosen; }

    /// A clock picker the user emptied that is shown and enabled, which
    /// keeps a save from starting.
    [[nodiscard]] std::optional<int> blankPicker() const;
    /// The clock the pickers show while they are the user's to set (Set
    /// Clock not ticked); nothing otherwise.
    [[nodiscard]] std::optional<LocalDateTime> shownClock() const;

    /// OK: asks, stores and confirms; true when the dialog closes.
    bool ok();
    /// The store of a confirmed OK: every control into the record, and the
    /// path field into the chosen sound.
    void store();

private:
    Control* find(int ctrlId);
    [[nodiscard]] bool has(int ctrlId) const { return control(ctrlId) != nullptr; }
    [[nodiscard]] int valueOf(int ctrlId) const;
    void setValue(int ctrlId, int value);
    void enable(int ctrlId, bool on);
    [[nodiscard]] bool edits(CameraKey key) const;
    [[nodiscard]] std::span<const int> sendToOrder() const;
    [[nodiscard]] int checkedRadio(std::span<const int> radios) const;
    [[nodiscard]] std::vector<std::string> itemsOf(int ctrlId) const;

    bool adapt();
    void build(const DialogLayout& layout);
    void load();
    void showGameCall();
    void showWorkHour();
    void showWorkDays();
    void showSendMode(int radio);
    void showClock();
    void setPickers(const LocalDateTime& time);
    [[nodiscard]] LocalDateTime picked() const;

    const CameraDialogShape* m_shape = nullptr;
    std::string m_listEntry;
    const ModelDescriptor* m_model = nullptr;
    const CameraDialogVariant* m_variant = nullptr;
    CameraSettings& m_record;
    MessageService& m_messages;
    const Clock& m_clock;
    std::vector<Control> m_controls;
    std::set<int> m_disabledForLife;
    CameraDialogRules::TimeLapsePirRule m_timeLapsePir{3};
    CameraDialogRules::GameCallAudioChoice m_audio;
    WorkDaySelection m_workDays{0};
    std::function<void()> m_openFtp;
    bool m_refused = false;
    bool m_edited = false;
    bool m_ftpChosen = false;
    std::set<int> m_blankPickers;
};

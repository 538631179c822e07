/*
 * Models one camera settings dialog as a list of controls built from its layout. The constructor
 * builds the controls, adapts them to the model's table row and then loads them from the record,
 * in that order. User actions (choose, click, setText, chooseAudio, tick) change controls through
 * find, setValue and enable, and enable never turns on a control the row disabled. store reads the
 * controls back through the same bindings that load used, and edits() skips keys the model's file
 * lacks so their record values stay untouched. The game-call sound, work days, the Time Lapse/PIR
 * rule and the clock group are handed to helper objects and rule functions.
 */
#include "camera/CameraDialogForm.h"

#include "camera/CameraDialogBindings.h"
#include "models/CameraDialogLists.h"
#include "models/CameraLayoutKeys.h"
#include "models/DialogLayouts.h"
#include "platform/CUtil.h"
#include "platform/Clock.h"
#include "platform/MessageService.h"
#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

namespace {

namespace Ctl = CameraCtl;
using namespace CameraDialogRules;
using K = CameraKey;

// A radio's index here is its send-mode position; the row's offset turns that position into the
// stored value.
constexpr std::array kSendModeRadios{Ctl::SendMode1, Ctl::SendMode2, Ctl::SendMode3, Ctl::SendMode4};
// Sunday first; a box's index is the day number passed to WorkDaySelection.
constexpr std::array kDayBoxes{Ctl::Sunday,   Ctl::Monday, Ctl::Tuesday, Ctl::Wednesday,
                               Ctl::Thursday, Ctl::Friday, Ctl::Saturday};
// These follow the Game Call list: all are enabled only while it is above position 0.
constexpr std::array kGameCallControls{Ctl::GameCallHour, Ctl::GameCallMinute, Ctl::ReplayTime, Ctl::AddAudio,
                                       Ctl::AudioPath};
// Enabled only while Work Hour is not at position 0.
constexpr std::array kWorkHourLists{Ctl::StartHour, Ctl::StartMinute, Ctl::StopHour, Ctl::StopMinute};

// The FTP radio is tested before the switch because its id is one of the send-to radios. An
// ftpRadio of 0 means none, so id 0 never gets that role.
FormControl::Role roleOf(int ctrlId, const CameraDialogShape& shape)
{
    using R = FormControl::Role;
    if (ctrlId != 0 && ctrlId == shape.ftpRadio)
        return R::FtpRadio;
    switch (ctrlId) {
    case Ctl::ClockDate:
        return R::ClockDate;
    case Ctl::ClockTime:
        return R::ClockTime;
    case Ctl::SetClock:
        return R::SetClock;
    case Ctl::AddAudio:
        return R::SoundButton;
    case Ctl::AudioPath:
        return R::SoundPath;
    default:
        return R::None;
    }
}

// Unchecked and any unlisted value fall through to kUnchecked.
int checkValue(WorkDaySelection::Check check)
{
    switch (check) {
    case WorkDaySelection::Check::Checked:
        return CameraDialogForm::kChecked;
    case WorkDaySelection::Check::Indeterminate:
        return CameraDialogForm::kIndeterminate;
    case WorkDaySelection::Check::Unchecked:
        break;
    }
    return CameraDialogForm::kUnchecked;
}

// Splits text into at most three integers, each of which must be a non-empty part parsed whole by
// from_chars. A fourth part, a stray character or fewer than `minimum` parts give nullopt; parts
// not given stay 0. For example, "7:05" with ':' and minimum 2 gives {7, 5, 0}, while
// "12:30:05:00" fails.
std::optional<std::array<int, 3>> parseNumbers(std::string_view text, char separator, std::size_t minimum)
{
    std::array<int, 3> parts{};
    std::size_t count = 0;
    while (count < parts.size()) {
        // find returns npos when no separator is left; min clamps that to the end of the text.
        const std::size_t end = std::min(text.find(separator), text.size());
        const std::string_view part = text.substr(0, end);
        const auto [ptr, error] = std::from_chars(part.data(), part.data() + part.size(), parts[count]);
        if (part.empty() || error != std::errc() || ptr != part.data() + part.size())
            return std::nullopt;
        ++count;
        if (end == text.size())
            break;
        text.remove_prefix(end + 1);
        // Three parts are parsed but text remains, so there is a fourth part.
        if (count == parts.size())
            return std::nullopt;
    }
    if (count < minimum)
        return std::nullopt;
    return parts;
}

// Pads to two digits: 5 becomes "05". Wider numbers keep all their digits.
std::string twoDigits(int value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

} // namespace

// Without a layout or shape the form keeps no controls, so every later lookup finds nothing and
// load never runs. m_model is null for a list entry the catalogue does not know.
CameraDialogForm::CameraDialogForm(int dialog, std::string listEntry, CameraSettings& record, std::string& audioPath,
                                   MessageService& messages, const Clock& clock)
    : m_shape(CameraDialogBindings::shape(dialog)), m_listEntry(std::move(listEntry)),
      m_model(ModelCatalogue::find(m_listEntry)), m_record(record), m_messages(messages), m_clock(clock),
      m_audio(audioPath, messages)
{
    const DialogLayout* layout = DialogLayouts::cameraDialog(dialog);
    if (!layout || !m_shape)
        return;
    build(*layout);
    // A Refused dialog stops before load, so the record is never read.
    if (!adapt()) {
        // Closed without a look at the record.
        m_refused = true;
        return;
    }
    load();
}

CameraDialogForm::CameraDialogForm(const ModelDescriptor& model, CameraSettings& record, std::string& audioPath,
                                   MessageService& messages, const Clock& clock)
    : CameraDialogForm(model.cameraDialog, std::string(model.listEntry), record, audioPath, messages, clock)
{
}

// The model's own lists are used only when it has a row and this dialog is its own; otherwise the
// layout's items are shown.
std::vector<std::string> CameraDialogForm::itemsOf(int ctrlId) const
{
    // A model's own dialog shows its lists; any other model sees the layout's.
    if (m_model && m_variant && m_model->cameraDialog == m_shape->dialog)
        return CameraDialogLists::modelItems(*m_model, ctrlId);
    return CameraDialogLists::layoutItems(m_shape->dialog, ctrlId);
}

void CameraDialogForm::build(const DialogLayout& layout)
{
    m_controls = DialogLayouts::formControls(layout);
    for (Control& control : m_controls) {
        // Role depends on the shape, because the FTP radio differs between dialogs.
        control.role = roleOf(control.ctrlId, *m_shape);
        // The sound's path is chosen with "Add Audio", never typed.
        control.readOnly = control.role == FormControl::Role::SoundPath;
        // The attachment size is typed or chosen.
        control.editable = control.ctrlId == Ctl::AttachmentSize;
        // Only dates the file's clock can hold are offered: an earlier one
        // would be stored as no clock, and SAVE would write the PC's date.
        if (control.kind == Kind::Date) {
            control.minimum = std::to_string(CUtil::kFirstClockYear) + "-01-01";
            control.maximum = std::to_string(CUtil::kLastClockYear) + "-12-31";
        }
    }
    // Until the model's row says otherwise: no camera name, no FTP radio of dialog 143.
    if (Control* name = find(Ctl::CameraName))
        name->visible = false;
    // The FTP radio starts hidden and disabled; adapt shows it only for a row that asks for it.
    if (Control* ftp = find(Ctl::SendToFtp))
        ftp->visible = ftp->enabled = false;
}

// Fills every list's items before the row check, so even an unknown model gets the layout's lists.
// It returns false only for a Refused shape, which tells the constructor to skip load.
bool CameraDialogForm::adapt()
{
    const auto table = m_shape->variants ? m_shape->variants() : std::span<const CameraDialogVariant>{};
    m_variant = CameraDialogVariants::find(table, m_listEntry);
    for (Control& c : m_controls) {
        if (c.kind != Kind::List)
            continue;
        c.items = itemsOf(c.ctrlId);
        // A list with items shows its first one until told otherwise.
        c.value = c.items.empty() ? kNone : 0;
    }
    if (!m_variant) {
        const std::string className(m_shape->className);
        if (m_shape->unknownModel == UnknownModel::InvalidCall)
            m_messages.error("Invalid call for " + className + "::Mng_InitForMultiMod() !");
        else if (m_shape->unknownModel == UnknownModel::Refused)
            m_messages.error("Error In " + className + "::OnInitDialog() !");
        return m_shape->unknownModel != UnknownModel::Refused;
    }
    // A row text replaces the label of the control with that id, or of the label widget tied to a
    // non-label control. Radios, checks and buttons also take it as their own text.
    for (const LabelText& text : m_variant->labels) {
        for (Control& c : m_controls) {
            const LayoutWidget* label = nullptr;
            if (c.kind != Kind::Label)
                label = DialogLayouts::labelOf(*DialogLayouts::cameraDialog(m_shape->dialog), c.ctrlId);
            if (c.ctrlId == text.ctrlId || (label && label->ctrlId != 0 && text.ctrlId == label->ctrlId))
                c.label = text.text;
            if (c.ctrlId == text.ctrlId && (c.kind == Kind::Radio || c.kind == Kind::Check || c.kind == Kind::Button))
                c.text = text.text;
        }
    }
    // Recorded before disabling, so later enable calls cannot turn these controls back on.
    for (const int id : m_variant->disabled) {
        m_disabledForLife.insert(id);
        enable(id, false);
    }
    for (const int id : m_variant->hidden) {
        if (Control* c = find(id))
            c->visible = false;
    }
    // The camera name appears only for a row with a positive byte limit, which also caps its
    // length.
    if (m_variant->cameraNameLimit > 0) {
        if (Control* name = find(Ctl::CameraName)) {
            name->visible = true;
            name->maxLength = m_variant->cameraNameLimit;
        }
    }
    // The FTP radio is shown and enabled exactly when the row has one.
    if (Control* ftp = find(Ctl::SendToFtp))
        ftp->visible = ftp->enabled = m_variant->ftpRadio;
    return true;
}

void CameraDialogForm::load()
{
    // Max Number has its own mapping from value to position; every other list goes through the
    // key's offset. Keys the model lacks are left as build set them.
    auto show = [&](int id, CameraKey key) {
        Control* list = find(id);
        if (!list || !edits(key))
            return;
        const int value = m_record.value(key);
        const int count = static_cast<int>(list->items.size());
        list->value = key == K::MaxNumber ? maxNumberPosition(value, count)
                                          : positionForValue(value, CameraDialogBindings::offsetOf(key), count);
    };
    for (const ListBinding& binding : CameraDialogBindings::lists(m_shape->dialog))
        show(binding.ctrlId, binding.key);
    for (const ListBinding& binding : CameraDialogBindings::extensionLists(m_shape->dialog))
        show(binding.ctrlId, binding.key);
    // The send-mode lists are loaded only where the layout has send-mode radios.
    if (has(Ctl::SendMode1)) {
        for (const ListBinding& binding : CameraDialogBindings::sendModeLists())
            show(binding.ctrlId, binding.key);
    }

    if (m_variant && m_variant->cameraNameLimit > 0)
        find(Ctl::CameraName)->text = m_record.cameraName();

    // The sound is loaded before showGameCall so the path field shows the loaded sound's text.
    if (has(Ctl::GameCall)) {
        m_audio.load(valueOf(Ctl::GameCall) > 0, m_record.value(K::GameCall));
        showGameCall();
    }
    showWorkHour();

    if (has(Ctl::SelectAll)) {
        m_workDays = WorkDaySelection(m_record.value(K::WorkDay));
        showWorkDays();
    }
    // The record's value is turned into a radio through the row's order when a row exists, and the
    // matching radio alone is ticked.
    if (!m_shape->sendToRadios.empty()) {
        const int sendTo = sendToRadio(m_record.value(K::SendTo), sendToOrder());
        for (const int id : m_shape->sendToRadios)
            setValue(id, id == sendTo ? kChecked : kUnchecked);
    }
    if (has(Ctl::SendMode1)) {
        // A model without a row uses offset 0, so radio position and stored value match.
        const int offset = m_variant ? m_variant->sendModeOffset : 0;
        showSendMode(sendModeRadio(m_record.value(K::SendMode), offset, static_cast<int>(kSendModeRadios.size())));
    }
    // The position of "OFF" is found by its text, because lists differ between models; kNone when
    // there is no such item. load may move PIR Trigger so the rule holds from the start.
    if (m_shape->timeLapsePirRule) {
        const std::vector<std::string>& pirItems = find(Ctl::PirTrigger)->items;
        const auto off = std::find(pirItems.begin(), pirItems.end(), "OFF");
        m_timeLapsePir = TimeLapsePirRule(off == pirItems.end() ? kNone : static_cast<int>(off - pirItems.begin()));
        setValue(Ctl::PirTrigger, m_timeLapsePir.load(valueOf(Ctl::TimeLapse), valueOf(Ctl::PirTrigger)));
    }

    // The pickers start at the PC's time; a stored clock replaces it.
    setPickers(m_clock.now());
    const ClockGroupState clock = loadClock(m_record);
    setValue(Ctl::SetClock, clock.setClock ? kChecked : kUnchecked);
    if (clock.pickers)
        setPickers(*clock.pickers);
    showClock();
}

// A cancelled question stores nothing and returns false.
bool CameraDialogForm::ok()
{
    if (m_messages.question("Save all camera parameters ?") != MessageAnswer::Ok)
        return false;
    store();
    m_messages.information("OK,Camara parameters have been saved success !");
    return true;
}

// Mirrors load: the same bindings, offsets and model key filter, so a round trip without edits
// writes the shown values back.
void CameraDialogForm::store()
{
    CameraSettings& record = m_record;
    auto take = [&](int id, CameraKey key) {
        if (has(id) && edits(key))
            record.setValue(key, valueForPosition(valueOf(id), CameraDialogBindings::offsetOf(key)));
    };
    for (const ListBinding& binding : CameraDialogBindings::lists(m_shape->dialog))
        take(binding.ctrlId, binding.key);
    for (const ListBinding& binding : CameraDialogBindings::extensionLists(m_shape->dialog))
        take(binding.ctrlId, binding.key);
    if (m_variant && m_variant->cameraNameLimit > 0)
        record.setCameraName(control(Ctl::CameraName)->text);
    if (has(Ctl::GameCall))
        m_audio.store(valueOf(Ctl::GameCall) > 0);
    // A Work Day group the model's dialog switches off cannot have been
    // edited: its mask goes back as it came.
    if (has(Ctl::SelectAll) && !m_disabledForLife.contains(Ctl::SelectAll))
        record.setValue(K::WorkDay, m_workDays.mask());
    // With no radio ticked, the shape's none value is stored (0 or kNone); otherwise the radio's
    // index in the row's order is stored.
    if (!m_shape->sendToRadios.empty()) {
        const int sendTo = checkedRadio(m_shape->sendToRadios);
        record.setValue(K::SendTo, sendTo == kNone ? m_shape->sendToNone : sendToValue(sendTo, sendToOrder()));
    }
    if (has(Ctl::SendMode1)) {
        const int offset = m_variant ? m_variant->sendModeOffset : 0;
        const int radio = checkedRadio(kSendModeRadios);
        const auto index = std::find(kSendModeRadios.begin(), kSendModeRadios.end(), radio);
        // A checked id outside the four send-mode radios gives kNone before the offset is applied.
        record.setValue(K::SendMode, sendModeValue(index == kSendModeRadios.end()
                                                       ? kNone
                                                       : static_cast<int>(index - kSendModeRadios.begin()),
                                                   offset));
        for (const ListBinding& binding : CameraDialogBindings::sendModeLists())
            take(binding.ctrlId, binding.key);
    }
    // The clock is stored from the SetClock tick and the pickers' parsed text.
    storeClock(record, valueOf(Ctl::SetClock) == kChecked, picked());
}

// Ignores unknown, disabled, hidden or non-list controls and positions outside the items, and then
// marks nothing as edited.
void CameraDialogForm::choose(int ctrlId, int position)
{
    Control* list = find(ctrlId);
    if (!list || list->kind != Kind::List || !list->enabled || !list->visible || position < 0 ||
        position >= static_cast<int>(list->items.size()))
        return;
    m_edited = true;
    // The rule helpers may return another position than the one chosen, after telling the user
    // why.
    if (m_shape->timeLapsePirRule && ctrlId == Ctl::TimeLapse) {
        position = m_timeLapsePir.timeLapseChanged(position, valueOf(Ctl::PirTrigger), m_messages);
    } else if (m_shape->timeLapsePirRule && ctrlId == Ctl::PirTrigger) {
        position = m_timeLapsePir.pirTriggerChanged(position, valueOf(Ctl::TimeLapse), m_messages);
    } else if (ctrlId == Ctl::SmsControl && position == 1) {
        const Message ask{std::string(m_shape->smsQuestion), MessageTitle::Tips, MessageIcon::Warning,
                          MessageButtons::OkCancel};
        if (m_messages.show(ask) != MessageAnswer::Ok)
            position = 0;
    }
    setValue(ctrlId, position);
    // Choosing a Game Call or Work Hour position re-enables the controls that depend on it.
    if (ctrlId == Ctl::GameCall) {
        m_audio.enable(position > 0);
        showGameCall();
    } else if (ctrlId == Ctl::WorkHour) {
        showWorkHour();
    }
}

void CameraDialogForm::click(int ctrlId)
{
    const Control* clicked = control(ctrlId);
    if (!clicked || !clicked->enabled || !clicked->visible)
        return;
    m_edited = true;
    if (ctrlId == Ctl::SetClock) {
        // SetClock toggles. Ticking it clears the blank pickers, and showClock then disables them
        // and refills them with now.
        setValue(Ctl::SetClock, valueOf(Ctl::SetClock) == kChecked ? kUnchecked : kChecked);
        // Ticked, the pickers show now: nothing is left empty.
        if (valueOf(Ctl::SetClock) == kChecked)
            m_blankPickers.clear();
        showClock();
        return;
    }
    if (ctrlId == Ctl::SelectAll) {
        m_workDays.clickSelectAll();
        showWorkDays();
        return;
    }
    if (const auto day = std::find(kDayBoxes.begin(), kDayBoxes.end(), ctrlId); day != kDayBoxes.end()) {
        m_workDays.clickDay(static_cast<int>(day - kDayBoxes.begin()), m_messages);
        showWorkDays();
        return;
    }
    // Send-to radios are exclusive. The FTP radio also records the choice and opens the FTP
    // settings when a handler is set.
    const auto& sendTo = m_shape->sendToRadios;
    if (std::find(sendTo.begin(), sendTo.end(), ctrlId) != sendTo.end()) {
        for (const int id : sendTo)
            setValue(id, id == ctrlId ? kChecked : kUnchecked);
        if (ctrlId == m_shape->ftpRadio) {
            m_ftpChosen = true;
            if (m_openFtp)
                m_openFtp();
        }
        return;
    }
    // Send-mode radios react only where the layout has them.
    if (const auto mode = std::find(kSendModeRadios.begin(), kSendModeRadios.end(), ctrlId);
        mode != kSendModeRadios.end() && has(Ctl::SendMode1))
        showSendMode(static_cast<int>(mode - kSendModeRadios.begin()));
}

void CameraDialogForm::setText(int ctrlId, std::string_view text)
{
    Control* field = find(ctrlId);
    if (!field || !field->enabled)
        return;
    // The editable list is the attachment size: the typed text is kept, and the matching position
    // is found from it.
    if (field->kind == Kind::List && field->editable) {
        field->value = attachmentSizePosition(text, field->items);
        field->text = std::string(text);
        m_edited = true;
    } else if (ctrlId == Ctl::CameraName && field->visible) {
        // In bytes as the file keeps the name, cut at a whole character.
        field->text = field->maxLength > 0 ? std::string(leadingBytes(text, static_cast<std::size_t>(field->maxLength)))
                                           : std::string(text);
        m_edited = true;
    } else if ((ctrlId == Ctl::ClockDate || ctrlId == Ctl::ClockTime) && text.empty()) {
        m_blankPickers.insert(ctrlId);
        m_edited = true;
    } else if (ctrlId == Ctl::ClockDate) {
        m_blankPickers.erase(ctrlId);
        // A date outside the file's year range, or with fewer than three parts, is ignored,
        // although the picker no longer counts as blank.
        if (const auto date = parseNumbers(text, '-', 3);
            date && (*date)[0] >= CUtil::kFirstClockYear && (*date)[0] <= CUtil::kLastClockYear) {
            LocalDateTime t = picked();
            t.year = (*date)[0];
            t.month = (*date)[1];
            t.day = (*date)[2];
            setPickers(t);
            m_edited = true;
        }
    } else if (ctrlId == Ctl::ClockTime) {
        m_blankPickers.erase(ctrlId);
        // Two parts are enough, so "7:05" shows as 07:05:00.
        if (const auto time = parseNumbers(text, ':', 2)) {
            LocalDateTime t = picked();
            t.hour = (*time)[0];
            t.minute = (*time)[1];
            t.second = (*time)[2];
            setPickers(t);
            m_edited = true;
        }
    }
}

void CameraDialogForm::chooseAudio(const std::optional<std::string>& file, bool exists)
{
    Control* field = find(Ctl::AudioPath);
    const Control* button = control(Ctl::AddAudio);
    if (!field || !button || !button->enabled)
        return;
    m_edited = true;
    // A file counts as existing only when one was given.
    m_audio.choose(file, file.has_value() && exists);
    field->text = m_audio.fieldText();
}

// While SetClock is ticked, the pickers follow the PC clock on every tick.
void CameraDialogForm::tick()
{
    if (valueOf(Ctl::SetClock) == kChecked)
        setPickers(m_clock.now());
}

const CameraDialogForm::Control* CameraDialogForm::control(int ctrlId) const
{
    return findControl(m_controls, ctrlId);
}

CameraDialogForm::Control* CameraDialogForm::find(int ctrlId)
{
    return findControl(m_controls, ctrlId);
}

// Returns kNone for an id the layout lacks.
int CameraDialogForm::valueOf(int ctrlId) const
{
    const Control* c = control(ctrlId);
    return c ? c->value : kNone;
}

void CameraDialogForm::setValue(int ctrlId, int value)
{
    if (Control* c = find(ctrlId))
        c->value = value;
}

void CameraDialogForm::enable(int ctrlId, bool on)
{
    if (Control* c = find(ctrlId))
        c->enabled = on && !m_disabledForLife.contains(ctrlId);
}

// A key the model's file does not carry is neither shown nor stored, so a
// value the record holds for it stays as it is.
bool CameraDialogForm::edits(CameraKey key) const
{
    return !m_model || modelHasCameraKey(*m_model, key);
}

std::span<const int> CameraDialogForm::sendToOrder() const
{
    return m_variant ? m_variant->sendToRadios : m_shape->sendToRadios;
}

// Returns the first ticked radio in the given order, or kNone.
int CameraDialogForm::checkedRadio(std::span<const int> radios) const
{
    for (const int id : radios) {
        if (valueOf(id) == kChecked)
            return id;
    }
    return kNone;
}

// Refreshes the path text as well, since enabling may change what the sound shows.
void CameraDialogForm::showGameCall()
{
    const bool on = valueOf(Ctl::GameCall) > 0;
    for (const int id : kGameCallControls)
        enable(id, on);
    if (Control* field = find(Ctl::AudioPath))
        field->text = m_audio.fieldText();
}

void CameraDialogForm::showWorkHour()
{
    const bool on = valueOf(Ctl::WorkHour) != 0;
    for (const int id : kWorkHourLists)
        enable(id, on);
}

void CameraDialogForm::showWorkDays()
{
    for (int day = 0; day < WorkDaySelection::kDays; ++day)
        setValue(kDayBoxes[static_cast<std::size_t>(day)], checkValue(m_workDays.day(day)));
    setValue(Ctl::SelectAll, checkValue(m_workDays.selectAll()));
}

void CameraDialogForm::showSendMode(int radio)
{
    for (std::size_t i = 0; i < kSendModeRadios.size(); ++i)
        setValue(kSendModeRadios[i], static_cast<int>(i) == radio ? kChecked : kUnchecked);
    const SendModeEnables enables = sendModeEnables(radio);
    enable(Ctl::SendTimeHour, enables.sendTime);
    enable(Ctl::SendTimeMinute, enables.sendTime);
    enable(Ctl::MaxNumber, enables.maxNumber);
}

void CameraDialogForm::showClock()
{
    // The pickers can be edited only while SetClock is unticked; when it is ticked, tick refills
    // them with now.
    const bool pickersOn = valueOf(Ctl::SetClock) != kChecked;
    enable(Ctl::ClockDate, pickersOn);
    enable(Ctl::ClockTime, pickersOn);
    tick();
}

// The year is written unpadded, and the other fields with two digits, so parseNumbers can read
// them back.
void CameraDialogForm::setPickers(const LocalDateTime& time)
{
    if (Control* date = find(Ctl::ClockDate))
        date->text = std::to_string(time.year) + '-' + twoDigits(time.month) + '-' + twoDigits(time.day);
    if (Control* clock = find(Ctl::ClockTime))
        clock->text = twoDigits(time.hour) + ':' + twoDigits(time.minute) + ':' + twoDigits(time.second);
}

// A blank picker that is hidden or disabled does not count.
std::optional<int> CameraDialogForm::blankPicker() const
{
    for (const int id : m_blankPickers) {
        const Control* picker = control(id);
        if (picker && picker->visible && picker->enabled)
            return id;
    }
    return std::nullopt;
}

// No clock is shown while SetClock is ticked, while the date is hidden, or while a visible,
// enabled picker is blank.
std::optional<LocalDateTime> CameraDialogForm::shownClock() const
{
    const Control* setClock = control(Ctl::SetClock);
    const Control* date = control(Ctl::ClockDate);
    if (!setClock || !date || !date->visible || setClock->value == kChecked || blankPicker())
        return std::nullopt;
    return picked();
}

// A field whose text does not parse leaves its parts at LocalDateTime's defaults.
LocalDateTime CameraDialogForm::picked() const
{
    LocalDateTime t;
    const Control* date = control(Ctl::ClockDate);
    const Control* clock = control(Ctl::ClockTime);
    if (const auto d = date ? parseNumbers(date->text, '-', 3) : std::nullopt) {
        t.year = (*d)[0];
        t.month = (*d)[1];
        t.day = (*d)[2];
    }
    if (const auto c = clock ? parseNumbers(clock->text, ':', 2) : std::nullopt) {
        t.hour = (*c)[0];
        t.minute = (*c)[1];
        t.second = (*c)[2];
    }
    return t;
}

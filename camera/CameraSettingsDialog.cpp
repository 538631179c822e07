/*
 * The Qt camera settings dialog for one list entry, working on the application's live records
 * through AppContext. initialise() must run before exec(). It stores the shape and its rules,
 * wires each widget signal to a handler, sets the clock pickers, adapts the controls to the
 * model's variant row and then loads the record into them. The handlers apply the dialog's rules
 * as the user acts, with state kept between events in m_timeLapsePir, m_workDays and m_audio.
 * Controls in m_disabledForLife stay off whatever a rule asks. store() writes the widgets back
 * only after onOk's question is answered OK, and the one-second clock timer runs from load until
 * store or reject.
 */
#include "camera/CameraSettingsDialog.h"

#include "context/AppContext.h"
#include "models/CameraDialogLists.h"
#include "models/ModelCatalogue.h"
#include "network/CKRT_FtpSettingDlg.h"
#include "platform/CUtil.h"
#include "platform/DialogText.h"
#include "platform/LineEditText.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <array>

namespace {

namespace Ctl = CameraCtl;
using namespace CameraDialogRules;
using K = CameraKey;

// A radio's position in this array is the send-mode index that showSendMode takes and
// checkedSendMode returns.
constexpr std::array kSendModeRadios{Ctl::SendMode1, Ctl::SendMode2, Ctl::SendMode3, Ctl::SendMode4};
// Position i is day i of WorkDaySelection, with Sunday first, both when the clicks are wired and
// when showWorkDays redraws the boxes.
constexpr std::array kDayBoxes{Ctl::Sunday, Ctl::Monday, Ctl::Tuesday, Ctl::Wednesday,
                               Ctl::Thursday, Ctl::Friday, Ctl::Saturday};
// These are enabled together only while the Game Call list is past its first position.
constexpr std::array kGameCallControls{Ctl::GameCallHour, Ctl::GameCallMinute, Ctl::ReplayTime, Ctl::AddAudio,
                                       Ctl::AudioPath};
// The start and stop lists are enabled only while the Work Hour list is not at position 0.
constexpr std::array kWorkHourLists{Ctl::StartHour, Ctl::StartMinute, Ctl::StopHour, Ctl::StopMinute};

// Qt shows the text before the last parentheses as the filter's name, and the patterns inside them
// are separated by spaces.
const QString kAudioFilter = QStringLiteral("Audio File(*.mp3,*.wav,*.aac) (*.mp3 *.wav *.aac)");

// Unchecked breaks out to the return after the switch, so every path returns a state, even for a
// value outside the enumerators.
Qt::CheckState qtState(WorkDaySelection::Check check)
{
    switch (check) {
    case WorkDaySelection::Check::Checked:
        return Qt::Checked;
    case WorkDaySelection::Check::Indeterminate:
        return Qt::PartiallyChecked;
    case WorkDaySelection::Check::Unchecked:
        break;
    }
    return Qt::Unchecked;
}

// Only labels and buttons take the text; any other kind of widget is left as it is.
void setControlText(QWidget* widget, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
}

// QFileDialog returns an empty name when the user cancels, and that becomes nullopt, which
// addAudio passes on as no choice.
std::optional<QString> chooseWithQt(QWidget* parent, const QString& filter)
{
    const QString name = QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

} // namespace

// The Game Call audio choice is bound to the record's live sound path, so it works on the stored
// path directly. The file chooser is held as a callable that addAudio calls.
CameraSettingsDialog::CameraSettingsDialog(AppContext& context, std::string listEntry, QWidget* parent)
    : QDialog(parent), m_context(context), m_listEntry(std::move(listEntry)),
      m_audio(context.records().gameCallAudioPath, context.messages()), m_chooseFile(chooseWithQt)
{
    // One tick a second, the same as the form's kClockTickMs.
    m_clockTimer.setInterval(1000);
    connect(&m_clockTimer, &QTimer::timeout, this, &CameraSettingsDialog::clockTick);
}

// The order matters here: the variant refills and hides controls before load() sets list
// positions, so the positions index the model's own items.
void CameraSettingsDialog::initialise(const Shape& shape)
{
    m_shape = shape;
    m_rules = CameraDialogBindings::shape(shape.dialog);
    auto* box = findChild<QDialogButtonBox*>();
    // OK goes through onOk's question, and Cancel goes through reject, which also stops the clock
    // timer.
    const auto [ok, cancel] = setUpOkCancel(box, QStringLiteral("OK (&Y)"), QStringLiteral("Cancel (&N)"));
    connect(ok, &QPushButton::clicked, this, &CameraSettingsDialog::onOk);
    connect(cancel, &QPushButton::clicked, this, &CameraSettingsDialog::reject);
    LineEditText::makeSingleLine(this);

    for (const ListBinding& binding : CameraDialogBindings::lists(m_shape.dialog)) {
        const int id = binding.ctrlId;
        QComboBox* list = combo(id);
        // QComboBox::activated fires only on a user's choice, not on setCurrentIndex, so load and
        // the rules' own corrections never re-enter these handlers. Work Hour uses
        // currentIndexChanged, so positions that load sets also update its start and stop lists.
        if (id == Ctl::TimeLapse && m_rules->timeLapsePirRule)
            connect(list, &QComboBox::activated, this, &CameraSettingsDialog::timeLapseActivated);
        else if (id == Ctl::PirTrigger && m_rules->timeLapsePirRule)
            connect(list, &QComboBox::activated, this, &CameraSettingsDialog::pirTriggerActivated);
        else if (id == Ctl::SmsControl)
            connect(list, &QComboBox::activated, this, &CameraSettingsDialog::smsControlActivated);
        else if (id == Ctl::GameCall)
            connect(list, &QComboBox::activated, this, &CameraSettingsDialog::gameCallActivated);
        else if (id == Ctl::WorkHour)
            connect(list, &QComboBox::currentIndexChanged, this, &CameraSettingsDialog::updateWorkHourControls);
    }
    if (has(Ctl::AddAudio)) {
        connect(button(Ctl::AddAudio), &QAbstractButton::clicked, this, &CameraSettingsDialog::addAudio);
        // The hint is the field's text while no sound is chosen: show it whole.
        auto* path = control<QLineEdit>(this, Ctl::AudioPath);
        const QString hint = toQt(std::string(GameCallAudioChoice::kHint));
        // The field is made wide enough for the hint's text plus a margin of four average
        // characters.
        path->setMinimumWidth(path->fontMetrics().horizontalAdvance(hint) + 4 * path->fontMetrics().averageCharWidth());
    }
    connect(button(Ctl::SetClock), &QAbstractButton::clicked, this, &CameraSettingsDialog::setClockClicked);
    // Day boxes are wired only in dialogs that have Select All. Each click goes to m_workDays, and
    // then all eight boxes are redrawn from its state.
    if (has(Ctl::SelectAll)) {
        connect(button(Ctl::SelectAll), &QAbstractButton::clicked, this, [this] {
            m_workDays.clickSelectAll();
            showWorkDays();
        });
        for (int day = 0; day < WorkDaySelection::kDays; ++day) {
            connect(button(kDayBoxes[static_cast<std::size_t>(day)]), &QAbstractButton::clicked, this, [this, day] {
                m_workDays.clickDay(day, m_context.messages());
                showWorkDays();
            });
        }
    }
    // sendToClicked unchecks the other radios itself, so these radios need not share an exclusive
    // group.
    for (const int id : m_rules->sendToRadios)
        connect(button(id), &QAbstractButton::clicked, this, [this, id] { sendToClicked(id); });
    if (has(Ctl::SendMode1)) {
        for (std::size_t i = 0; i < kSendModeRadios.size(); ++i)
            connect(button(kSendModeRadios[i]), &QAbstractButton::clicked, this,
                    [this, i] { sendModeClicked(static_cast<int>(i)); });
    }

    // The pickers start at the PC's time; a stored clock replaces it at load.
    // Only dates the file's clock can hold are offered: an earlier one would
    // be stored as no clock, and SAVE would write the PC's date instead.
    const LocalDateTime now = m_context.clock().now();
    if (auto* date = control<QDateTimeEdit>(this, Ctl::ClockDate)) {
        date->setDateRange(QDate(CUtil::kFirstClockYear, 1, 1), QDate(CUtil::kLastClockYear, 12, 31));
        date->setDate(QDate(now.year, now.month, now.day));
    }
    if (auto* time = control<QDateTimeEdit>(this, Ctl::ClockTime))
        time->setTime(QTime(now.hour, now.minute, now.second));

    // Mng_InitForMultiMod always runs, so the controls are adapted first. The record is skipped
    // only when it returns 0 and the shape refuses unknown models. An InvalidCall shape also gets
    // 0, shows its error and still loads.
    if (!Mng_InitForMultiMod() && m_shape.unknownModel == UnknownModel::Refused) {
        // Closed without a look at the record.
        m_refused = true;
        return;
    }
    load();
}

// Returns 1 when a variant row matches the list entry, or when the shape ignores unknown models,
// and 0 otherwise. Without a row, the controls keep the layout's state, apart from the name and
// the FTP radio hidden here.
int CameraSettingsDialog::Mng_InitForMultiMod()
{
    // Until a row says otherwise: no camera name, no FTP radio of dialog 143.
    if (QWidget* name = control<QWidget>(this, Ctl::CameraName))
        name->setVisible(false);
    if (QWidget* ftp = control<QWidget>(this, Ctl::SendToFtp))
        ftp->setVisible(false);

    m_variant = CameraDialogVariants::find(m_shape.table, m_listEntry);
    if (!m_variant) {
        const std::string className(m_shape.className);
        if (m_shape.unknownModel == UnknownModel::InvalidCall)
            m_context.messages().error("Invalid call for " + className + "::Mng_InitForMultiMod() !");
        else if (m_shape.unknownModel == UnknownModel::Refused)
            m_context.messages().error("Error In " + className + "::OnInitDialog() !");
        return m_shape.unknownModel == UnknownModel::Ignored ? 1 : 0;
    }
    applyVariant(*m_variant);
    return 1;
}

void CameraSettingsDialog::applyVariant(const CameraDialogVariant& variant)
{
    // Lists are refilled only when the catalogue knows the entry. Without it, the layout's items
    // stay, while the labels, disabled and hidden controls below still apply.
    if (const ModelDescriptor* model = ModelCatalogue::find(m_listEntry)) {
        for (const ItemListEdit& edit : variant.lists) {
            QComboBox* list = combo(edit.ctrlId);
            // The list is cleared first, so none of the layout's items remain after the model's
            // items are added.
            list->clear();
            for (const std::string& item : CameraDialogLists::modelItems(*model, edit.ctrlId))
                list->addItem(toQt(item));
        }
    }
    for (const LabelText& label : variant.labels)
        setControlText(control<QWidget>(this, label.ctrlId), toQt(std::string(label.text)));
    // Recorded so that enableControl never turns them back on. For example, a Game Call control
    // the row disables stays off when Game Call is switched on.
    for (const int id : variant.disabled) {
        m_disabledForLife.insert(id);
        control<QWidget>(this, id)->setEnabled(false);
    }
    for (const int id : variant.hidden)
        control<QWidget>(this, id)->setVisible(false);
    // A limit of 0 keeps the name hidden, and load and store check the same limit, so the name is
    // neither shown nor written.
    if (variant.cameraNameLimit > 0) {
        auto* name = control<QLineEdit>(this, Ctl::CameraName);
        name->setMaxLength(variant.cameraNameLimit);
        // In bytes as the file stores the name: letters beyond ASCII take
        // more than one, and the file read keeps only so many.
        LineEditText::setMaxBytes(name, variant.cameraNameLimit);
        name->setVisible(true);
    }
    // The FTP radio is shown and usable only where the row has one.
    if (QWidget* ftp = control<QWidget>(this, Ctl::SendToFtp)) {
        ftp->setVisible(variant.ftpRadio);
        ftp->setEnabled(variant.ftpRadio);
    }
}

void CameraSettingsDialog::load()
{
    CameraSettings& settings = m_context.records().cameraSettings;
    auto show = [&](int id, CameraKey key) {
        if (!edits(key))
            return;
        QComboBox* list = combo(id);
        const int value = settings.value(key);
        // MaxNumber has its own mapping. Other keys map the stored value through the key's offset.
        // Both mappings are given the list's item count, so the result is a position that fits
        // this list.
        const int position = key == K::MaxNumber ? maxNumberPosition(value, list->count())
                                                 : positionForValue(value, CameraDialogBindings::offsetOf(key), list->count());
        list->setCurrentIndex(position);
    };
    for (const ListBinding& binding : CameraDialogBindings::lists(m_shape.dialog))
        show(binding.ctrlId, binding.key);
    for (const ListBinding& binding : CameraDialogBindings::extensionLists(m_shape.dialog))
        show(binding.ctrlId, binding.key);
    // The send-mode lists are bound only in dialogs that have send-mode radios.
    if (has(Ctl::SendMode1)) {
        for (const ListBinding& binding : CameraDialogBindings::sendModeLists())
            show(binding.ctrlId, binding.key);
    }

    if (m_variant && m_variant->cameraNameLimit > 0)
        LineEditText::setBytes(control<QLineEdit>(this, Ctl::CameraName), settings.cameraName());

    if (has(Ctl::GameCall)) {
        // m_audio takes whether Game Call is on and the stored value, and from then on it decides
        // the path field's text.
        m_audio.load(combo(Ctl::GameCall)->currentIndex() > 0, settings.value(K::GameCall));
        updateGameCallControls(combo(Ctl::GameCall)->currentIndex() > 0);
    }
    // Called directly because setCurrentIndex to an unchanged index emits no currentIndexChanged,
    // which would leave the start and stop lists as the layout had them.
    updateWorkHourControls();

    if (has(Ctl::SelectAll)) {
        // The selection is replaced as a whole from the stored mask, and then the boxes are drawn
        // from it.
        m_workDays = WorkDaySelection(settings.value(K::WorkDay));
        showWorkDays();
    }

    if (!m_rules->sendToRadios.empty()) {
        // The stored value is read through the variant's radio order when a row matched. Only the
        // radio this returns is checked.
        const int sendTo = sendToRadio(settings.value(K::SendTo), sendToOrder());
        for (const int id : m_rules->sendToRadios)
            button(id)->setChecked(id == sendTo);
    }
    if (has(Ctl::SendMode1)) {
        // A dialog with no variant row reads send modes with offset 0.
        const int offset = m_variant ? m_variant->sendModeOffset : 0;
        showSendMode(sendModeRadio(settings.value(K::SendMode), offset, static_cast<int>(kSendModeRadios.size())));
    }

    if (m_rules->timeLapsePirRule) {
        // The rule needs the PIR list's "OFF" position, found by its text. It runs after the lists
        // are loaded, so it sees the stored positions, and the PIR list shows the position the
        // rule returns.
        m_timeLapsePir = TimeLapsePirRule(pirOffPosition());
        combo(Ctl::PirTrigger)
            ->setCurrentIndex(m_timeLapsePir.load(combo(Ctl::TimeLapse)->currentIndex(),
                                                  combo(Ctl::PirTrigger)->currentIndex()));
    }

    // When loadClock gives no picker values, the pickers keep the PC time that initialise set.
    const ClockGroupState clock = loadClock(settings);
    button(Ctl::SetClock)->setChecked(clock.setClock);
    if (clock.pickers) {
        const LocalDateTime& t = *clock.pickers;
        control<QDateTimeEdit>(this, Ctl::ClockDate)->setDate(QDate(t.year, t.month, t.day));
        control<QDateTimeEdit>(this, Ctl::ClockTime)->setTime(QTime(t.hour, t.minute, t.second));
    }
    // This enables the pickers unless Set Clock is ticked, and shows now if it is. The timer
    // starts only after the stored clock is in place.
    setClockClicked();
    m_clockTimer.start();
}

// Each list goes through the same key filter as load, so keys the model's file lacks keep their
// record values.
void CameraSettingsDialog::store()
{
    CameraSettings& settings = m_context.records().cameraSettings;
    auto take = [&](int id, CameraKey key) {
        if (!edits(key))
            return;
        QComboBox* list = combo(id);
        // Attachment size is stored from the shown text matched against the list's items, not from
        // the list index.
        if (key == K::AttachmentSize) {
            std::vector<std::string> items;
            for (int i = 0; i < list->count(); ++i)
                items.push_back(fromQt(list->itemText(i)));
            settings.setValue(key, attachmentSizePosition(fromQt(list->currentText()), items));
            return;
        }
        settings.setValue(key, valueForPosition(list->currentIndex(), CameraDialogBindings::offsetOf(key)));
    };
    for (const ListBinding& binding : CameraDialogBindings::lists(m_shape.dialog))
        take(binding.ctrlId, binding.key);
    for (const ListBinding& binding : CameraDialogBindings::extensionLists(m_shape.dialog))
        take(binding.ctrlId, binding.key);
    if (m_variant && m_variant->cameraNameLimit > 0)
        settings.setCameraName(LineEditText::bytes(control<QLineEdit>(this, Ctl::CameraName)));
    if (has(Ctl::GameCall))
        m_audio.store(combo(Ctl::GameCall)->currentIndex() > 0);
    // A Work Day group the model's dialog switches off cannot have been
    // edited: its mask goes back as it came, bits the boxes cannot show too.
    if (has(Ctl::SelectAll) && !m_disabledForLife.contains(Ctl::SelectAll))
        settings.setValue(K::WorkDay, m_workDays.mask());

    if (!m_rules->sendToRadios.empty()) {
        // If several radios were checked, the last one wins. If none is checked, the rules'
        // sendToNone is stored.
        int sendTo = kNone;
        for (const int id : m_rules->sendToRadios)
            if (button(id)->isChecked())
                sendTo = id;
        settings.setValue(K::SendTo, sendTo == kNone ? m_rules->sendToNone : sendToValue(sendTo, sendToOrder()));
    }
    if (has(Ctl::SendMode1)) {
        // checkedSendMode gives kNone when no radio is checked, and that is passed on to
        // sendModeValue as it is.
        settings.setValue(K::SendMode,
                          sendModeValue(checkedSendMode(), m_variant ? m_variant->sendModeOffset : 0));
        for (const ListBinding& binding : CameraDialogBindings::sendModeLists())
            take(binding.ctrlId, binding.key);
    }

    // The pickers are read even while Set Clock is ticked, and storeClock gets the flag to decide
    // what is written.
    const QDate date = control<QDateTimeEdit>(this, Ctl::ClockDate)->date();
    const QTime time = control<QDateTimeEdit>(this, Ctl::ClockTime)->time();
    storeClock(settings, button(Ctl::SetClock)->isChecked(),
               {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()});
    // The timer stops before onOk accepts, so no tick follows the store.
    m_clockTimer.stop();
}

void CameraSettingsDialog::onOk()
{
    MessageService& messages = m_context.messages();
    // Any answer but OK leaves the dialog open and the stored values untouched.
    if (messages.question("Save all camera parameters ?") != MessageAnswer::Ok)
        return;
    store();
    messages.information("OK,Camara parameters have been saved success !");
    accept();
}

// A refused dialog never runs its event loop and reports Rejected at once.
int CameraSettingsDialog::exec()
{
    if (m_refused)
        return QDialog::Rejected;
    return QDialog::exec();
}

void CameraSettingsDialog::reject()
{
    m_clockTimer.stop();
    QDialog::reject();
}

// The rule returns the position to show, which can differ from the user's choice, and the list is
// set to that position.
void CameraSettingsDialog::timeLapseActivated(int position)
{
    const int shown = m_timeLapsePir.timeLapseChanged(position, combo(Ctl::PirTrigger)->currentIndex(),
                                                      m_context.messages());
    combo(Ctl::TimeLapse)->setCurrentIndex(shown);
}

void CameraSettingsDialog::pirTriggerActivated(int position)
{
    const int shown = m_timeLapsePir.pirTriggerChanged(position, combo(Ctl::TimeLapse)->currentIndex(),
                                                       m_context.messages());
    combo(Ctl::PirTrigger)->setCurrentIndex(shown);
}

void CameraSettingsDialog::smsControlActivated(int position)
{
    // Only position 1 asks the question. An answer other than OK puts the list back to position 0.
    if (position != 1)
        return;
    const Message ask{std::string(m_rules->smsQuestion), MessageTitle::Tips, MessageIcon::Warning, MessageButtons::OkCancel};
    if (m_context.messages().show(ask) != MessageAnswer::Ok)
        combo(Ctl::SmsControl)->setCurrentIndex(0);
}

void CameraSettingsDialog::gameCallActivated(int position)
{
    // m_audio.enable says whether the Game Call controls go on, and the path field is refreshed in
    // the same step.
    updateGameCallControls(m_audio.enable(position > 0));
}

void CameraSettingsDialog::updateGameCallControls(bool on)
{
    for (const int id : kGameCallControls)
        enableControl(id, on);
    // The field always shows m_audio's text, so it holds either the chosen path or the hint.
    control<QLineEdit>(this, Ctl::AudioPath)->setText(toQt(m_audio.fieldText()));
}

void CameraSettingsDialog::updateWorkHourControls()
{
    const bool on = combo(Ctl::WorkHour)->currentIndex() != 0;
    for (const int id : kWorkHourLists)
        enableControl(id, on);
}

void CameraSettingsDialog::addAudio()
{
    const std::optional<QString> chosen = m_chooseFile(this, kAudioFilter);
    // exists is false both for a cancelled choice and for a path that is not a regular file, and
    // m_audio decides what follows from that.
    const bool exists = chosen && QFileInfo(*chosen).isFile();
    m_audio.choose(chosen ? std::optional<std::string>(fromQt(*chosen)) : std::nullopt, exists);
    control<QLineEdit>(this, Ctl::AudioPath)->setText(toQt(m_audio.fieldText()));
}

void CameraSettingsDialog::setClockClicked()
{
    // When Set Clock is ticked, the pickers are disabled and follow the PC clock. When it is
    // unticked, the user sets them, and clockTick leaves them at the last time shown.
    const bool pickersOn = !button(Ctl::SetClock)->isChecked();
    enableControl(Ctl::ClockDate, pickersOn);
    enableControl(Ctl::ClockTime, pickersOn);
    clockTick();
}

void CameraSettingsDialog::clockTick()
{
    if (!button(Ctl::SetClock)->isChecked())
        return;
    const LocalDateTime now = m_context.clock().now();
    control<QDateTimeEdit>(this, Ctl::ClockDate)->setDate(QDate(now.year, now.month, now.day));
    control<QDateTimeEdit>(this, Ctl::ClockTime)->setTime(QTime(now.hour, now.minute, now.second));
}

void CameraSettingsDialog::showWorkDays()
{
    for (int day = 0; day < WorkDaySelection::kDays; ++day)
        qobject_cast<QCheckBox*>(button(kDayBoxes[static_cast<std::size_t>(day)]))
            ->setCheckState(qtState(m_workDays.day(day)));
    // Select All's state also comes from the selection, so it can show partly checked.
    qobject_cast<QCheckBox*>(button(Ctl::SelectAll))->setCheckState(qtState(m_workDays.selectAll()));
}

void CameraSettingsDialog::sendToClicked(int ctrlId)
{
    for (const int id : m_rules->sendToRadios)
        button(id)->setChecked(id == ctrlId);
    // The FTP settings open modally over this dialog on every click of the FTP radio, even if it
    // was already checked, and they edit the live FTP parameters.
    if (ctrlId == m_rules->ftpRadio) {
        CKRT_FtpSettingDlg ftp(m_context.records().ftpParameters, m_context.messages(), this);
        ftp.exec();
    }
}

void CameraSettingsDialog::sendModeClicked(int index)
{
    showSendMode(index);
}

void CameraSettingsDialog::showSendMode(int index)
{
    // A dialog without send-mode radios ignores this. An index outside 0 to 3, such as kNone,
    // unchecks every radio.
    if (!has(Ctl::SendMode1))
        return;
    for (std::size_t i = 0; i < kSendModeRadios.size(); ++i)
        button(kSendModeRadios[i])->setChecked(static_cast<int>(i) == index);
    // The send-mode rule decides whether the send time lists and Max Number can be used.
    const SendModeEnables enables = sendModeEnables(index);
    enableControl(Ctl::SendTimeHour, enables.sendTime);
    enableControl(Ctl::SendTimeMinute, enables.sendTime);
    enableControl(Ctl::MaxNumber, enables.maxNumber);
}

int CameraSettingsDialog::checkedSendMode() const
{
    for (std::size_t i = 0; i < kSendModeRadios.size(); ++i)
        if (button(kSendModeRadios[i])->isChecked())
            return static_cast<int>(i);
    return kNone;
}

void CameraSettingsDialog::enableControl(int ctrlId, bool on)
{
    // Every rule's enabling goes through here, so a control disabled for life stays disabled
    // whatever on says.
    control<QWidget>(this, ctrlId)->setEnabled(on && !m_disabledForLife.contains(ctrlId));
}

QComboBox* CameraSettingsDialog::combo(int ctrlId) const
{
    return control<QComboBox>(this, ctrlId);
}

QAbstractButton* CameraSettingsDialog::button(int ctrlId) const
{
    return control<QAbstractButton>(this, ctrlId);
}

int CameraSettingsDialog::pirOffPosition() const
{
    // QComboBox::findText gives -1 when no item is "OFF".
    return combo(Ctl::PirTrigger)->findText(QStringLiteral("OFF"));
}

std::span<const int> CameraSettingsDialog::sendToOrder() const
{
    // The variant's radio order applies when a row matched; otherwise the rules' order does.
    if (m_variant)
        return m_variant->sendToRadios;
    return m_rules->sendToRadios;
}

bool CameraSettingsDialog::has(int ctrlId) const
{
    return control<QWidget>(this, ctrlId) != nullptr;
}

// A key the model's file does not carry is neither shown nor stored, so a
// value the record holds for it stays as it is.
bool CameraSettingsDialog::edits(CameraKey key) const
{
    const ModelDescriptor* model = ModelCatalogue::find(m_listEntry);
    // Looked up by list entry on every call. When the catalogue has no entry, every key counts as
    // edited.
    return !model || modelHasCameraKey(*model, key);
}

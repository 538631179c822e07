/*
 * Runs the widget side of the camera settings dialogs, while a CameraDialogForm keeps the rules. A
 * subclass builds its layout and then calls initialise, which wires OK and Cancel and creates the
 * form from the application's records. Unless the form refused, it also binds the controls with a
 * FormBinder and starts the clock timer. Each tick and each audio choice updates the form, then
 * redraws the controls through the binder. exec returns Rejected at once for a refused form.
 */
#include "camera/gui/CameraSettingsDialog.h"

#include "context/AppContext.h"
#include "platform/gui/DialogControls.h"
#include "platform/gui/DialogText.h"
#include "platform/gui/FormBinder.h"
#include "platform/gui/LineEditText.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

namespace {

// Qt filter syntax: the text before the last parentheses is the label, and the space-separated
// patterns inside them are what the dialog matches.
const QString kAudioFilter = QStringLiteral("Audio File(*.mp3,*.wav,*.aac) (*.mp3 *.wav *.aac)");

std::optional<QString> chooseWithQt(QWidget* parent, const QString& filter)
{
    const QString name = QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
    // An empty name means the user cancelled, which is passed on as no choice.
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

} // namespace

CameraSettingsDialog::CameraSettingsDialog(AppContext& context, std::string listEntry, QWidget* parent)
    : QDialog(parent), m_context(context), m_listEntry(std::move(listEntry)), m_chooseFile(chooseWithQt)
{
    m_clockTimer.setInterval(CameraDialogForm::kClockTickMs);
    // The lambda uses m_form and m_binder, which exist only after initialise; the timer is started
    // only at its end.
    connect(&m_clockTimer, &QTimer::timeout, this, [this] {
        m_form->tick();
        m_binder->show();
    });
}

CameraSettingsDialog::~CameraSettingsDialog() = default;

void CameraSettingsDialog::initialise(int dialog)
{
    auto* box = findChild<QDialogButtonBox*>();
    const auto [ok, cancel] = setUpOkCancel(box, QStringLiteral("OK (&Y)"), QStringLiteral("Cancel (&N)"));
    connect(ok, &QPushButton::clicked, this, &CameraSettingsDialog::onOk);
    connect(cancel, &QPushButton::clicked, this, &CameraSettingsDialog::reject);
    LineEditText::makeSingleLine(this);

    ParameterRecords& records = m_context.records();
    m_form = std::make_unique<CameraDialogForm>(dialog, m_listEntry, records.cameraSettings, records.gameCallAudioPath,
                                                m_context.messages(), m_context.clock());
    // The form asks for the FTP dialog through this; nothing opens unless setFtpDialog supplied
    // one.
    m_form->setFtpDialog([this] {
        if (m_openFtp)
            m_openFtp(this);
    });
    // A refused form gets no binder and no timer, and exec then rejects without showing the
    // dialog.
    if (m_form->refused())
        return;

    for (const FormControl& c : m_form->controls()) {
        if (c.role == FormControl::Role::SoundButton) {
            // "Add Audio" asks for a file first: the form takes what was chosen.
            auto* add = control<QAbstractButton>(this, c.ctrlId);
            connect(add, &QAbstractButton::clicked, this, &CameraSettingsDialog::addAudio);
        } else if (c.role == FormControl::Role::SoundPath) {
            // The hint is the field's text while no sound is chosen: show it whole.
            auto* path = control<QLineEdit>(this, c.ctrlId);
            const QString hint = toQt(std::string(CameraDialogRules::GameCallAudioChoice::kHint));
            path->setMinimumWidth(path->fontMetrics().horizontalAdvance(hint) +
                                  4 * path->fontMetrics().averageCharWidth());
        }
    }
    m_binder = new FormBinder(
        this, [this]() -> const std::vector<FormControl>& { return m_form->controls(); },
        {[this](int id, int position) { m_form->choose(id, position); },
         [this](int id) {
             // Sound buttons are left out here because their own clicked connection runs addAudio,
             // which asks for a file before telling the form.
             if (const FormControl* c = m_form->control(id); !c || c->role != FormControl::Role::SoundButton)
                 m_form->click(id);
         },
         [this](int id, const std::string& text) { m_form->setText(id, text); }});
    m_clockTimer.start();
}

void CameraSettingsDialog::addAudio()
{
    const std::optional<QString> chosen = m_chooseFile(this, kAudioFilter);
    // A cancelled chooser gives no path; a path that is not a regular file is still passed on,
    // marked as not existing.
    const bool exists = chosen && QFileInfo(*chosen).isFile();
    m_form->chooseAudio(chosen ? std::optional<std::string>(fromQt(*chosen)) : std::nullopt, exists);
    m_binder->show();
}

void CameraSettingsDialog::onOk()
{
    if (!m_form->ok())
        return;
    m_clockTimer.stop();
    accept();
}

int CameraSettingsDialog::exec()
{
    // m_form is null when initialise never ran, and such a dialog runs normally.
    if (m_form && m_form->refused())
        return QDialog::Rejected;
    return QDialog::exec();
}

void CameraSettingsDialog::reject()
{
    m_clockTimer.stop();
    QDialog::reject();
}

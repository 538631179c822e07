/*
 * Shows NetworkForm as the WAP / Internet dialog. It either owns a form built from the context's
 * network records or views one its opener holds. Changes flow one way: widgets push text to the
 * form through the FormBinder, takeIp or the focus filter, and showForm copies the form's state
 * back into the widgets, the address control, the address colour and the focus. The address
 * control is fed by takeIp, so takeIp runs before each form step that judges the fields: OK, save
 * and report. ManageOtherUI lets callers drive the form by mode number and refreshes the view
 * afterwards.
 */
#include "network/gui/CKRT_WapInternetDlg.h"

#include "context/AppContext.h"
#include "network/NetworkSections.h"
#include "network/gui/CKRT_AdvancedSetupDlg.h"
#include "network/gui/Ipv4AddressEdit.h"
#include "platform/gui/DialogControls.h"
#include "platform/gui/DialogText.h"
#include "platform/gui/FormBinder.h"
#include "platform/gui/LineEditText.h"

#include "ui_CKRT_WapInternetDlg.h"

#include <QEvent>
#include <QRegularExpressionValidator>

namespace {

const QColor kBlack(0, 0, 0);
const QColor kPlaceholderGrey(200, 200, 200);
const QColor kMarkerRed(255, 0, 0);
// The form's control id for the MMS IP field, looked up through its NetworkParameters field index.
constexpr int kIpControl = NetworkForm::kIndexedControls[NetworkParameters::MmsIp];

// Only the Active and Inactive groups are set, so a disabled widget keeps the style's disabled
// text colour.
void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Text, colour);
    widget->setPalette(palette);
}

} // namespace

CKRT_WapInternetDlg::CKRT_WapInternetDlg(AppContext& context, Mode mode, bool advanced, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CKRT_WapInternetDlg>()), m_context(context),
      m_ownForm(std::make_unique<NetworkForm>(context.records().networkParameters,
                                              context.records().loadedNetworkCopy, context.messages(), mode,
                                              advanced)),
      m_form(*m_ownForm)
{
    setUp();
}

CKRT_WapInternetDlg::CKRT_WapInternetDlg(AppContext& context, NetworkForm& form, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CKRT_WapInternetDlg>()), m_context(context), m_form(form)
{
    setUp();
}

void CKRT_WapInternetDlg::setUp()
{
    m_ui->setupUi(this);
    const auto [ok, cancel] =
        setUpOkCancel(m_ui->buttonBox, QStringLiteral("OK (&Y)"), QStringLiteral("Cancel (&N)"));
    connect(ok, &QPushButton::clicked, this, [this] {
        // The address parts go to the form first so that ok() judges what is typed. showForm runs
        // even when ok() fails, so the state the form is left in after the check, such as the
        // focus it asks for, is shown.
        takeIp();
        const bool closes = m_form.ok();
        showForm();
        if (closes)
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->clearButton, &QPushButton::clicked, this, [this] { ManageOtherUI(kClearWap); });
    connect(m_ui->advancedButton, &QPushButton::clicked, this, &CKRT_WapInternetDlg::openAdvanced);
    // Focus changes on these two fields reach the form through eventFilter.
    m_ui->sendAddressEdit->installEventFilter(this);
    m_ui->sendServerEdit->installEventFilter(this);
    // Each of the four parts pushes the whole address to the form whenever it is edited.
    for (int part = 0; part < 4; ++part)
        connect(m_ui->mmsIpEdit->field(part), &QLineEdit::textEdited, this, &CKRT_WapInternetDlg::takeIp);

    // One validator, parented to the dialog, is shared by both port fields.
    const auto* digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    m_ui->mmsPortEdit->setValidator(digits);
    m_ui->sendPortEdit->setValidator(digits);
    // After the validators, which keep judging what is left.
    LineEditText::makeSingleLine(this);
    // The password goes into the file as typed, but only as much of it comes
    // back as the file keeps: a longer one would be cut on the next load and
    // saved cut (and would make an encoded file overflow).
    LineEditText::setMaxBytes(m_ui->sendPasswordEdit, networkFieldKey(NetworkParameters::SendEmailPassword).limit);

    // Enabled, the fields the user most often fills are painted on white;
    // disabled they look like every other disabled field. The seven
    // markers are red.
    for (QLineEdit* edit : {m_ui->mmsUrlEdit, m_ui->mmsPortEdit, m_ui->sendServerEdit, m_ui->sendAddressEdit,
                            m_ui->sendPortEdit, m_ui->sendPasswordEdit}) {
        QPalette palette = edit->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::Base, Qt::white);
            palette.setColor(group, QPalette::Text, kBlack);
        }
        edit->setPalette(palette);
    }
    for (QLabel* marker : {m_ui->sendAddressMarker, m_ui->sendPasswordMarker, m_ui->sendServerMarker,
                           m_ui->sendPortMarker, m_ui->mmsUrlMarker, m_ui->mmsApnMarker, m_ui->mmsIpMarker}) {
        QPalette palette = marker->palette();
        palette.setColor(QPalette::WindowText, kMarkerRed);
        marker->setPalette(palette);
    }
    // Tabbing follows the layout, left group then right, so in the
    // current-parameters mode the focus starts in the sending address, not
    // in the server field that asks for the address first.
    QWidget* const tabOrder[] = {m_ui->mmsUrlEdit,      m_ui->mmsApnEdit,       m_ui->mmsPortEdit,
                                 m_ui->mmsIpEdit,       m_ui->mmsAccountEdit,   m_ui->mmsPasswordEdit,
                                 m_ui->clearButton,     m_ui->sendAddressEdit,  m_ui->sendPasswordEdit,
                                 m_ui->sendServerEdit,  m_ui->gprsApnEdit,      m_ui->sendPortEdit,
                                 m_ui->gprsAccountEdit, m_ui->gprsPasswordEdit, m_ui->advancedButton};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // Every text change is followed by showForm, so the widgets follow whatever the form's state
    // becomes after each edit.
    m_binder = new FormBinder(
        this, [this]() -> const std::vector<FormControl>& { return m_form.controls(); },
        {[](int, int) {}, [](int) {},
         [this](int id, const std::string& text) {
             m_form.setText(id, text);
             showForm();
         }});
    showForm();
}

CKRT_WapInternetDlg::~CKRT_WapInternetDlg() = default;

void CKRT_WapInternetDlg::showForm()
{
    // After the binder has shown the form, the address control, which needs parsing, and the
    // address colour are set here by hand.
    m_binder->show();
    const FormControl* ip = m_form.control(kIpControl);
    if (const auto parts = NetworkDialogRules::parseIpv4(ip ? ip->text : std::string())) {
        if (m_ui->mmsIpEdit->isBlank() || m_ui->mmsIpEdit->parts() != *parts)
            m_ui->mmsIpEdit->setParts(*parts);
    } else if (!m_ui->mmsIpEdit->isBlank()) {
        m_ui->mmsIpEdit->clear();
    }
    const FormControl* address = m_form.control(NetworkForm::kIndexedControls[NetworkParameters::SendEmailAddr]);
    // The address is grey when the form marks it as a placeholder, and black otherwise or when the
    // control is missing.
    setTextColour(m_ui->sendAddressEdit, address && address->placeholder ? kPlaceholderGrey : kBlack);
    // A focus id of 0 means the form asks for no focus change.
    if (QWidget* next = m_form.focus() ? control<QWidget>(this, m_form.focus()) : nullptr)
        next->setFocus();
}

void CKRT_WapInternetDlg::takeIp()
{
    QStringList parts;
    for (int part = 0; part < 4; ++part)
        parts << m_ui->mmsIpEdit->field(part)->text();
    // A fully blank control gives the form an empty string instead of "...". A partly blank one is
    // joined as typed, e.g. parts 192, blank, 1, blank give "192..1.".
    const QString text = m_ui->mmsIpEdit->isBlank() ? QString() : parts.join(QLatin1Char('.'));
    m_form.setText(kIpControl, fromQt(text));
}

// Every known mode ends with showForm and returns 1. An unknown mode reports an error and returns
// 0 without refreshing.
int CKRT_WapInternetDlg::ManageOtherUI(int mode)
{
    switch (mode) {
    case kClearWap:
        m_form.clearWap();
        break;
    case kEnableCurrent:
        m_form.enable(Mode::CurrentParameters);
        break;
    case kEnableUserDefined:
        m_form.enable(Mode::UserDefined);
        break;
    case kSave:
        // Saving and reporting take the address control first, as the OK button does.
        takeIp();
        m_form.save();
        break;
    case kLoad:
        m_form.load();
        break;
    case kReportChange:
        takeIp();
        m_form.reportChange();
        break;
    default:
        m_context.messages().error("Invalid call for ManageOtherUI()!");
        return 0;
    }
    showForm();
    return 1;
}

void CKRT_WapInternetDlg::openAdvanced()
{
    // The advanced dialog opens on the form's current option; if it is not accepted, the option is
    // left unchanged.
    CKRT_AdvancedSetupDlg advanced(m_context.messages(), m_form.securityOption(), this);
    if (advanced.exec() != QDialog::Accepted)
        return;
    m_form.setSecurityOption(advanced.option());
    showForm();
}

bool CKRT_WapInternetDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Only the address and server edits are handled here; id 0 stands for any other watched
    // object.
    const int id = watched == m_ui->sendAddressEdit  ? NetworkForm::kIndexedControls[NetworkParameters::SendEmailAddr]
                   : watched == m_ui->sendServerEdit ? NetworkForm::kIndexedControls[NetworkParameters::SendEmailServer]
                                                     : 0;
    if (id != 0 && event->type() == QEvent::FocusIn) {
        m_form.focusIn(id);
        showForm();
    } else if (id != 0 && event->type() == QEvent::FocusOut) {
        m_form.focusOut(id);
        showForm();
    }
    // The event is always passed on, so the edits still take and lose focus as usual.
    return QDialog::eventFilter(watched, event);
}

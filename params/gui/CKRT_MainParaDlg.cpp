/*
 * A Qt window over MainParaCore and MainDialogForm. The core holds the file, the drives and the
 * game-call audio; the form holds the fields and the operator lists. The constructor wires the
 * widgets to the form and hands the form callbacks that open the network and camera dialogs.
 * initialise must run before the dialog is shown: it returns false for an unknown model, and
 * otherwise starts the staging timer, fills the lists and searches the drives. After each form
 * call the affected widgets are redrawn from the form's state.
 */
#include "params/gui/CKRT_MainParaDlg.h"

#include "audio/gui/ConversionProgress.h"
#include "camera/gui/CKRT_CamPara4GDlg.h"
#include "camera/gui/CKRT_CamParaGroup1Dlg.h"
#include "camera/gui/CKRT_CamParaRV718WDlg.h"
#include "camera/gui/CKRT_CamParaRV720QDlg.h"
#include "camera/gui/CKRT_CamParaTQ240Dlg.h"
#include "context/AppContext.h"
#include "models/ModelCatalogue.h"
#include "network/gui/CKRT_FtpSettingDlg.h"
#include "network/gui/CKRT_WapInternetDlg.h"
#include "params/gui/CKRT_AboutDlg.h"
#include "platform/Debug.h"
#include "platform/gui/DialogControls.h"
#include "platform/gui/DialogText.h"
#include "platform/gui/FormBinder.h"
#include "platform/gui/LineEditText.h"
#include "platform/gui/Pictures.h"

#include "ui_CKRT_MainParaDlg.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPalette>
#include <QSignalBlocker>

#include <array>

namespace {

// Control ids for the encrypted layout's four phone labels, from phone1 to phone4.
constexpr std::array<int, 4> kEncryptedPhoneLabelIds{1060, 1061, 1062, 1063};

int selectedRow(const QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    // Gives -1 when nothing is selected.
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

/// Puts the core's items and selection into a list box without reporting
/// them as the user's choice.
void showList(QListWidget* list, const OperatorSelection::List& model)
{
    // Without the blocker, clearing and selecting would emit itemSelectionChanged. The constructor
    // routes that signal to m_form.choose, so what is only displayed would be fed back as the
    // user's choice.
    const QSignalBlocker blocker(list);
    QStringList items;
    for (const std::string& item : model.items)
        items.append(toQt(item));
    // The items are rebuilt only when some text differs, so an unchanged list keeps its items.
    bool same = list->count() == items.size();
    for (int i = 0; same && i < items.size(); ++i)
        same = list->item(i)->text() == items[i];
    if (!same) {
        list->clear();
        list->addItems(items);
    }
    list->clearSelection();
    // A negative selected value clears the current row and leaves nothing selected.
    list->setCurrentRow(model.selected, model.selected < 0 ? QItemSelectionModel::Clear
                                                           : QItemSelectionModel::ClearAndSelect);
    if (QListWidgetItem* item = list->currentItem())
        list->scrollToItem(item);
}

} // namespace

CKRT_MainParaDlg::CKRT_MainParaDlg(AppContext& context, const std::string& listEntry, QWidget* parent)
    : CKRT_MainParaDlg(context, listEntry, MainParaCore::Variant::Plain, parent)
{
}

CKRT_MainParaDlg::CKRT_MainParaDlg(AppContext& context, const std::string& listEntry,
                                   MainParaCore::Variant variant, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CKRT_MainParaDlg>()), m_context(context),
      m_core(context, listEntry, variant), m_form(m_core, context.messages()),
      m_conversionTool(context.files(), context.messages(), ConversionTool::findProgram()),
      m_gameCallAudio(context, m_conversionTool)
{
    m_ui->setupUi(this);
    m_core.attachGameCallAudio(m_gameCallAudio);
    // Audio conversions run under a progress window parented to this dialog.
    m_gameCallAudio.setConversionRunner([this](ConversionJob& job) { return runWithProgress(this, job); });
    m_stagingReports.setInterval(200);
    // The timer fires every 200 ms from initialise on. Once staging is over it stops and delivers
    // the conversion tool's reports, so they appear only after staging ends.
    connect(&m_stagingReports, &QTimer::timeout, this, [this] {
        if (m_conversionTool.isStaging())
            return;
        m_stagingReports.stop();
        m_conversionTool.deliverReports();
    });
    LineEditText::makeSingleLine(this);
    // A window of its own in the task bar, not a child of the hidden selection dialog.
    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (variant == MainParaCore::Variant::Plain) {
        setWindowIcon(Pictures::appIcon());
        flags |= Qt::WindowMinimizeButtonHint;
    } else {
        // The encrypted dialog's layout numbers its phone-number labels.
        const std::array<QLabel*, 4> labels{m_ui->phone1Label, m_ui->phone2Label, m_ui->phone3Label,
                                            m_ui->phone4Label};
        for (std::size_t i = 0; i < labels.size(); ++i)
            setCtrlId(labels[i], kEncryptedPhoneLabelIds[i]);
    }
    setWindowFlags(flags);

    // The binder draws the form's controls. A click goes to the form and the contacts are then
    // redrawn from it; edited text goes to the form; the two-int callback does nothing.
    m_contactsBinder =
        new FormBinder(this, [this]() -> const std::vector<FormControl>& { return m_form.controls(); },
                       {[](int, int) {},
                        [this](int id) {
                            m_form.click(id);
                            showContacts();
                        },
                        [this](int id, const std::string& text) { m_form.setText(id, text); }});

    // The filter catches a click on the banner, which opens About, and focus entering the first
    // e-mail field, which is passed to the form.
    m_ui->bannerLabel->installEventFilter(this);
    m_ui->email1Edit->installEventFilter(this);

    QPalette marker = m_ui->email1Marker->palette();
    marker.setColor(QPalette::WindowText, QColor(255, 0, 0));
    m_ui->email1Marker->setPalette(marker);

    connect(m_ui->saveButton, &QPushButton::clicked, this, &CKRT_MainParaDlg::saveParameters);
    connect(m_ui->exitButton, &QPushButton::clicked, this, &CKRT_MainParaDlg::reject);
    connect(m_ui->defaultSettingButton, &QPushButton::clicked, this, &CKRT_MainParaDlg::defaultSetting);
    connect(m_ui->changeSettingButton, &QPushButton::clicked, this, [this] { Mng_JumpToCertainMod(); });
    connect(m_ui->checkNetworkButton, &QPushButton::clicked, this, &CKRT_MainParaDlg::checkNetworkParameters);
    // The targets are refreshed just before the popup opens, so a drive plugged in since the last
    // search is offered.
    connect(m_ui->saveTargetCombo, &PopupComboBox::aboutToShowPopup, this,
            &CKRT_MainParaDlg::refreshSaveTargets);
    connect(m_ui->saveTargetCombo, &QComboBox::currentIndexChanged, this,
            &CKRT_MainParaDlg::saveTargetChanged);

    m_form.setNetworkDialog([this](NetworkForm& form) {
        // The list box shows the click on "Others......" while the dialog is open.
        showOperatorLists();
        CKRT_WapInternetDlg network(m_context, form, this);
        return network.exec() == QDialog::Accepted;
    });
    m_form.setCameraDialog([this] { runCameraDialog(); });
    // A selection change in either list passes its row to the form, and then both lists are
    // redrawn from the form.
    for (const auto& [list, id] : {std::pair{m_ui->countryList, MainDialogForm::kCountryList},
                                   std::pair{m_ui->operatorList, MainDialogForm::kOperatorList}}) {
        connect(list, &QListWidget::itemSelectionChanged, this, [this, list = list, id = id] {
            m_form.choose(id, selectedRow(list));
            showOperatorLists();
        });
    }
}

CKRT_MainParaDlg::~CKRT_MainParaDlg() = default;

bool CKRT_MainParaDlg::initialise()
{
    if (const ModelDescriptor* model = m_core.model())
        m_ui->phone1Label->setText(toQt(std::string(model->firstPhoneLabel)));
    if (m_core.variant() == MainParaCore::Variant::Encrypted)
        debugOut("===========当前型号是：" + m_core.listEntry() + "=================");
    // Returns false for an unknown model before the timer starts or any list is filled.
    if (!m_core.Mng_CurModSaveInfoSet())
        return false;
    m_stagingReports.start();
    setWindowTitle(toQt("KRT CONFIG : For " + m_core.listEntry()));
    Mng_OperatorSelection(OperatorSelection::kFill);
    Mng_SearchDisks();
    // Also false when the core asked to close during the drive search.
    return !m_core.closeRequested();
}

void CKRT_MainParaDlg::Mng_SearchDisks()
{
    // The search reads the file into the core, so the form loads and the contacts are drawn only
    // after it.
    m_core.Mng_SearchDisks();
    showSaveTargets();
    m_form.load();
    showContacts();
}

void CKRT_MainParaDlg::showContacts()
{
    m_contactsBinder->show();
    if (QWidget* next = m_form.focus() ? control<QWidget>(this, m_form.focus()) : nullptr)
        next->setFocus();
}

void CKRT_MainParaDlg::showSaveTargets()
{
    // clear, addItem and setCurrentIndex emit currentIndexChanged. With the flag set,
    // saveTargetChanged ignores those signals, so the core's selection is not overwritten.
    m_showingTargets = true;
    PopupComboBox* combo = m_ui->saveTargetCombo;
    combo->clear();
    const SaveTargetList& list = m_core.saveTargets();
    for (const std::string& path : list.items()) {
        combo->addItem(toQt(path));
        // On Linux a drive letter means little: show the folder it stands for.
        if (const auto native = m_context.drives().nativeRoot(path.front()))
            combo->setItemData(combo->count() - 1, toQt(*native), Qt::ToolTipRole);
    }
    // A selected value of -1 leaves the combo with no current item.
    combo->setCurrentIndex(list.selected());
    m_showingTargets = false;
    // With only C: in the list a save lands on the PC, which a user takes
    // for the card unless told.
    m_ui->noCardLabel->setVisible(!list.holdsCard());
}

void CKRT_MainParaDlg::refreshSaveTargets()
{
    if (m_core.refreshSaveTargets())
        showSaveTargets();
}

void CKRT_MainParaDlg::saveTargetChanged(int index)
{
    // A negative index arrives when the combo is emptied.
    if (m_showingTargets || index < 0)
        return;
    m_core.selectSaveTarget(index);
}

bool CKRT_MainParaDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The focus event is passed on, not consumed.
    if (watched == m_ui->email1Edit && event->type() == QEvent::FocusIn) {
        m_form.focusIn(MainDialogForm::kReceiveEmail1);
        showContacts();
    }
    // A left-button release on the banner opens About and is consumed.
    if (watched == m_ui->bannerLabel && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        openAbout();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CKRT_MainParaDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The banner spans the whole window at any width.
    if (m_ui->bannerLabel->pixmap().deviceIndependentSize().width() != width())
        m_ui->bannerLabel->setPixmap(Pictures::pixmapForWidth(138, width(), devicePixelRatioF()));
}

void CKRT_MainParaDlg::saveParameters()
{
    // A successful save calls QDialog::reject directly, so the audio clean-up in this class's
    // reject() does not run on this path.
    if (m_form.save())
        QDialog::reject();
}

void CKRT_MainParaDlg::defaultSetting()
{
    m_form.defaultSetting();
}

int CKRT_MainParaDlg::Mng_JumpToCertainMod()
{
    // When the form reports that the camera dialog could not be opened, the window closes and 0 is
    // returned; otherwise 1.
    if (!m_form.openCamera()) {
        QDialog::reject();
        return 0;
    }
    return 1;
}

void CKRT_MainParaDlg::runCameraDialog()
{
    std::unique_ptr<CameraSettingsDialog> camera;
    // The model's cameraDialog value picks the dialog class, and any value not listed gets the
    // group-1 dialog.
    switch (m_core.model()->cameraDialog) {
    case ModelCatalogue::kFullCameraDialog:
        camera = std::make_unique<CKRT_CamParaRV718WDlg>(m_context, m_core.listEntry(), this);
        break;
    case ModelCatalogue::k4GCameraDialog:
        camera = std::make_unique<CKRT_CamPara4GDlg>(m_context, m_core.listEntry(), this);
        break;
    case ModelCatalogue::kLayoutDCameraDialog:
        camera = std::make_unique<CKRT_CamParaRV720QDlg>(m_context, m_core.listEntry(), this);
        break;
    case ModelCatalogue::kLayoutACameraDialog:
        camera = std::make_unique<CKRT_CamParaTQ240Dlg>(m_context, m_core.listEntry(), this);
        break;
    default:
        camera = std::make_unique<CKRT_CamParaGroup1Dlg>(m_context, m_core.listEntry(), this);
        break;
    }
    // The FTP dialog edits the records' ftpParameters and is opened modally over the dialog it is
    // given as parent.
    camera->setFtpDialog([this](QWidget* parent) {
        CKRT_FtpSettingDlg ftp(m_context.records().ftpParameters, m_context.messages(), parent);
        ftp.exec();
    });
    camera->exec();
}

int CKRT_MainParaDlg::Mng_OperatorSelection(int mode)
{
    const int result = m_form.operators().Mng_OperatorSelection(mode);
    showOperatorLists();
    return result;
}

void CKRT_MainParaDlg::showOperatorLists()
{
    showList(m_ui->countryList, m_form.operators().countries());
    showList(m_ui->operatorList, m_form.operators().operators());
}

void CKRT_MainParaDlg::checkNetworkParameters()
{
    // The check can change the lists and the contacts, so both are redrawn.
    m_form.checkNetwork();
    showOperatorLists();
    showContacts();
}

void CKRT_MainParaDlg::openAbout()
{
    CKRT_AboutDlg about(this);
    about.exec();
}

void CKRT_MainParaDlg::reject()
{
    // The audio clean-up runs before the window closes, whether by Exit, Escape or the close box.
    m_core.Mng_GameCallAudio(MainParaCore::kAudioCleanUp);
    QDialog::reject();
}

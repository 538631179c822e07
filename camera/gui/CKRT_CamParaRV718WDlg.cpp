/*
 * Builds the generated layout before initialise, which looks up the button box and controls in it,
 * then shows the catalogue's full camera form.
 */
#include "camera/gui/CKRT_CamParaRV718WDlg.h"

#include "models/ModelCatalogue.h"
#include "ui_CKRT_CamParaRV718WDlg.h"

CKRT_CamParaRV718WDlg::CKRT_CamParaRV718WDlg(AppContext& context, std::string listEntry, QWidget* parent)
    : CameraSettingsDialog(context, std::move(listEntry), parent), m_ui(std::make_unique<Ui::CKRT_CamParaRV718WDlg>())
{
    m_ui->setupUi(this);
    initialise(ModelCatalogue::kFullCameraDialog);
}

CKRT_CamParaRV718WDlg::~CKRT_CamParaRV718WDlg() = default;

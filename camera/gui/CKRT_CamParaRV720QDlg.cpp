/*
 * Builds the generated layout before initialise, which looks up the button box and controls in it,
 * then shows the catalogue's layout D camera form.
 */
#include "camera/gui/CKRT_CamParaRV720QDlg.h"

#include "models/ModelCatalogue.h"
#include "ui_CKRT_CamParaRV720QDlg.h"

CKRT_CamParaRV720QDlg::CKRT_CamParaRV720QDlg(AppContext& context, std::string listEntry, QWidget* parent)
    : CameraSettingsDialog(context, std::move(listEntry), parent),
      m_ui(std::make_unique<Ui::CKRT_CamParaRV720QDlg>())
{
    m_ui->setupUi(this);
    initialise(ModelCatalogue::kLayoutDCameraDialog);
}

CKRT_CamParaRV720QDlg::~CKRT_CamParaRV720QDlg() = default;

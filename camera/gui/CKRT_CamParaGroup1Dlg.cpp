/*
 * Builds the generated layout before initialise, which looks up the button box and controls in it,
 * then shows the catalogue's group 1 camera form.
 */
#include "camera/gui/CKRT_CamParaGroup1Dlg.h"

#include "models/ModelCatalogue.h"
#include "ui_CKRT_CamParaGroup1Dlg.h"

CKRT_CamParaGroup1Dlg::CKRT_CamParaGroup1Dlg(AppContext& context, std::string listEntry, QWidget* parent)
    : CameraSettingsDialog(context, std::move(listEntry), parent),
      m_ui(std::make_unique<Ui::CKRT_CamParaGroup1Dlg>())
{
    m_ui->setupUi(this);
    initialise(ModelCatalogue::kGroup1CameraDialog);
}

CKRT_CamParaGroup1Dlg::~CKRT_CamParaGroup1Dlg() = default;

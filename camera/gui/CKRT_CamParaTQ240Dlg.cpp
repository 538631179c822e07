/*
 * Builds the generated layout before initialise, which looks up the button box and controls in it,
 * then shows the catalogue's layout A camera form.
 */
#include "camera/gui/CKRT_CamParaTQ240Dlg.h"

#include "models/ModelCatalogue.h"
#include "ui_CKRT_CamParaTQ240Dlg.h"

CKRT_CamParaTQ240Dlg::CKRT_CamParaTQ240Dlg(AppContext& context, std::string listEntry, QWidget* parent)
    : CameraSettingsDialog(context, std::move(listEntry), parent), m_ui(std::make_unique<Ui::CKRT_CamParaTQ240Dlg>())
{
    m_ui->setupUi(this);
    initialise(ModelCatalogue::kLayoutACameraDialog);
}

CKRT_CamParaTQ240Dlg::~CKRT_CamParaTQ240Dlg() = default;

#include "params/gui/CKRT_MainParaEncryptDlg.h"

// Builds the same main dialog in its encrypted variant, for the models whose file is encoded.
CKRT_MainParaEncryptDlg::CKRT_MainParaEncryptDlg(AppContext& context, const std::string& listEntry, QWidget* parent)
    : CKRT_MainParaDlg(context, listEntry, MainParaCore::Variant::Encrypted, parent)
{
}

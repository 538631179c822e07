/*
 * Shows FtpForm as a dialog over the given FtpParameters. Each text edit goes to the form through
 * the FormBinder. OK closes only when the form's ok() passes; otherwise the focus moves to the
 * control the form names.
 */
#include "network/gui/CKRT_FtpSettingDlg.h"

#include "network/FtpForm.h"
#include "platform/gui/DialogControls.h"
#include "platform/gui/DialogText.h"
#include "platform/gui/FormBinder.h"
#include "platform/gui/LineEditText.h"

#include "ui_CKRT_FtpSettingDlg.h"

CKRT_FtpSettingDlg::CKRT_FtpSettingDlg(FtpParameters& record, MessageService& messages, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CKRT_FtpSettingDlg>()),
      m_form(std::make_unique<FtpForm>(record, messages))
{
    m_ui->setupUi(this);
    LineEditText::makeSingleLine(this);
    const auto [ok, cancel] =
        setUpOkCancel(m_ui->buttonBox, QStringLiteral("OK(&Y)"), QStringLiteral("Cancel(&N)"));
    connect(ok, &QPushButton::clicked, this, [this] {
        if (m_form->ok())
            accept();
        else if (QWidget* field = control<QWidget>(this, m_form->focus()))
            field->setFocus();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Only text changes reach the form. The binder is owned by the dialog as its Qt parent.
    new FormBinder(
        this, [this]() -> const std::vector<FormControl>& { return m_form->controls(); },
        {[](int, int) {}, [](int) {}, [this](int id, const std::string& text) { m_form->setText(id, text); }});
}

CKRT_FtpSettingDlg::~CKRT_FtpSettingDlg() = default;

/*
 * Shows AdvancedSetupForm as a dialog. OK closes only when the form's ok() accepts, Cancel
 * rejects, and a FormBinder passes button clicks to the form by control id.
 */
#include "network/gui/CKRT_AdvancedSetupDlg.h"

#include "platform/gui/DialogText.h"
#include "platform/gui/FormBinder.h"
#include "platform/gui/LineEditText.h"

#include "ui_CKRT_AdvancedSetupDlg.h"

CKRT_AdvancedSetupDlg::CKRT_AdvancedSetupDlg(MessageService& messages, int option, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CKRT_AdvancedSetupDlg>()), m_form(messages, option)
{
    m_ui->setupUi(this);
    // No edit field today; one added to the layout is single-line too.
    LineEditText::makeSingleLine(this);
    const auto [ok, cancel] =
        setUpOkCancel(m_ui->buttonBox, QStringLiteral("OK (&Y)"), QStringLiteral("Cancel (&N)"));
    connect(ok, &QPushButton::clicked, this, [this] {
        if (m_form.ok())
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The binder is parented to the dialog, which deletes it. Only the click callback does
    // anything, so value and text changes from widgets are dropped.
    new FormBinder(
        this, [this]() -> const std::vector<FormControl>& { return m_form.controls(); },
        {[](int, int) {}, [this](int id) { m_form.click(id); }, [](int, const std::string&) {}});
}

CKRT_AdvancedSetupDlg::~CKRT_AdvancedSetupDlg() = default;

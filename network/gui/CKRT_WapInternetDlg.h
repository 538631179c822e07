#pragma once

#include "network/NetworkForm.h"

#include <QDialog>

#include <array>
#include <memory>

class AppContext;
class FormBinder;

namespace Ui {
class CKRT_WapInternetDlg;
}

/// WAP / Internet parameters, the view of NetworkForm: the MMS settings, the
/// GPRS access and the camera's sending mail account. What is left here is
/// about widgets: the colours of the fields and of the placeholder, the
/// digit-only ports, the tab order, the address control and the Advanced
/// Setup dialog.
class CKRT_WapInternetDlg : public QDialog
{
    Q_OBJECT

public:
    using Mode = NetworkForm::Mode;

    /// Modes of ManageOtherUI.
    static constexpr int kClearWap = 0;
    static constexpr int kEnableCurrent = 1;
    static constexpr int kEnableUserDefined = 2;
    static constexpr int kSave = 3;
    static constexpr int kLoad = 4;
    static constexpr int kReportChange = 5;

    static constexpr std::array<int, 14> kIndexedControls = NetworkForm::kIndexedControls;

    /// `advanced`: the model has the SMTP security option, so "Advanced..."
    /// is shown.
    CKRT_WapInternetDlg(AppContext& context, Mode mode, bool advanced, QWidget* parent = nullptr);
    /// The view of a form its opener made (and reads after the dialog closed).
    CKRT_WapInternetDlg(AppContext& context, NetworkForm& form, QWidget* parent = nullptr);
    ~CKRT_WapInternetDlg() override;

    /// Report whether OK changed the sending mail account.
    void setChangeWatch(bool watch) { m_form.setChangeWatch(watch); }
    [[nodiscard]] bool changeReported() const { return m_form.changeReported(); }

    /// 1 when done, 0 for a mode it does not know.
    int ManageOtherUI(int mode);

    [[nodiscard]] int securityOption() const { return m_form.securityOption(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setUp();
    void openAdvanced();
    /// The form's state in the widgets: the fields, the address control,
    /// the placeholder's colour, the focus the form asks for.
    void showForm();
    /// The address control's parts as the form takes them.
    void takeIp();

    std::unique_ptr<Ui::CKRT_WapInternetDlg> m_ui;
    AppContext& m_context;
    std::unique_ptr<NetworkForm> m_ownForm;
    NetworkForm& m_form;
    FormBinder* m_binder = nullptr;
};

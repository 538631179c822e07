#pragma once

#include <QDialog>

#include <memory>

class FtpForm;
class MessageService;
struct FtpParameters;

namespace Ui {
class CKRT_FtpSettingDlg;
}

/// FTP Setting, the view of FtpForm: the server, port, account and password
/// a camera uploads its pictures to. OK replaces the FTP record; Cancel
/// leaves it alone.
class CKRT_FtpSettingDlg : public QDialog
{
    Q_OBJECT

public:
    CKRT_FtpSettingDlg(FtpParameters& record, MessageService& messages, QWidget* parent = nullptr);
    ~CKRT_FtpSettingDlg() override;

private:
    std::unique_ptr<Ui::CKRT_FtpSettingDlg> m_ui;
    std::unique_ptr<FtpForm> m_form;
};

#pragma once

#include "camera/CameraDialogForm.h"

#include <QDialog>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class AppContext;
class FormBinder;

/// The camera settings dialogs' view: the dialog's layout showing its
/// CameraDialogForm, which holds every rule (the model's adaptation, load,
/// store, the controls' rules). What is left here is about widgets: the
/// buttons, the clock timer, the file chooser of "Add Audio" and opening
/// the FTP dialog the form asks for.
class CameraSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    ~CameraSettingsDialog() override;

    /// The file-open dialog of "Add Audio"; tests answer it instead.
    using FileChooser = std::function<std::optional<QString>(QWidget* parent, const QString& filter)>;
    void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }

    /// The FTP settings, which the FTP send-to radio opens: the dialog that
    /// opens this one provides them.
    using SubDialog = std::function<void(QWidget* parent)>;
    void setFtpDialog(SubDialog open) { m_openFtp = std::move(open); }

    [[nodiscard]] const std::string& listEntry() const { return m_listEntry; }
    [[nodiscard]] const CameraDialogForm& form() const { return *m_form; }

    /// A dialog that refused its model at opening closes at once.
    int exec() override;
    void reject() override;

protected:
    CameraSettingsDialog(AppContext& context, std::string listEntry, QWidget* parent);
    /// Runs after the subclass has built its layout: the form of dialog
    /// `dialog` for the list entry, shown in it.
    void initialise(int dialog);

private:
    void onOk();
    void addAudio();

    AppContext& m_context;
    std::string m_listEntry;
    std::unique_ptr<CameraDialogForm> m_form;
    FormBinder* m_binder = nullptr;
    QTimer m_clockTimer;
    FileChooser m_chooseFile;
    SubDialog m_openFtp;
};

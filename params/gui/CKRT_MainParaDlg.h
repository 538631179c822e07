#pragma once

#include "network/OperatorSelection.h"
#include "params/MainDialogForm.h"
#include "params/MainParaCore.h"

#include "audio/ConversionTool.h"
#include "audio/GameCallAudio.h"

#include <QDialog>
#include <QTimer>

#include <memory>
#include <string>

class AppContext;
class FormBinder;

namespace Ui {
class CKRT_MainParaDlg;
}

/// Where the user works on one model's parameters, the view of
/// MainDialogForm: the operator lists, the customer fields, the buttons that
/// open the camera and network dialogs, and SAVE to the card and the backup
/// copy. What is left here is about widgets: the save targets' list, the
/// banner, the dialogs it opens for the form's seams.
class CKRT_MainParaDlg : public QDialog
{
    Q_OBJECT

public:
    CKRT_MainParaDlg(AppContext& context, const std::string& listEntry, QWidget* parent = nullptr);
    ~CKRT_MainParaDlg() override;

    /// Set-up, lists, drive search and load. False when the model is not
    /// known and the dialog must not run.
    bool initialise();

    [[nodiscard]] MainParaCore& core() { return m_core; }
    [[nodiscard]] OperatorSelection& operatorSelection() { return m_form.operators(); }

    /// Runs the operator-list operation and shows its result in the list boxes.
    int Mng_OperatorSelection(int mode);

    int Mng_JumpToCertainMod();
    void Mng_SearchDisks();
    void saveParameters();
    void defaultSetting();
    void checkNetworkParameters();
    void openAbout();

    void reject() override;

protected:
    /// The dialog in the variant of the model's file: plain (resource 137)
    /// or encrypted (resource 187).
    CKRT_MainParaDlg(AppContext& context, const std::string& listEntry, MainParaCore::Variant variant,
                     QWidget* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showSaveTargets();
    void refreshSaveTargets();
    void saveTargetChanged(int index);
    void showOperatorLists();
    /// The customer fields and the e-mail tie as the form holds them, and
    /// the focus it asks for.
    void showContacts();
    /// The camera dialog of the model's row.
    void runCameraDialog();

    std::unique_ptr<Ui::CKRT_MainParaDlg> m_ui;
    AppContext& m_context;
    MainParaCore m_core;
    MainDialogForm m_form;
    FormBinder* m_contactsBinder = nullptr;
    ConversionTool m_conversionTool;
    GameCallAudio m_gameCallAudio;
    /// Looks for what staging had to report once it is done.
    QTimer m_stagingReports;
    bool m_showingTargets = false;
};
